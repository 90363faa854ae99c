#pragma once
// The build list of scenes and scene-load requests. Loading is asynchronous: a requested scene
// takes over at the end of the frame that asked for it, so the new scene's first frame is a later one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Scene;

/// Progress of one requested load.
struct SceneLoad {
    bool isDone = false;
    bool failed = false;  // the document did not load; the old scene stays
    float Progress() const { return isDone ? 1.0f : 0.0f; }
};

class SceneManager {
public:
    struct Entry {
        std::string name;
        std::string documentPath;  // under the assets folder
    };

    /// Appends a scene to the build list; its build index is its position.
    int Add(std::string name, std::string documentPath);
    int BuildIndexOf(std::string_view name) const;  // -1 when absent
    int SceneCount() const { return int(entries_.size()); }
    const Entry* EntryAt(int buildIndex) const;

    /// Asks for a scene by build index or by name; an unknown one logs an error and returns a failed load.
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// Asks for a scene document outside the build list (tools, `--scene-file`).
    std::shared_ptr<SceneLoad> LoadFileAsync(const std::string& path);

    Scene& ActiveScene() const { return *active_; }
    int ActiveBuildIndex() const;

private:
    friend class Engine;
    struct Request {
        std::string name, documentPath;
        int buildIndex;
        bool isFile;  // a path on disk rather than under the assets folder
        std::shared_ptr<SceneLoad> load;
    };

    void Replace(std::unique_ptr<Request> request);

    std::vector<Entry> entries_;
    Scene* active_ = nullptr;
    std::unique_ptr<Request> pending_;  // a later request replaces an earlier one
};

}  // namespace bw
