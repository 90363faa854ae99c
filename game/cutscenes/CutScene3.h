#pragma once
// The cargo-plane intro: the plane flies in along two points while camera one moves through four
// shots and the plane's door opens; then two cars, their lights on, are set free from the plane and
// drive along three points each under camera two, and the level starts (Skip). The skip button runs
// Skip too; the hand-over happens once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace bw {
class SceneObject;
}

namespace bw::game {

class CutScene3 final : public Behaviour {
public:
    static constexpr float kUnloadSeconds = 2, kRollSeconds = 1, kDriveAwaySeconds = 3,
                           kPlaneLeavesSeconds = 50;

    Handle<Transform> AeroplaneCameraOne;
    std::vector<Handle<Transform>> CameraOnetarget;  // entries 0 to 3
    float CameraSpeed = 2;                           // seconds of each shot of camera one
    Handle<Transform> AeroPlane;
    std::vector<Handle<Transform>> AeroPlanetarget;  // entries 0 to 2
    float AeroPlaneSpeed = 3;                        // seconds of each of the plane's first two legs
    Handle<Transform> AeroPlaneDoor, CutSceneCam2;
    Handle<Transform> car1, car2;
    std::vector<Handle<Transform>> car1target, car2target;  // entries 0 to 2
    Handle<SceneObject> Car1Lights, Car2Lights, CarTyre;
    std::vector<Handle<SceneObject>> carsmoke;  // entries 0 and 1
    Handle<SceneObject> CutSceneUI;

    static void Describe(FieldTable<CutScene3>& t);

    void Skip();

protected:
    void OnActivated() override;

private:
    void CameraShot(int shot);
    void PlaneLeg(int leg);
    void Unload();
    void DriveCars(int point, float seconds, void (CutScene3::*then)());
    void RollOn();
    void DriveAway();
    Routine StartEngines();
};

}  // namespace bw::game
