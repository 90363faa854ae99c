#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace bw {

/// One loaded scene: its name, its build index and the roots of its object tree.
class Scene {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}
    const std::string name;
    const int buildIndex;  // -1 for scenes outside the build list

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

private:
    friend class Engine;
    friend class SceneObject;
    friend class DocumentLoader;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace bw
