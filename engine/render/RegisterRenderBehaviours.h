#pragma once
namespace bw {

/// Makes the render behaviours (Camera, MeshRenderer, DirectionalLight, Atmosphere, SeaSurface,
/// ParticleSystem) nameable in scene and template documents.
void RegisterRenderBehaviours();

}  // namespace bw
