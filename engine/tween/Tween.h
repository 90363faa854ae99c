#pragma once
// The handle of one value tween, made by the Tweens factories:
//
//   Tweens::MoveTo(coin.transform(), target, 0.3f).WithEase(Ease::InQuad).OnDone([&] { ... });
#include <memory>

#include "engine/tween/MotionHandle.h"
#include "engine/tween/ValueTween.h"

namespace bw {

class Tween : public MotionHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<ValueTween> tween) : MotionHandle(std::move(tween)) {}

    /// The curve from start to end; kDefaultEase (OutQuad) unless chosen.
    Tween WithEase(Ease ease) const {
        return Edit([&](Motion& m) { static_cast<ValueTween&>(m).ease = ease; });
    }
};

}  // namespace bw
