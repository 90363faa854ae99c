#pragma once
// On every race level: makes the level's computer cars at its spawn points when the level starts,
// and holds where the gameplay controller puts the player's car, the driver figures, the car group
// and the selection camera. The race starts when the countdown raises onRaceStart: the driving
// screen shows and every engine starts at the same moment.
//
// Each computer car gets a driver along the level's route, keeping to the side of it that the car
// starts on; aiSkill (0 gentle .. 1 sharp, one per car) sets how fast it dares to go, so a level
// mixes cars the player beats with ones that push.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Transform.h"

namespace bw {
class AiDriver;
class AiWaypointPath;
class Template;
class VehicleController;
}  // namespace bw

namespace bw::game {

class MPLevel final : public Behaviour {
public:
    /// The level's child whose AiWaypointPath the computer cars follow.
    static constexpr const char* kRouteName = "Route";

    std::vector<Handle<Transform>> aiSpawnPoint;  // one per computer car, in the same order
    std::vector<std::shared_ptr<Template>> aiCars;
    Handle<Transform> mainplayer;  // the player's start
    Handle<Transform> carsPosition, characterPosition, cameraPosition;
    std::vector<Handle<VehicleController>> aiControllers;  // working: the computer cars made
    int nevsceneIndex = 0;                                 // read by nothing
    std::vector<float> aiSkill;                            // per computer car, 0..1; missing: 0.5

    /// Raised when the countdown ends.
    static inline Notification<> onRaceStart;

    ~MPLevel() override { onRaceStart.Detach(this, &MPLevel::StartRace); }

    static void Describe(FieldTable<MPLevel>& t);

    void SpawnAi();
    /// Moves the player's current car to mainplayer, position only.
    void SetPositionOfMainPlayer();
    void StartRace();

    /// The driver seated in each computer car, in aiControllers' order (null where none could be).
    const std::vector<AiDriver*>& AiDrivers() const { return aiDrivers_; }

protected:
    void OnActivated() override { onRaceStart.Attach(this, &MPLevel::StartRace); }
    void OnDeactivated() override { onRaceStart.Detach(this, &MPLevel::StartRace); }
    void OnFirstFrame() override { SpawnAi(); }

private:
    AiDriver* SeatDriver(VehicleController& car, float skill);
    static float LaneOffset(const AiWaypointPath& path, Vec3 start);

    std::vector<AiDriver*> aiDrivers_;
};

}  // namespace bw::game
