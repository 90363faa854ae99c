#pragma once
// A log line for each frame of a windowed run whose work took far longer than the frames before it
// and longer than a player lets pass unnoticed, with what the frame did: hitches at a scene's first
// frame or at a hand-over show in the log, a machine that is slow throughout does not fill it.
#include <string>

namespace bw {
class Engine;
}

namespace bw::game {

class SlowFrameLog {
public:
    static constexpr double kSlowSeconds = 0.05;
    static constexpr double kTimesTheAverage = 2;

    /// After each frame, with the wall time of its work (the wait for the frame rate left out).
    void AfterFrame(Engine& engine, double workSeconds);

private:
    double averageSeconds_ = 0;  // of the frames so far, the latest weighing most
    long glyphsBefore_ = 0;
    const void* sceneBefore_ = nullptr;  // the active scene after the previous frame
};

}  // namespace bw::game
