#pragma once
// The sea surface: square rings centred under the camera at the sea's height (SeaRings), with
// waves (a sum of travelling sine waves bending the normal), a colour between deep and grazing, the
// sun's glint, shadows, fog and an optional scrolling texture.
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

    /// Returns the number of draw calls made.
    int Draw(const SeaSurface& sea, const FrameUniforms& frame, GlMeshCache& meshes, GlTextureCache& textures,
             int textureHalvings);

private:
    SeaPass();
    std::unique_ptr<GlProgram> programs_[2][2];  // [textured][shadowed]
    std::unique_ptr<GlProgram> fogProgram_;      // past the fog's end
    std::shared_ptr<Mesh> ring_;                 // placed around the camera in the shader (SeaRings)
};

}  // namespace bw
