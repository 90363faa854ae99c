#pragma once
// The shot camera of the airliner intro: four shots, each a turn and a move to one target's local
// placement; after the first, the walking figures set off and the plane's door swings open over
// 6 s, and once it is open the level starts (the end step, once).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {
class SceneObject;
}

namespace bw::game {

class CutSceneCharacterController;

class CanematicCameraShots final : public Behaviour {
public:
    static constexpr float kDoorSeconds = 6;

    std::vector<Handle<Transform>> targets;  // entries 0 to 3
    Handle<Transform> Camera;
    float Speed = 2;          // seconds of each move
    float RotationSpeed = 2;  // seconds of each turn
    bool isDoor = false, isCharacters = false;
    Handle<Transform> Door;
    std::vector<Handle<CutSceneCharacterController>> cc;
    Handle<SceneObject> CutSceneCam, characterAirplane, CutSceneUI;

    static void Describe(FieldTable<CanematicCameraShots>& t);

protected:
    void OnActivated() override;

private:
    void Shot(int shot);
    void DoorOpened();
};

}  // namespace bw::game
