#pragma once
// What one frame draws: the active and enabled render behaviours of the active scene and of the
// objects kept across loads, found by walking the object trees (parents before children).
#include <vector>

namespace bw {

class Atmosphere;
class Camera;
class DirectionalLight;
class Engine;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SeaSurface;

struct RenderGather {
    std::vector<Camera*> cameras;  // by rising depth; equal depths in tree order
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleSystem*> particles;
    std::vector<SeaSurface*> seas;
    DirectionalLight* light = nullptr;  // the first one found
    Atmosphere* atmosphere = nullptr;   // the first one found

    /// Refills every list (their storage is kept from frame to frame).
    void Collect(Engine& engine);
    /// Refills every list from `root` and its children alone.
    void CollectUnder(const SceneObject& root);

private:
    void Clear();
    void SortCameras();
    void Visit(const SceneObject& object);
};

}  // namespace bw
