#pragma once
// Builds object trees from scene and template documents (format: docs/content-format.md).
// A tree is built and checked in full, references included, before any of it joins a scene; the
// first problem rejects the whole document with one message naming the file, object and field.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DocumentReader.h"
#include "engine/core/JsonFwd.h"

namespace bw {

class Engine;
class Scene;
class SceneObject;
class Template;

class DocumentLoader final : public DocumentReader {
public:
    static std::unique_ptr<SceneObject> BuildTemplate(Engine& engine, const Template& source,
                                                      std::string& error);
    static bool BuildSceneAsset(Engine& engine, const std::string& assetPath, Scene& into,
                                std::string& error);
    static bool BuildSceneFile(Engine& engine, const std::filesystem::path& file, Scene& into,
                               std::string& error);
    static bool BuildScene(Engine& engine, const nlohmann::json& document, const std::string& sourceName,
                           Scene& into, std::string& error);

    void ResolveLater(std::string id, Resolver resolve) override;
    AssetStore& Assets() override;

    /// How deep objects may nest, counted from a scene's root through every template copied in: far
    /// above any real scene, and low enough that building never runs out of stack.
    static constexpr int kMaxObjectDepth = 256;

private:
    static constexpr int kMaxTemplateNesting = 16;

    DocumentLoader(Engine& engine, std::string sourceName, int nesting, int depth);
    std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& node, SceneObject* parent);
    std::unique_ptr<SceneObject> BuildObjectAt(const nlohmann::json& node, SceneObject* parent);
    bool ReadBehaviour(const nlohmann::json& node, SceneObject& object);
    bool ReadPlacement(const nlohmann::json& node, SceneObject& object);
    bool Register(const nlohmann::json& node, Target target);
    bool ResolveAll();
    bool Fail(const std::string& what);
    std::string Where() const;

    Engine& engine_;
    std::string source_;
    int nesting_;
    int depth_;  // of the object being built: 1 for a root
    std::string error_;
    std::string objectPath_, behaviourName_, fieldName_;  // where the loader is, for messages
    std::map<std::string, Target, std::less<>> ids_;
    struct Pending {
        std::string id, where;
        Resolver resolve;
    };
    std::vector<Pending> pending_;
};

}  // namespace bw
