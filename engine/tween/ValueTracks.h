#pragma once
// The tracks of tweens of plain numbers handed to a setter, and of opacities.
#include <functional>

#include "engine/tween/OpacityTarget.h"
#include "engine/tween/TweenTrack.h"

namespace bw {

class FloatTrack final : public TweenTrack {
public:
    FloatTrack(float from, float to, std::function<void(float)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Apply(float eased) override { setter_(Mix(from_, to_, eased)); }

private:
    float from_, to_;
    std::function<void(float)> setter_;
};

/// Whole numbers: the blend rounded to the nearest.
class IntTrack final : public TweenTrack {
public:
    IntTrack(int from, int to, std::function<void(int)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Apply(float eased) override;

private:
    int from_, to_;
    std::function<void(int)> setter_;
};

class OpacityTrack final : public TweenTrack {
public:
    OpacityTrack(OpacityTarget& target, float end) : target_(target), end_(end) {}
    void Capture() override { start_ = target_.Opacity(); }
    void Apply(float eased) override { target_.SetOpacity(Mix(start_, end_, eased)); }

private:
    OpacityTarget& target_;
    float start_ = 1, end_;
};

}  // namespace bw
