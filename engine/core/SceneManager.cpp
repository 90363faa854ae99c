/*
 * Keeps the numbered list of scenes and at most one waiting load request. The loading methods turn
 * an index, name or path into a request and hand it to Replace; no document is read here. The
 * caller shares the SceneLoad with the request and learns the outcome from its flags.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace bw {

int SceneManager::Add(std::string name, std::string documentPath) {
    entries_.push_back({std::move(name), std::move(documentPath)});
    return int(entries_.size()) - 1;
}

// With duplicate names the first one added wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

// The pointer goes into the vector, so a later Add may invalidate it; LoadAsync copies both
// strings into its request.
const SceneManager::Entry* SceneManager::EntryAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < SceneCount() ? &entries_[buildIndex] : nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    const Entry* entry = EntryAt(buildIndex);
    if (!entry) {
        Log::Error("scene load: no scene with build index " + std::to_string(buildIndex));
        load->failed = load->isDone = true;
        return load;
    }
    Replace(std::make_unique<Request>(Request{entry->name, entry->documentPath, buildIndex, false, load}));
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("scene load: no scene named '" + std::string(name) + "'");
        auto load = std::make_shared<SceneLoad>();
        load->failed = load->isDone = true;
        return load;
    }
    return LoadAsync(index);
}

std::shared_ptr<SceneLoad> SceneManager::LoadFileAsync(const std::string& path) {
    auto load = std::make_shared<SceneLoad>();
    Replace(std::make_unique<Request>(Request{path, path, -1, true, load}));
    return load;
}

void SceneManager::Replace(std::unique_ptr<Request> request) {
    if (pending_) {
        Log::Warning("scene load: '" + pending_->name + "' was replaced by '" + request->name +
                     "' before it took over");
        // Ends the displaced load for whoever still polls it; otherwise its isDone would stay
        // false.
        pending_->load->failed = pending_->load->isDone = true;
    }
    pending_ = std::move(request);
}

// Also -1 while a scene from outside the build list is active.
int SceneManager::ActiveBuildIndex() const {
    return active_ ? active_->buildIndex : -1;
}

}  // namespace bw
