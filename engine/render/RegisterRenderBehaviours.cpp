/*
 * Registers the render component types with ComponentRegistry, one line each; a new render
 * behaviour needs its own line here before scene or template documents can name it.
 */
#include "engine/render/RegisterRenderBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeaSurface.h"

namespace bw {

void RegisterRenderBehaviours() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<DirectionalLight>();
    ComponentRegistry::Register<Atmosphere>();
    ComponentRegistry::Register<SeaSurface>();
    ComponentRegistry::Register<ParticleSystem>();
}

}  // namespace bw
