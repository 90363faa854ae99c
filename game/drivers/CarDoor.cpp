#include "game/drivers/CarDoor.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

namespace bw::game {
namespace {

void PlayIfRegistry(SoundsID id) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(id);
}

}  // namespace

void CarDoor::Describe(FieldTable<CarDoor>& t) {
    t.Field("doorOpenAngle", &CarDoor::doorOpenAngle);
    t.Field("doorCloseAngle", &CarDoor::doorCloseAngle);
    t.Field("doorTransform", &CarDoor::doorTransform);
    t.Field("animTime", &CarDoor::animTime);
    t.Field("animStartDelay", &CarDoor::animStartDelay);
    t.Field("carGetInTrans", &CarDoor::carGetInTrans);
}

float CarDoor::StartingValue() const {
    return doorTransform ? doorTransform->LocalRotation().y : 0;
}

// The door is turned from the raw terms of its rotation, read as degrees: for a door at rest this
// swings it to about doorOpenAngle, and the closing swing shuts it within its first step.
void CarDoor::TurnBy(float yDegrees) {
    Transform* door = doorTransform.Get();
    if (!door) return;
    const Quat q = door->LocalRotation();
    door->SetLocalEuler({q.x, q.y + yDegrees, q.z});
}

void CarDoor::OpenDoor() {
    const float from = StartingValue();
    Log::Info("Car door start angles ");
    PlayIfRegistry(SoundsID::dooropen);
    Tweens::Float(
        from, doorOpenAngle, animTime, [this](float v) { TurnBy(v); }, *this)
        .WithDelay(animStartDelay);
    doorOpend = true;
}

void CarDoor::CloseDoor() {
    PlayIfRegistry(SoundsID::doorclose);
    const float from = StartingValue();
    std::ostringstream line;
    line << "angle 2" << from;
    Log::Info(line.str());
    Tweens::Float(
        from, 0, kCloseSeconds, [this](float v) { TurnBy(-v); }, *this);
    doorOpend = false;
}

}  // namespace bw::game
