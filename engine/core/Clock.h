#pragma once
// The engine clock. It is driven from outside: the window runner feeds real frame times, tests and
// headless runs feed exact steps. Nothing here reads the wall clock.

namespace bw {

class Clock {
public:
    static constexpr float kDefaultFixedStepSeconds = 1.0f / 50.0f;
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    /// Scaled seconds of this frame; inside a physics step, the fixed step.
    float DeltaTime() const { return inPhysicsStep_ ? fixedStepSeconds_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Scaled seconds since start.
    double Time() const { return time_; }
    /// Real seconds since start; the time scale never touches it.
    double RealTime() const { return realTime_; }
    long FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    /// 1e-10 holds everything on scaled time still; 0 stops it outright.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    float FixedStepSeconds() const { return fixedStepSeconds_; }
    void SetFixedStepSeconds(float seconds) {
        fixedStepSeconds_ = seconds > 0 ? seconds : kDefaultFixedStepSeconds;
    }
    /// Steps beyond this cap are dropped, so a long hitch does not snowball into a slower frame.
    int maxPhysicsStepsPerFrame = 8;
    /// A real frame longer than this counts as this long (breakpoints, window drags).
    float maxFrameSeconds = 0.25f;

    /// Starts a frame of `realSeconds` and returns how many fixed physics steps it runs.
    int BeginFrame(double realSeconds);
    void SetInPhysicsStep(bool inStep) { inPhysicsStep_ = inStep; }

private:
    float timeScale_ = 1.0f;
    float fixedStepSeconds_ = kDefaultFixedStepSeconds;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, realTime_ = 0;
    double physicsLag_ = 0;  // scaled seconds not yet simulated
    long frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace bw
