#pragma once
// Assets are files under the assets folder (templates, meshes, materials, textures, fonts, clips,
// lists), loaded once and shared. An asset type provides
//   static std::shared_ptr<A> LoadAsset(AssetStore&, const std::filesystem::path& file, std::string& error);
#include <string>

namespace bw {

class Asset {
public:
    virtual ~Asset() = default;
    /// The path under the assets folder it was loaded from.
    const std::string& Path() const { return path_; }

private:
    friend class AssetStore;
    std::string path_;
};

}  // namespace bw
