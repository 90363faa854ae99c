#pragma once
// A fresh folder per test, removed with everything in it when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/DataFolder.h"

namespace bw::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path StoreFile() const { return DataFolder::StoreFile(path_); }

private:
    std::filesystem::path path_;
};

}  // namespace bw::test
