#pragma once
// How a computer driver gets going again. It watches the car's progress along its path: a car
// that makes no headway while it is driven (against a wall, in another car) backs off for a moment
// and tries again; one that still gets nowhere, faces the wrong way for long, or has dropped well
// below its path (off the deck) is put back on the path at the last way-point it passed.
namespace bw {

struct AiRecoverySettings {
    float stuckSeconds = 1.5f;    // no headway for this long while driven: back off
    float reverseSeconds = 1.2f;  // how long it backs off
    float resetSeconds = 6.0f;    // no headway (or facing the wrong way) for this long: put back
    float fallMetres = 8.0f;      // this far below its stretch of path (off the deck): put back at once
};

enum class AiRecoveryAction { Drive, Reverse, Reset };

class AiRecovery {
public:
    /// One physics step of `seconds`. `distanceToWaypoint` is to the way-point it heads for,
    /// `passedWaypoint` says a way-point was passed in this step, `headingOffDegrees` is the angle
    /// between the car's nose and the path, `dropMetres` how far the car is below the way-point.
    AiRecoveryAction Step(const AiRecoverySettings& settings, float seconds, float distanceToWaypoint,
                          bool passedWaypoint, float headingOffDegrees, float dropMetres);
    /// After a reset: the watch starts afresh.
    void Restart();

private:
    float bestDistance_ = -1;    // nearest it came to the current way-point
    float sinceHeadway_ = 0;     // seconds since it last made headway
    float wrongWaySeconds_ = 0;  // seconds it has faced the wrong way in a row
    float reversingLeft_ = 0;    // seconds of backing off still to go
    int backOffs_ = 0;           // back-offs since the last headway
};

}  // namespace bw
