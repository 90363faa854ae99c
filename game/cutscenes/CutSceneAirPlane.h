#pragma once
// The landing of the airliner intro: the plane approaches under the first camera, touches down with
// tyre smoke and a camera shake and rolls out under the second. It never hands over by itself: the
// door of CanematicCameraShots or Skip does.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {
class SceneObject;
}

namespace bw::game {

class CutSceneAirPlane final : public Behaviour {
public:
    static constexpr float kShakeSeconds = 1.4f, kRollSeconds = 2, kRollOutSeconds = 4;

    std::vector<Handle<Transform>> targets;   // entries 0 to 2
    std::vector<Handle<SceneObject>> Camera;  // the landing's two cameras
    Handle<Transform> AirPlane;
    std::vector<Handle<SceneObject>> TyreSmoke;  // entries 0 and 1
    float Speed = 4;                             // seconds of the approach
    Handle<SceneObject> CutSceneUI, characterAirplane, CutSceneCam, CutSceneCam2;

    static void Describe(FieldTable<CutSceneAirPlane>& t);

    void Skip();

protected:
    void OnActivated() override;

private:
    void TouchDown();
    void RollOut();
    void ShowSmoke(bool shown);
};

}  // namespace bw::game
