#pragma once
// Drives the HumanoidMotor on its object from the player's hands, every frame: the keys W A S D or
// the arrows, or an on-screen stick. The stick is taken by a finger that comes down inside its
// area (stickAreaMin..stickAreaMax); its drag from where it came down, over stickRadiusPixels, is
// the vector (up the screen walks ahead), with a dead zone in the middle. Keys win over the stick while any
// is held. Disabling the behaviour lets go of the stick and stands the motor still.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Vec2.h"

namespace bw {

class HumanoidMotor;

class HumanoidInput final : public Behaviour {
public:
    bool keyboardEnabled = true;
    bool stickEnabled = true;
    Vec2 stickAreaMin{0, 0};        // lower-left corner of where the stick is taken, in shares of the screen
    Vec2 stickAreaMax{0.5f, 1};     // upper-right corner, likewise (the left half by default)
    float stickRadiusPixels = 120;  // a drag this long is full input
    float deadZone = 0.15f;         // share of the radius that reads as no input

    static void Describe(FieldTable<HumanoidInput>& t);

    /// The window's size in pixels, which the stick area is a share of (1280x800 until told otherwise).
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screenPixels_; }
    /// Whether a finger coming down at `pixels` (bottom-left origin) would take the stick.
    bool StickAreaContains(Vec2 pixels) const;

    /// The vector handed to the motor this frame: x right, y ahead, at most 1 long.
    Vec2 Vector() const { return vector_; }
    /// The finger on the stick, or -1.
    int StickFinger() const { return stickFinger_; }
    /// Where the stick's finger came down, in pixels (for drawing the stick).
    Vec2 StickOrigin() const { return stickOrigin_; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Vec2 KeyboardVector() const;
    Vec2 StickVector();
    Vec2 DragVector(Vec2 dragPixels) const;
    HumanoidMotor* Motor() const;
    std::string OwnerName() const;

    Vec2 screenPixels_{1280, 800};
    Vec2 vector_{};
    Vec2 stickOrigin_{};
    int stickFinger_ = -1;
};

}  // namespace bw
