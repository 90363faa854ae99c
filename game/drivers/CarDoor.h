#pragma once
// The door of a car a driver can board. Opening plays the door sound and, after animStartDelay,
// swings the door part about its local vertical axis towards doorOpenAngle over animTime; closing
// plays the closing sound and swings it back over 1.5 s. carGetInTrans is the point beside the door
// the driver walks to by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class CarDoor final : public Behaviour {
public:
    static constexpr float kCloseSeconds = 1.5f;

    float doorOpenAngle = 45;         // degrees: the end value of the opening swing
    float doorCloseAngle = 0;         // degrees; the closing swing always ends at the rest angle
    Handle<Transform> doorTransform;  // the door part that turns
    float animTime = 2;               // seconds of the opening swing
    float animStartDelay = 1.4f;      // seconds between OpenDoor and the start of the swing
    bool doorOpend = false;           // working: OpenDoor was called more recently than CloseDoor
    Handle<Transform> carGetInTrans;  // where the driver walks to by itself

    static void Describe(FieldTable<CarDoor>& t);

    void OpenDoor();
    void CloseDoor();

private:
    /// The tweened number starts from the y term of the door's local rotation (0 for a door at rest).
    float StartingValue() const;
    /// Sets the door from the terms of its current local rotation, the y term moved by `yDegrees`.
    void TurnBy(float yDegrees);
};

}  // namespace bw::game
