#pragma once
// A temporary assets folder for one test; files are written into it and it is removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

    /// Writes `text` as scenes/test.json and loads it into `engine` (one frame); returns the first
    /// error logged, empty when the scene loaded.
    std::string LoadScene(Engine& engine, const std::string& text) const {
        Write("scenes/test.json", text);
        LogCapture log;
        engine.scenes().LoadFileAsync((root_ / "scenes/test.json").string());
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        for (const auto& line : log.Lines())
            if (line.severity == LogSeverity::Error) return line.text;
        return {};
    }

private:
    std::filesystem::path root_;
};

}  // namespace bw::test
