/*
 * Fills a race level with computer cars and gets every car going at the start. SpawnAi makes each
 * car from its template and has SeatDriver put a driver in it, tuned by skill and by the lane that
 * LaneOffset measures. The cars and their drivers go into two parallel lists, and StartRace later
 * walks the first of them when the countdown's notification arrives. The player's car is not made
 * here: it is reached through GameManager, moved to its start and later started with the others.
 */
#include "game/race/MPLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr float kDefaultSkill = 0.5f;

// A driver's daring from its skill, the gentlest and the sharpest: how hard it takes bends and
// how late it brakes for them. Every driver keeps the route's own speeds on the straights, which
// its jumps are laid out for.
struct Daring {
    float cornerLateralAccelerationMps2, brakingDecelerationMps2;
};
constexpr Daring kGentle{5.0f, 4.5f};
constexpr Daring kSharp{8.5f, 7.5f};
// A car keeps to the side of the route it starts on, at most this far out.
constexpr float kMaxLaneOffsetMetres = 3;
// Cars watch this far ahead for another car to pass.
constexpr float kAvoidCarsMetres = 10;

float Between(float low, float high, float t) {
    return low + (high - low) * t;
}

}  // namespace

// aiControllers is left out because SpawnAi fills it at run time.
void MPLevel::Describe(FieldTable<MPLevel>& t) {
    t.Field("aiSpawnPoint", &MPLevel::aiSpawnPoint);
    t.Field("aiCars", &MPLevel::aiCars);
    t.Field("mainplayer", &MPLevel::mainplayer);
    t.Field("carsPosition", &MPLevel::carsPosition);
    t.Field("characterPosition", &MPLevel::characterPosition);
    t.Field("cameraPosition", &MPLevel::cameraPosition);
    t.Field("nevsceneIndex", &MPLevel::nevsceneIndex);
    t.Field("aiSkill", &MPLevel::aiSkill);
}

void MPLevel::SpawnAi() {
    aiControllers.clear();
    aiDrivers_.clear();
    if (aiSpawnPoint.size() < aiCars.size()) {
        Log::Error("MPLevel on '" + object().name + "': " + std::to_string(aiCars.size()) +
                   " computer cars but " + std::to_string(aiSpawnPoint.size()) +
                   " spawn points; the cars without one are not made");
    }
    // Cars and spawn points pair up by index, so the shorter list sets the limit; spare spawn
    // points are ignored without a message.
    const size_t count = std::min(aiCars.size(), aiSpawnPoint.size());
    for (size_t i = 0; i < count; ++i) {
        const Transform* spawn = aiSpawnPoint[i].Get();
        if (!aiCars[i] || !spawn) {
            Log::Error("MPLevel on '" + object().name + "': computer car " + std::to_string(i) +
                       " has no template or no spawn point");
            continue;
        }
        SceneObject* car = engine().Instantiate(*aiCars[i], spawn->Position(), spawn->Rotation());
        VehicleController* controller = car ? car->Get<VehicleController>() : nullptr;
        if (!controller) {
            Log::Error("MPLevel on '" + object().name + "': computer car " + std::to_string(i) +
                       " has no VehicleController");
            continue;
        }
        // Both lists grow together, and a skipped car adds to neither, so index n means the same
        // car in both. It need not be the index in aiCars: if car 0 has no template, car 1 lands
        // at index 0. The skill is therefore looked up by i.
        aiControllers.emplace_back(controller);
        aiDrivers_.push_back(SeatDriver(*controller, i < aiSkill.size() ? aiSkill[i] : kDefaultSkill));
    }
}

// A null result still leaves the car in aiControllers, so StartRace starts its engine even though
// nobody drives it.
AiDriver* MPLevel::SeatDriver(VehicleController& car, float skill) {
    SceneObject* route = object().FindChild(kRouteName);
    AiWaypointPath* path = route ? route->Get<AiWaypointPath>() : nullptr;
    if (!path) {
        Log::Error("MPLevel on '" + object().name + "': no route for the computer cars to follow");
        return nullptr;
    }
    AiDriver& driver = AiDriver::SeatIn(car, *path, false);
    // Skill blends linearly from kGentle to kSharp: 0.5 gives 6.75 for cornering and 6.0 for
    // braking. Clamping first keeps an authored 1.4 at the sharp figures instead of going past
    // them.
    const float t = std::clamp(skill, 0.0f, 1.0f);
    driver.cornerLateralAccelerationMps2 =
        Between(kGentle.cornerLateralAccelerationMps2, kSharp.cornerLateralAccelerationMps2, t);
    driver.brakingDecelerationMps2 =
        Between(kGentle.brakingDecelerationMps2, kSharp.brakingDecelerationMps2, t);
    driver.recover = true;
    driver.avoidCarsMetres = kAvoidCarsMetres;
    driver.laneOffsetMetres = LaneOffset(*path, car.transform().Position());
    return &driver;
}

float MPLevel::LaneOffset(const AiWaypointPath& path, Vec3 start) {
    // How far right of the route's first stretch the car stands.
    std::vector<Vec3> points;
    path.CollectPositions(points);
    if (points.size() < 2) return 0;
    // Height is dropped so that a sloping first stretch does not shorten the sideways measure. Two
    // points less than a millimetre apart on the ground give no direction, and dividing by that
    // length would blow up, so the car gets the centre line.
    Vec3 along = points[1] - points[0];
    along.y = 0;
    if (along.Length() < 1e-3f) return 0;
    along = along * (1 / along.Length());
    // The direction turned a quarter turn on the ground. For a route heading along +z this is +x,
    // so a car at x = -2 from the first point gets -2 (left), and one at x = 5 is held to 3.
    const Vec3 right{along.z, 0, -along.x};
    const float offset = Dot(start - points[0], right);
    return std::clamp(offset, -kMaxLaneOffsetMetres, kMaxLaneOffsetMetres);
}

void MPLevel::SetPositionOfMainPlayer() {
    GameManager* game = GameManager::instance.Get();
    VehicleController* car = game ? game->carControl.Get() : nullptr;
    if (!car || !mainplayer) {
        Log::Error("MPLevel: no current car or no start position for it");
        return;
    }
    const Vec3 start = mainplayer->Position();
    if (RigidBody* body = car->Body()) {
        body->SetPose(start, car->transform().Rotation());
        // Clearing both velocities makes the car stand still at the start instead of carrying on
        // with the motion it had before the move.
        body->SetVelocityMetresPerSecond({});
        body->SetAngularVelocityRadiansPerSecond({});
    } else {
        car->transform().SetPosition(start);
    }
}

void MPLevel::StartRace() {
    GameManager* game = GameManager::instance.Get();
    if (game && game->gameplayPanelObj) game->gameplayPanelObj->SetActive(true);
    if (game && game->carControl) game->carControl->StartEngineAtOnce();
    // Handles may have gone empty since spawning, so each is checked; one lost car does not hold
    // up the rest.
    for (const Handle<VehicleController>& ai : aiControllers) {
        if (!ai) continue;
        ai->SetEnabled(true);
        ai->StartEngineAtOnce();
    }
    Log::Info("race should start now");
}

}  // namespace bw::game
