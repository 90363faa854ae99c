#pragma once
// The sea surface: a square grid centred under the camera at the sea's height, with waves (a sum of
// travelling sine waves bending the normal), a colour between deep and grazing, the sun's glint,
// shadows, fog and an optional scrolling texture.
#include <memory>
#include <string>

#include "engine/render/FrameUniforms.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/SeaSurface.h"

namespace bw {

class SeaPass {
public:
    static std::unique_ptr<SeaPass> Create(std::string& error);

    void Draw(const SeaSurface& sea, const FrameUniforms& frame, GlMeshCache& meshes,
              GlTextureCache& textures, int textureHalvings);

private:
    SeaPass();
    std::unique_ptr<GlProgram> programs_[2];  // without and with a texture
    std::shared_ptr<Mesh> grid_;              // a unit square, scaled to the sea's extent in the shader
};

}  // namespace bw
