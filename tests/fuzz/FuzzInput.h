#pragma once
// What every harness shares: the libFuzzer entry point, and a scratch folder for harnesses whose code
// under test reads files rather than bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace bw::fuzz {

/// A folder of this process's own, made on first use.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "breakwater-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

/// Writes the input as `name` in the scratch folder (emptied first) and returns its path.
inline std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder()))
        std::filesystem::remove_all(entry);
    const std::filesystem::path file = ScratchFolder() / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

}  // namespace bw::fuzz
