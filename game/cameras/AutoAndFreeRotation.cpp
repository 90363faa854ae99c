#include "game/cameras/AutoAndFreeRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/cameras/TouchArea.h"

namespace bw::game {
namespace {

// Degrees per second a swipe starts the spin at, and the speed it settles towards.
constexpr float kSwipeSpinDegreesPerSecond = 360;
constexpr float kSettledSpinDegreesPerSecond = 30;

}  // namespace

void AutoAndFreeRotation::OnActivated() {
    ListenToTouchArea(touchArea, this, &AutoAndFreeRotation::PointerDwon, &AutoAndFreeRotation::PointerUp);
}

void AutoAndFreeRotation::OnDeactivated() {
    StopListeningToTouchArea(touchArea, this, &AutoAndFreeRotation::PointerDwon,
                             &AutoAndFreeRotation::PointerUp);
}

void AutoAndFreeRotation::OnFirstFrame() {
    Instance = this;
    m_LastRealTime = clock().RealTime();
    _freeRotation = false;
    _transformtoRotate = &transform();
}

void AutoAndFreeRotation::PointerDwon() {
    StartRotate = true;
    autorotate = false;
}

void AutoAndFreeRotation::PointerUp() {
    StartRotate = false;
    autorotate = true;
}

void AutoAndFreeRotation::OnFrame() {
    const float seconds = StepSeconds();
    if (Transform* model = _transformtoRotate.Get()) {
        TranslateIn(*model, moveUnitsPerSecond.value * seconds, moveUnitsPerSecond.space);
        if (autorotate) Spin(seconds);
    }
    ReadSwipes();
}

float AutoAndFreeRotation::StepSeconds() {
    // Kept up to date on scaled time too, so switching ignoreTimescale on gives no jump.
    const double now = clock().RealTime();
    const double real = now - m_LastRealTime;
    m_LastRealTime = now;
    return ignoreTimescale ? float(real) : clock().DeltaTime();
}

void AutoAndFreeRotation::Spin(float seconds) {
    Vec3& speed = rotateDegreesPerSecond.value;
    if (_freeRotation)
        speed.y += (kSettledSpinDegreesPerSecond - speed.y) * std::clamp(lerpSpeed, 0.0f, 1.0f);
    RotateIn(*_transformtoRotate, speed * seconds * float(_moveDirection), moveUnitsPerSecond.space);
    if (_freeRotation && speed.y <= kSettledSpinDegreesPerSecond) _freeRotation = false;
}

void AutoAndFreeRotation::ReadSwipes() {
    const Input* input = engine().GetSystem<Input>();
    if (!input) return;
    for (int i = 0; i < input->TouchCount(); ++i) {
        const Touch touch = input->GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                fingerUp = fingerDown = touch.position;
                break;
            case TouchPhase::Moved:
                if (detectSwipeOnlyAfterRelease) break;
                fingerDown = touch.position;
                CheckSwipe();
                break;
            case TouchPhase::Ended:
                fingerDown = touch.position;
                CheckSwipe();
                break;
            default:
                break;
        }
    }
}

void AutoAndFreeRotation::CheckSwipe() {
    const float dx = fingerDown.x - fingerUp.x;
    const float dy = fingerDown.y - fingerUp.y;
    if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx)) {
        fingerUp = fingerDown;  // vertical swipes only restart the measure
    } else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy)) {
        Swiped(dx > 0 ? 1 : -1);
        fingerUp = fingerDown;
    }
    // Otherwise the start point stays, so a slow drag adds up until it passes the threshold.
}

void AutoAndFreeRotation::Swiped(int direction) {
    // A right swipe (direction 1) nudges the held model the negative way about its own y axis.
    if (StartRotate && _transformtoRotate)
        _transformtoRotate->Rotate({0, -float(direction) * rotationSpeed * clock().DeltaTime(), 0});
    _moveDirection = direction;
    _freeRotation = true;
    rotateDegreesPerSecond.value.y = kSwipeSpinDegreesPerSecond;
}

}  // namespace bw::game
