#pragma once
// The stunt roll of a player car. A flip shows a second copy of the body (the stunt mesh) turning
// through two full rolls about the car's length axis while the normal body is hidden and the
// physics car flies on untouched; the chase camera pulls back and rises meanwhile. At the end the
// car is set back to its take-off attitude, so it lands level whatever it did in the air.
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/track/FlipType.h"

namespace bw {
class VehicleController;
}  // namespace bw

namespace bw::game {

class GameManager;

class CarFlip final : public Behaviour {
public:
    static constexpr float kFlipFollowDistanceMetres = 11;  // the camera's follow distance during a flip
    static constexpr float kPullBackSeconds = 2;            // how long the camera takes to get there
    static constexpr float kRollDegrees = 720;              // two full rolls per flip

    Handle<VehicleController> carController;  // this car's own controller
    Handle<Transform> target;                 // the stunt mesh, inactive except during a flip
    Handle<Transform> carOrignalMesh;         // the normal body mesh
    Handle<GameManager> gameManagerInstance;  // cached by GameManger() when left empty

    static void Describe(FieldTable<CarFlip>& t);

    /// The gameplay controller, looked up once; nullptr while there is none.
    GameManager* GameManger();

    /// Starts a double roll of `_duration` seconds; every flip type rolls the same way. With
    /// `_resetCameraFollow` the camera returns `_resetTime` seconds after the roll, over as long.
    /// Flips are not queued: one started during another runs alongside it.
    void Flip(FlipType fliptype, float _duration, bool _resetCameraFollow, float _resetTime);

private:
    Routine ForwardRoll(float duration, bool resetCameraFollow, float resetTime);
    Routine ResetCamera(float time);
    void PullCameraBack();
    void PlayFlipSound();
    void ShowStuntMesh(bool show);

    Tween pullBack_;  // the camera's move out to the flip distance
    std::mt19937 soundDraw_{std::random_device{}()};
};

}  // namespace bw::game
