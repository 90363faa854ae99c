/*
 * Holds the parts of the renderer that do not depend on how it draws: finding it in an engine, a
 * screen size to fall back on, and setting the render scale.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderScale.h"

namespace bw {

Renderer* Renderer::Of(const Engine& engine) {
    return engine.GetSystem<Renderer>();
}

Vec2 Renderer::ScreenSizeOf(const Engine& engine) {
    const Renderer* renderer = Of(engine);
    return renderer ? renderer->ScreenSizePixels() : Vec2{1280, 720};
}

void Renderer::SetRenderScale(float scale) {
    renderScale_ = ClampRenderScale(scale);
    // A scale of 0.75 is kept silently, while 2 becomes 1 with a warning. NaN differs from every
    // number, so it warns too.
    if (renderScale_ != scale)
        Log::Warning("Render scale " + std::to_string(scale) + " is out of range; using " +
                     std::to_string(renderScale_));
}

}  // namespace bw
