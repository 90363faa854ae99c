#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps to progress of its value.
namespace bw {

// One family per line.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,           // overshoot slightly past the ends
    InElastic, OutElastic, InOutElastic,  // ring like a spring around the ends
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The easing of every tween that does not choose one: fast at first, settling into the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for time progress `t` (clamped to 0..1); exactly 0 at 0 and exactly 1 at 1.
/// Back and elastic curves leave 0..1 in between.
float Eased(Ease ease, float t);

}  // namespace bw
