/*
 * Keeps two pairs of angles: the asked ones, which SetTarget and Look change, and the shown ones,
 * which the camera displays. OnAfterFrame first lets FollowDrag turn finger movement into Look
 * calls, then eases the shown angles and the pivot and places the camera from them. SetTarget
 * raises snapNext_, which makes the next placement skip the easing.
 */
#include "engine/character/OrbitLookRig.h"

#include <algorithm>
#include <cmath>

#include "engine/character/HumanoidInput.h"
#include "engine/character/Smoothing.h"
#include "engine/character/Yaw.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace bw {

void OrbitLookRig::Describe(FieldTable<OrbitLookRig>& t) {
    t.Field("target", &OrbitLookRig::target);
    t.Field("distanceMetres", &OrbitLookRig::distanceMetres);
    t.Field("heightMetres", &OrbitLookRig::heightMetres);
    t.Field("yawDegrees", &OrbitLookRig::yawDegrees);
    t.Field("pitchDegrees", &OrbitLookRig::pitchDegrees);
    t.Field("minPitchDegrees", &OrbitLookRig::minPitchDegrees);
    t.Field("maxPitchDegrees", &OrbitLookRig::maxPitchDegrees);
    t.Field("degreesPerPixel", &OrbitLookRig::degreesPerPixel);
    t.Field("lookSmoothing", &OrbitLookRig::lookSmoothing);
    t.Field("followSmoothing", &OrbitLookRig::followSmoothing);
}

void OrbitLookRig::OnCreated() {
    // Written as a negation so that a limit that is not a number is caught too; std::clamp in Look
    // needs a low bound no higher than the high one.
    if (!(minPitchDegrees <= maxPitchDegrees)) {
        Log::Warning("OrbitLookRig on '" + object().name + "': minPitchDegrees is above maxPitchDegrees; " +
                     "both are set to 0");
        minPitchDegrees = maxPitchDegrees = 0;
    }
    Look(0, 0);  // a document's pitch within the limits
}

void OrbitLookRig::SetTarget(Transform* newTarget) {
    target = newTarget;
    if (newTarget) yawDegrees = YawDegrees(newTarget->Forward());
    // Stays raised while there is no live target, because OnAfterFrame returns before clearing it.
    snapNext_ = true;
}

void OrbitLookRig::Look(float yawDeltaDegrees, float pitchDeltaDegrees) {
    // Wraps the yaw into -180..180, so 170 plus 20 becomes -170 and long turning never builds up a
    // large angle.
    yawDegrees = std::remainder(yawDegrees + yawDeltaDegrees, 360.0f);
    pitchDegrees = std::clamp(pitchDegrees + pitchDeltaDegrees, minPitchDegrees, maxPitchDegrees);
}

Vec3 OrbitLookRig::RestingPosition() const {
    const Transform* t = target.Get();
    if (!t) return transform().Position();
    return PivotOf(*t) + Quat::FromEuler(pitchDegrees, yawDegrees, 0) * Vec3{0, 0, -distanceMetres};
}

bool OrbitLookRig::IsClaimedElsewhere(int touchId, Vec2 position) const {
    const Input* input = engine().GetSystem<Input>();
    if (input && input->IsPointerOverUi(touchId)) return true;
    const Transform* t = target.Get();
    const HumanoidInput* stick = t ? t->object().Get<HumanoidInput>() : nullptr;
    return stick && stick->IsActiveAndEnabled() && stick->stickEnabled &&
           (stick->StickFinger() == touchId || stick->StickAreaContains(position));
}

void OrbitLookRig::FollowDrag() {
    const Input* input = engine().GetSystem<Input>();
    if (!input) return;
    if (lookFinger_ < 0) {
        for (int i = 0; i < input->TouchCount(); ++i) {
            const Touch touch = input->GetTouch(i);
            // Only a touch in its first phase can become the look finger, so one that came down on
            // the UI or the stick does not start turning the view by sliding off it.
            if (touch.phase != TouchPhase::Began || IsClaimedElsewhere(touch.id, touch.position)) continue;
            lookFinger_ = touch.id;
            break;
        }
        if (lookFinger_ < 0) return;
    }
    const Touch* finger = input->FindTouch(lookFinger_);
    // Letting go here allows a later touch to take over; until then other fingers are ignored.
    if (!finger || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) {
        lookFinger_ = -1;
        return;
    }
    Look(finger->deltaPosition.x * degreesPerPixel, -finger->deltaPosition.y * degreesPerPixel);
}

void OrbitLookRig::OnAfterFrame() {
    FollowDrag();
    const Transform* t = target.Get();
    if (!t) return;
    const float seconds = clock().DeltaTime();
    // A share of 1 closes the whole gap. Otherwise a rate of 12 over 1/60 second gives 1 - e^-0.2,
    // about 0.18 of it.
    const float look = snapNext_ ? 1.0f : SmoothingShare(lookSmoothing, seconds);
    const float follow = snapNext_ ? 1.0f : SmoothingShare(followSmoothing, seconds);
    snapNext_ = false;

    // Goes the short way round: from 170 to an asked -170 the gap is +20, not -340. The shown yaw
    // may pass 180, which the next difference wraps again.
    shownYaw_ += DeltaYawDegrees(shownYaw_, yawDegrees) * look;
    shownPitch_ += (pitchDegrees - shownPitch_) * look;
    pivot_ = Lerp(pivot_, PivotOf(*t), follow);
    const Quat view = Quat::FromEuler(shownPitch_, shownYaw_, 0);
    // Position and rotation come from the same smoothed view, so the pivot stays straight ahead
    // even while the angles are catching up.
    transform().SetPositionAndRotation(pivot_ + view * Vec3{0, 0, -distanceMetres}, view);
}

}  // namespace bw
