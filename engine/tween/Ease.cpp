#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // about 10% past the end
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// A curve played backwards and upside down: the out form of an in curve, and the other way round.
template <class Curve>
float Mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

// The in-out form of an in curve: the curve, then its mirror, each over half the time.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    return std::exp2(10 * t - 10);
}
// Pulls back below 0 before leaving; `overshoot` sets how far.
float InBackBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float InBack(float t) {
    return InBackBy(kBackOvershoot, t);
}
float InBackForInOut(float t) {
    return InBackBy(kBackOvershootInOut, t);
}
// A spring's swing growing into the end; `shift` and `period` place its peaks.
float InElasticBy(float shift, float period, float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - shift) * (2 * kPi / period));
}
float InElastic(float t) {
    return InElasticBy(10.75f, 3, t);
}
float InElasticForInOut(float t) {
    return InElasticBy(11.125f, 4.5f, t);
}
// Four parabolic hops, each lower than the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto hop = [&](float centre, float top) { return n * (t - centre) * (t - centre) + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return hop(1.5f / d, 0.75f);
    if (t < 2.5f / d) return hop(2.25f / d, 0.9375f);
    return hop(2.625f / d, 0.984375f);
}
float InBounce(float t) {
    return Mirrored(OutBounce, t);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact here, so the curves below only see 0 < t < 1.
    if (!(t > 0)) return 0;  // NaN reads as the start
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Mirrored(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Mirrored(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Mirrored(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Mirrored(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Mirrored(InBack, t);
        case Ease::InOutBack:
            return InOut(InBackForInOut, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Mirrored(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElasticForInOut, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    return t;
}

}  // namespace bw
