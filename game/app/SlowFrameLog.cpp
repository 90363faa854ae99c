/*
 * Compares each frame's work time with a running average and logs a warning for one that stands
 * out. The glyph count and active scene are remembered from call to call, so a warning can tell
 * what changed during that frame; AfterFrame must therefore run after every frame, slow or not.
 */
#include "game/app/SlowFrameLog.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GlyphAtlas.h"

namespace bw::game {

void SlowFrameLog::AfterFrame(Engine& engine, double workSeconds) {
    const long glyphs = GlyphAtlas::GlyphsMade();
    const void* scene = &engine.scenes().ActiveScene();
    // Both limits must be passed. With an average of 16 ms a 60 ms frame is logged (over 50 and
    // over 32); with an average of 40 ms it is not, as it would have to pass 80. On the first call
    // the average is 0, so the fixed limit alone decides.
    if (workSeconds > kSlowSeconds && workSeconds > kTimesTheAverage * averageSeconds_) {
        std::string line = "slow frame " + std::to_string(engine.clock().FrameCount()) + ": " +
                           std::to_string(std::lround(workSeconds * 1000)) + " ms";
        if (averageSeconds_ > 0)
            line += " (frames average " + std::to_string(std::lround(averageSeconds_ * 1000)) + " ms)";
        line += ", " + std::to_string(glyphs - glyphsBefore_) + " glyphs made";
        if (const Renderer* renderer = Renderer::Of(engine)) {
            line += ", " + std::to_string(renderer->Stats().drawCalls) + " draw calls, " +
                    std::to_string(renderer->Stats().trianglesDrawn) + " triangles";
            if (renderer->Stats().warmedUp) line += ", the renderer warmed up after showing it";
        }
        // sceneBefore_ is only compared, never dereferenced, so it may point to a scene that is
        // gone. It starts null, so a slow first frame reports its scene as loaded.
        if (scene != sceneBefore_) line += ", scene '" + engine.scenes().ActiveScene().name + "' loaded";
        Log::Warning(line);
    }
    constexpr double kWeight = 0.1;  // about the last ten frames
    // An average of 0 means no frame yet, so the first time is taken whole. Later ones move it by
    // a tenth of the difference: from 16 ms, a 116 ms frame raises it to 26 ms. The update follows
    // the test, so a frame is not measured against itself.
    averageSeconds_ =
        averageSeconds_ == 0 ? workSeconds : averageSeconds_ + kWeight * (workSeconds - averageSeconds_);
    glyphsBefore_ = glyphs;
    sceneBefore_ = scene;
}

}  // namespace bw::game
