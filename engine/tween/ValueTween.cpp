#include "engine/tween/ValueTween.h"

namespace bw {

void ValueTween::Begin() {
    if (owner_.Alive()) track_->Capture();
}

void ValueTween::ShowAt(double seconds) {
    if (!owner_.Alive()) return;  // inside a sequence that has not noticed yet
    const double progress = durationSeconds_ > 0 ? seconds / durationSeconds_ : 1.0;
    track_->Apply(Eased(ease, float(progress)));
}

}  // namespace bw
