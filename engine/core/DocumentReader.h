#pragma once
// What field readers need from the document loader while they fill one document's behaviours.
#include <functional>
#include <string>

namespace bw {

class AssetStore;
class Behaviour;
class SceneObject;
class Transform;

class DocumentReader {
public:
    /// What a document id names: an object, or one behaviour on it.
    struct Target {
        SceneObject* object = nullptr;
        Behaviour* behaviour = nullptr;
    };
    using Resolver = std::function<std::string(const Target&)>;

    virtual ~DocumentReader() = default;
    /// Runs `resolve` once every object of the document exists; an unknown id is an error.
    virtual void ResolveLater(std::string id, Resolver resolve) = 0;
    virtual AssetStore& Assets() = 0;
};

Transform* TransformOf(SceneObject* object);
Behaviour* FirstBehaviourOn(SceneObject* object, bool (*matches)(Behaviour*));

}  // namespace bw
