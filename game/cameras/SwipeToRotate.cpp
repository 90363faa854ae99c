/*
 * Turns the target only while the touch area is held and the first finger is moving. The touch
 * area's press and release set startRotate, OnFrame sorts the first touch by phase, and Turn picks
 * the direction. Listeners are added on activation and removed on deactivation with the same two
 * methods.
 */
#include "game/cameras/SwipeToRotate.h"

#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/cameras/TouchArea.h"

namespace bw::game {

void SwipeToRotate::OnActivated() {
    ListenToTouchArea(touchArea, this, &SwipeToRotate::PointerDown, &SwipeToRotate::PointerUp);
}

void SwipeToRotate::OnDeactivated() {
    StopListeningToTouchArea(touchArea, this, &SwipeToRotate::PointerDown, &SwipeToRotate::PointerUp);
}

void SwipeToRotate::OnFirstFrame() {
    if (!targetToRotate)
        Log::Warning("SwipeToRotate on '" + object().name + "': no targetToRotate, nothing turns");
}

void SwipeToRotate::OnFrame() {
    const Input* input = engine().GetSystem<Input>();
    if (!startRotate || !input || input->TouchCount() == 0) return;
    const Touch touch = input->GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            // This start stays put during the drag, so the turn reverses when the finger crosses
            // it, not when the finger changes direction.
            _startingPosition = touch.position.x;
            break;
        case TouchPhase::Moved:
            Turn(touch.position.x);
            break;
        case TouchPhase::Ended:
            Log::Info("Touch Phase Ended.");
            break;
        default:
            break;
    }
}

void SwipeToRotate::Turn(float fingerX) {
    // A finger exactly on its start has no side, so nothing turns.
    if (_startingPosition == fingerX) return;
    const bool fingerLeftOfStart = _startingPosition > fingerX;
    std::ostringstream line;
    line << (fingerLeftOfStart ? "start position is greater" : "start position is less")
         << _startingPosition - fingerX;
    Log::Info(line.str());
    if (SceneObject* model = targetToRotate.Get()) {
        // The distance dragged doesn't count: at 10 degrees per second a 0.02 s frame gives 0.2
        // degrees, positive for a finger at 300 that started at 400.
        const float degrees = rotatespeed * clock().DeltaTime();
        model->transform().Rotate({0, fingerLeftOfStart ? degrees : -degrees, 0});
    }
}

}  // namespace bw::game
