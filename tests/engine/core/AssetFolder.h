#pragma once
// A temporary assets folder for one test; files are written into it and it is removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bw::test {

class AssetFolder {
public:
    AssetFolder() {
        char pattern[] = "/tmp/breakwater-assets-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    ~AssetFolder() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace bw::test
