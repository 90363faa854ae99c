/*
 * Turns held keys or a dragged touch into one vector at most 1 long and hands it to the motor
 * every frame. The stick is a small state machine around stickFinger_: -1 means free, and a touch
 * that begins inside the area claims it and sets the origin that later drags are measured from. It
 * is freed when that touch ends or vanishes, the stick is switched off, or the behaviour is
 * deactivated.
 */
#include "engine/character/HumanoidInput.h"

#include <algorithm>
#include <cmath>

#include "engine/character/HumanoidMotor.h"
#include "engine/character/UsableField.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace bw {

void HumanoidInput::Describe(FieldTable<HumanoidInput>& t) {
    t.Field("keyboardEnabled", &HumanoidInput::keyboardEnabled);
    t.Field("stickEnabled", &HumanoidInput::stickEnabled);
    t.Field("stickAreaMin", &HumanoidInput::stickAreaMin);
    t.Field("stickAreaMax", &HumanoidInput::stickAreaMax);
    t.Field("stickRadiusPixels", &HumanoidInput::stickRadiusPixels);
    t.Field("deadZone", &HumanoidInput::deadZone);
}

std::string HumanoidInput::OwnerName() const {
    return "HumanoidInput on '" + object().name + "'";
}

void HumanoidInput::OnCreated() {
    const HumanoidInput defaults;
    const std::string owner = OwnerName();
    // DragVector divides by the radius and by 1 - deadZone, so the radius must be above 0 and the
    // dead zone below 1. A NaN fails these comparisons too.
    KeepUsable(stickRadiusPixels, defaults.stickRadiusPixels,
               std::isfinite(stickRadiusPixels) && stickRadiusPixels > 0, owner, "stickRadiusPixels");
    KeepUsable(deadZone, defaults.deadZone, deadZone >= 0 && deadZone < 1, owner, "deadZone");
    if (!Motor()) Log::Warning(owner + ": no HumanoidMotor on the object; the input moves nothing");
}

void HumanoidInput::SetScreenSize(Vec2 pixels) {
    // Written as a negated test so that NaN is refused as well; StickAreaContains divides by both
    // sides.
    if (!(pixels.x > 0 && pixels.y > 0 && std::isfinite(pixels.x) && std::isfinite(pixels.y))) {
        Log::Warning(OwnerName() + ": a screen of " + std::to_string(pixels.x) + " x " +
                     std::to_string(pixels.y) + " pixels cannot be used; it stays as it was");
        return;
    }
    screenPixels_ = pixels;
}

bool HumanoidInput::StickAreaContains(Vec2 pixels) const {
    // On a 1280 x 800 screen, (320, 400) becomes (0.25, 0.5), inside the default left half, while
    // (960, 400) becomes (0.75, 0.5), outside it. The edges count as inside.
    const Vec2 share{pixels.x / screenPixels_.x, pixels.y / screenPixels_.y};
    return share.x >= stickAreaMin.x && share.x <= stickAreaMax.x && share.y >= stickAreaMin.y &&
           share.y <= stickAreaMax.y;
}

HumanoidMotor* HumanoidInput::Motor() const {
    return object().Get<HumanoidMotor>();
}

void HumanoidInput::OnFrame() {
    const Vec2 keys = keyboardEnabled ? KeyboardVector() : Vec2{};
    const Vec2 stick = StickVector();  // also keeps the stick's finger while keys win
    vector_ = (keys.x != 0 || keys.y != 0) ? keys : stick;
    if (HumanoidMotor* motor = Motor()) motor->SetInput(vector_);
}

Vec2 HumanoidInput::KeyboardVector() const {
    const Input* input = engine().GetSystem<Input>();
    if (!input) return {};
    auto held = [input](Key a, Key b) { return input->KeyHeld(a) || input->KeyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel to 0 on their axis. W with D gives (1, 1), which is scaled below to
    // about (0.71, 0.71).
    const Vec2 v{held(Key::D, Key::RightArrow) - held(Key::A, Key::LeftArrow),
                 held(Key::W, Key::UpArrow) - held(Key::S, Key::DownArrow)};
    const float length = v.Length();
    return length > 1 ? v / length : v;  // diagonals walk no faster
}

Vec2 HumanoidInput::StickVector() {
    const Input* input = engine().GetSystem<Input>();
    if (!input || !stickEnabled) {
        stickFinger_ = -1;
        return {};
    }
    if (stickFinger_ < 0) {
        for (int i = 0; i < input->TouchCount(); ++i) {
            const Touch touch = input->GetTouch(i);
            // Only a touch in its first phase can claim the stick, so a finger that slides into
            // the area from elsewhere does not.
            if (touch.phase != TouchPhase::Began || !StickAreaContains(touch.position)) continue;
            stickFinger_ = touch.id;
            stickOrigin_ = touch.position;
            break;
        }
        if (stickFinger_ < 0) return {};
    }
    // Looked up by id, since the claimed finger may sit at another index among the touches in a
    // later frame.
    const Touch* finger = input->FindTouch(stickFinger_);
    if (!finger || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) {
        stickFinger_ = -1;
        return {};
    }
    return DragVector(finger->position - stickOrigin_);
}

Vec2 HumanoidInput::DragVector(Vec2 dragPixels) const {
    const float reach = dragPixels.Length() / stickRadiusPixels;
    // This also catches a drag of zero length, which would otherwise be divided by its own length
    // below.
    if (reach <= deadZone) return {};
    // Past the dead zone the vector grows from 0, so the walk starts gently at its edge.
    const float amount = (std::min(reach, 1.0f) - deadZone) / (1 - deadZone);
    // With radius 120 and dead zone 0.15, a drag of 69 pixels reaches 0.575 and yields (0.575 -
    // 0.15) / 0.85 = 0.5 along the drag.
    return dragPixels / dragPixels.Length() * amount;
}

void HumanoidInput::OnDeactivated() {
    stickFinger_ = -1;
    vector_ = {};
    // The motor holds its last input until told otherwise, so without this zero the figure would
    // walk on.
    if (HumanoidMotor* motor = Motor()) motor->SetInput({});
}

}  // namespace bw
