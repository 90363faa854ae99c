#pragma once
// The sky: one full-screen triangle at the far plane, drawn after opaque surfaces so only pixels
// nothing covers are shaded: a gradient from the horizon up, and the sun disc with a glow where
// they can be in view.
#include <memory>
#include <string>

#include "engine/render/Atmosphere.h"
#include "engine/render/FrameUniforms.h"

namespace bw {

class SkyPass {
public:
    static std::unique_ptr<SkyPass> Create(std::string& error);
    ~SkyPass();

    /// `towardSun` is unit, from the camera to the sun.
    void Draw(const FrameUniforms& frame, const Atmosphere& atmosphere, Vec3 towardSun);

private:
    SkyPass(std::unique_ptr<GlProgram> sky, std::unique_ptr<GlProgram> skyWithSun);
    std::unique_ptr<GlProgram> sky_, skyWithSun_;  // without and with the sun's disc and glow
    GLuint vertexArray_ = 0;                       // empty: the shader makes its corners from gl_VertexID
};

}  // namespace bw
