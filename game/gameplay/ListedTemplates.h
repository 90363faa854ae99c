#pragma once
// The templates a list file names (see TemplateListFile.h), each read the first time it is asked
// for: a scene load names the car list and every mode's level list, and a run plays one level with
// four of the cars.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
class AssetStore;
class Template;
}  // namespace bw

namespace bw::game {

class ListedTemplates {
public:
    /// Reads the paths under `key` of `file`; false, with `error` set, when it is not such a list.
    bool Read(const std::filesystem::path& file, std::string_view key, std::string& error);

    /// Entries in the list, whether their templates load or not.
    int Count() const { return int(paths_.size()); }
    /// The template of entry `slot`; null (logged) when it is outside the list or does not load.
    std::shared_ptr<Template> At(AssetStore& store, int slot);

private:
    std::filesystem::path file_;
    std::vector<std::string> paths_;
    std::vector<std::shared_ptr<Template>> loaded_;  // filled as entries are asked for
};

}  // namespace bw::game
