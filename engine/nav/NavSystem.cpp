/*
 * Keeps one navigation mesh current and picks where it comes from. A set stale flag leads
 * BeginFrame or Mesh to BuildFromScene, which gathers geometry from the scenes and hands it to
 * Build. Build hashes geometry and settings into a key, tries the baked file of that key, and
 * builds the mesh when that gives nothing. Each path that replaces the mesh also raises
 * meshVersion_, so users of the old one can tell. A mesh from a direct Build call lasts only until
 * the flag is set again.
 */
#include "engine/nav/NavSystem.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavTileFile.h"
#include "engine/nav/NavWalkable.h"

namespace bw {

NavSystem& NavSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<NavSystem>()) return *system;
    return engine.AddSystem(std::make_unique<NavSystem>(engine));
}

void NavSystem::Build(const NavGeometry& geometry) {
    const std::uint64_t key = NavTileKey(geometry, settings);
    mesh_ = bakeFolder.empty() ? ReadBaked(key) : NavMesh();
    // Empty here means bake mode, no file for the key, or a tile that could not be used, and all
    // three lead to a build. The key is passed on, so a baked file gets the name that ReadBaked
    // looks for.
    if (mesh_.IsEmpty()) mesh_ = BuildAndBake(geometry, key);
    ++meshVersion_;
    stale_ = false;
}

NavMesh NavSystem::ReadBaked(std::uint64_t key) const {
    const std::string path = NavTilePath(key);
    std::string error;
    const std::filesystem::path file = engine_.assets().Resolve(path, &error);
    std::error_code unreadable;
    if (!std::filesystem::exists(file, unreadable)) return {};  // not baked: built as before
    NavTileData tile = ReadNavTile(file, key, error);
    NavMesh mesh = error.empty() ? NavMesh::FromTile(std::move(tile), error) : NavMesh();
    if (!error.empty()) {
        Log::Warning("navigation tile '" + path + "' not used: " + error + "; the mesh is built instead");
        return {};
    }
    Log::Info("navigation mesh read: " + std::to_string(mesh.PolygonCount()) + " polygons from '" + path +
              "'");
    return mesh;
}

NavMesh NavSystem::BuildAndBake(const NavGeometry& geometry, std::uint64_t key) const {
    if (bakeFolder.empty()) return NavMesh::Build(geometry, settings);
    NavTileData tile;
    NavMesh mesh = NavMesh::Build(geometry, settings, &tile);
    std::string error;
    // An empty mesh is not written, and a failed write costs only the log line: the mesh just
    // built is still returned.
    if (!mesh.IsEmpty() && !WriteNavTile(bakeFolder, key, tile, error))
        Log::Error("navigation tile not baked: " + error);
    return mesh;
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
        // Cleared here too, or a scene without ground would be searched again on each frame.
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
