#pragma once
// The scene's navigation mesh. NavWalkable and NavObstacle behaviours mark it stale when they come
// or go (a scene load does so for the whole scene); it is rebuilt from them at the start of the next
// frame, before any behaviour runs, or sooner when someone asks for the mesh. A scene without any
// NavWalkable has an empty mesh. A walk area whose tile was baked ahead (NavTileFile, under the
// assets' nav/ folder) is read from that file instead of built: the same polygons, without the build.
#include <cstdint>
#include <filesystem>

#include "engine/core/EngineSystem.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace bw {

class Engine;

class NavSystem final : public EngineSystem {
public:
    explicit NavSystem(Engine& engine) : engine_(engine) {}

    /// The navigation system of `engine`, added to it on first use.
    static NavSystem& Of(Engine& engine);

    /// The agent and voxel settings of every build from the next one on.
    NavBuildSettings settings;
    /// Development (baking the tiles that ship): when set, every mesh is built, never read from a
    /// baked file, and its tile is written into this folder.
    std::filesystem::path bakeFolder;

    /// Replaces the mesh with one built from `geometry` now, or read from the tile baked for it. It
    /// stands until the scene's walkable geometry changes (a NavWalkable or NavObstacle comes or goes,
    /// or another scene loads).
    void Build(const NavGeometry& geometry);
    /// Rebuilds now from the active NavWalkable and NavObstacle behaviours of the active scene and
    /// of the objects kept across loads.
    void BuildFromScene();
    /// Asks for a rebuild from the scene before the mesh is next used.
    void MarkStale() { stale_ = true; }

    /// The current mesh, rebuilt from the scene first if it is stale.
    const NavMesh& Mesh();
    /// Goes up with every build, so agents know when to plan their paths again.
    int MeshVersion() const { return meshVersion_; }
    /// The scene geometry a rebuild would use: walkable boxes and triangles, obstacle boxes.
    NavGeometry CollectSceneGeometry() const;

    void BeginFrame(const Clock&) override;
    void SceneUnloading(Scene&) override;

private:
    NavMesh ReadBaked(std::uint64_t key) const;
    NavMesh BuildAndBake(const NavGeometry& geometry, std::uint64_t key) const;

    Engine& engine_;
    NavMesh mesh_;
    int meshVersion_ = 0;
    bool stale_ = false;
};

}  // namespace bw
