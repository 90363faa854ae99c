/*
 * Walks object trees and sorts the behaviours it meets into lists by type. Collect starts from the
 * roots of the active scene and then of the kept one, CollectUnder from a single object; both
 * empty the earlier results first and order the cameras last. The lists hold borrowed pointers, so
 * they must not be used after the behaviours are destroyed.
 */
#include "engine/render/RenderGather.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeaSurface.h"

namespace bw {

void RenderGather::Collect(Engine& engine) {
    Clear();
    // The active scene comes first, so its light and atmosphere win over those of kept objects.
    for (const Scene* scene : {&engine.scenes().ActiveScene(), &engine.KeptScene()})
        for (const auto& root : scene->Roots()) Visit(*root);
    SortCameras();
}

void RenderGather::CollectUnder(const SceneObject& root) {
    Clear();
    Visit(root);
    SortCameras();
}

void RenderGather::Clear() {
    cameras.clear();
    meshes.clear();
    particles.clear();
    seas.clear();
    light = nullptr;
    atmosphere = nullptr;
}

void RenderGather::SortCameras() {
    // The sort must be stable, or cameras of equal depth would lose their tree order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderGather::Visit(const SceneObject& object) {
    // Returning here skips the children too, so an inactive or dying object hides its whole
    // subtree.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    for (const auto& owned : object.Behaviours()) {
        Behaviour* b = owned.get();
        if (!b->IsEnabled()) continue;
        // Each behaviour lands in one place at most. A second light or atmosphere matches its type
        // but finds the place taken, and is ignored.
        if (auto* m = dynamic_cast<MeshRenderer*>(b))
            meshes.push_back(m);
        else if (auto* p = dynamic_cast<ParticleSystem*>(b))
            particles.push_back(p);
        else if (auto* c = dynamic_cast<Camera*>(b))
            cameras.push_back(c);
        else if (auto* s = dynamic_cast<SeaSurface*>(b))
            seas.push_back(s);
        else if (auto* l = dynamic_cast<DirectionalLight*>(b); l && !light)
            light = l;
        else if (auto* a = dynamic_cast<Atmosphere*>(b); a && !atmosphere)
            atmosphere = a;
    }
    for (const auto& child : object.Children()) Visit(*child);
}

}  // namespace bw
