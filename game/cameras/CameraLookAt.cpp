/*
 * Runs the tour as a chain of tweens: Move starts one towards the current way-point, its end calls
 * Arrive, and Arrive picks the next index and calls Move again. Facing the car is separate, done
 * each frame, so it goes on even when the tour never starts or has ended.
 */
#include "game/cameras/CameraLookAt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicle/CarCamera.h"
#include "game/cameras/CurrentCar.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CameraLookAt::OnFirstFrame() {
    if (Transform* car = CurrentCarTransform("CameraLookAt on '" + object().name + "'")) target = car;
    // Switched off before the way-points are checked, so the chase camera stays off even if no
    // tour starts.
    if (const GameManager* game = GameManager::instance.Get(); game && game->carCamera)
        game->carCamera->object().SetActive(false);
    if (CanTour()) Move();
}

bool CameraLookAt::CanTour() const {
    const bool enough = cameraWayPoints.size() >= 2;
    // all_of is true for an empty list; the size check covers that, and also makes the starting
    // index 1 valid.
    const bool allSet = std::all_of(cameraWayPoints.begin(), cameraWayPoints.end(),
                                    [](const Handle<Transform>& point) { return bool(point); });
    if (enough && allSet) return true;
    Log::Warning("CameraLookAt on '" + object().name +
                 "': the tour needs at least two way-points, none of them empty; the camera stays");
    return false;
}

void CameraLookAt::Move() {
    const Transform* point = cameraWayPoints[size_t(currentWaypoint)].Get();
    if (!point) {  // destroyed since the tour started
        Log::Warning("CameraLookAt on '" + object().name + "': way-point " + std::to_string(currentWaypoint) +
                     " is gone; the tour ends");
        return;
    }
    // The callback captures this, so the tween is kept in move_ for OnDestroyed to stop.
    move_ = Tweens::MoveTo(transform(), point->Position(), moveTime).WithEase(Ease::Linear).OnDone([this] {
        Arrive();
    });
}

void CameraLookAt::Arrive() {
    // Three way-points are visited as 1, 2, 0, 1 and so on.
    currentWaypoint = currentWaypoint + 1 < int(cameraWayPoints.size()) ? currentWaypoint + 1 : 0;
    Move();
}

void CameraLookAt::OnFrame() {
    if (target) transform().LookAt(target->Position());
}

}  // namespace bw::game
