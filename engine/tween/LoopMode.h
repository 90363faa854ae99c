#pragma once

namespace bw {

/// How a looping tween or sequence begins its next loop.
enum class LoopMode {
    Restart,   // from the start again
    PingPong,  // backwards to the start, then forwards again
};

}  // namespace bw
