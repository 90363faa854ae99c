#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"

namespace bw {

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    /// The file for a path under the assets folder; paths that leave the folder are refused.
    std::filesystem::path Resolve(std::string_view relative, std::string* error) const;

    /// Larger files are refused before they are read: no shipped asset comes near it.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    /// Why `file` cannot be read as an asset or document (absent, a folder, a special file, unreadable,
    /// larger than kMaxFileBytes); empty when it can.
    static std::string FileProblem(const std::filesystem::path& file);
    /// The whole of `file` in one read, after the checks of FileProblem; false, with the same kind
    /// of reason in `error`, when it cannot be read.
    static bool ReadBytes(const std::filesystem::path& file, std::vector<unsigned char>& bytes,
                          std::string& error);

    /// Loads (or finds already loaded) the asset at `relative`; nullptr and an error text on failure.
    template <class A>
    std::shared_ptr<A> Load(std::string_view relative, std::string* error = nullptr) {
        std::string key = std::string(typeid(A).name()) + '|' + std::string(relative);
        if (auto it = loaded_.find(key); it != loaded_.end()) return std::static_pointer_cast<A>(it->second);
        std::string problem;
        std::shared_ptr<A> asset;
        std::filesystem::path file = Resolve(relative, &problem);
        if (problem.empty()) problem = FileProblem(file);
        // A loader that throws (a stream's read error, an allocation) refuses the asset like any other fault.
        if (problem.empty()) {
            try {
                asset = A::LoadAsset(*this, file, problem);
            } catch (const std::exception& e) {
                problem = e.what();
            }
        }
        if (!asset) {
            if (error) *error = "asset '" + std::string(relative) + "': " + problem;
            return nullptr;
        }
        asset->path_ = std::string(relative);
        loaded_[key] = asset;
        return asset;
    }

    /// Drops every loaded asset that nothing outside the store holds; returns how many.
    int UnloadUnused();
    size_t LoadedCount() const { return loaded_.size(); }

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
};

}  // namespace bw
