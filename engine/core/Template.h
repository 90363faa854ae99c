#pragma once
// A template: an object tree described by a document under the assets folder, copied into scenes
// with Engine::Instantiate. A template file is parsed once, the first time a copy is made (a scene
// names templates it may never copy: the intros of the other modes); each copy is built and checked
// in full before any of it comes to life.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonFwd.h"

namespace bw {

class AssetStore;

class Template : public Asset {
public:
    /// The document's root object description; nullptr, with `error` naming the file and the fault,
    /// when the file turned out not to be a template document (the same answer every time).
    const Json* Root(std::string& error) const;
    const std::string& SourceName() const { return sourceName_; }

    /// Refuses a file that is not a JSON object at once; the rest is checked when first copied.
    static std::shared_ptr<Template> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                               std::string& error);
    /// A template from a document in memory, checked at once (tests and tools).
    static std::shared_ptr<Template> FromText(std::string_view text, std::string sourceName,
                                              std::string& error);

private:
    bool Parse(std::string_view text, std::string& error) const;

    mutable std::shared_ptr<const Json> root_;  // by pointer: this header needs only the declaration
    mutable std::vector<unsigned char> text_;   // the file's bytes, until the first copy parses them
    mutable std::string parseError_;
    std::string sourceName_;
};

}  // namespace bw
