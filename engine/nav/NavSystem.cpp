#include "engine/nav/NavSystem.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"

namespace bw {

NavSystem& NavSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<NavSystem>()) return *system;
    return engine.AddSystem(std::make_unique<NavSystem>(engine));
}

void NavSystem::Build(const NavGeometry& geometry) {
    mesh_ = NavMesh::Build(geometry, settings);
    ++meshVersion_;
    stale_ = false;
}

NavGeometry NavSystem::CollectSceneGeometry() const {
    NavGeometry geometry;
    for (const Scene* scene : {&engine_.scenes().ActiveScene(), &engine_.KeptScene()}) {
        for (const auto& root : scene->Roots()) {
            for (const NavWalkable* w : root->GetAllInChildren<NavWalkable>())
                if (w->IsActiveAndEnabled()) w->AddTo(geometry);
            for (const NavObstacle* o : root->GetAllInChildren<NavObstacle>())
                if (o->IsActiveAndEnabled()) o->AddTo(geometry);
        }
    }
    return geometry;
}

void NavSystem::BuildFromScene() {
    NavGeometry geometry = CollectSceneGeometry();
    if (geometry.indices.empty()) {
        // A scene without walkable ground (menus) has no mesh; that is no fault worth a log line.
        mesh_ = NavMesh();
        ++meshVersion_;
        stale_ = false;
        return;
    }
    Build(geometry);
}

const NavMesh& NavSystem::Mesh() {
    if (stale_) BuildFromScene();
    return mesh_;
}

void NavSystem::BeginFrame(const Clock&) {
    if (stale_) BuildFromScene();
}

void NavSystem::SceneUnloading(Scene&) {
    // The old scene's mesh must not serve the new one; the new scene's walkables are built on its first
    // frame.
    mesh_ = NavMesh();
    ++meshVersion_;
    stale_ = true;
}

}  // namespace bw
