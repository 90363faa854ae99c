#pragma once
// The car-effects engine (no gravity, no ground, so a car keeps the velocity a volume gives it) with
// what the level volumes reach: a gameplay controller holding only its screen parts, a sound
// registry with the volumes' sounds, cars with their steering assist authored off, and trigger boxes
// made from one behaviour's JSON.
#include <map>
#include <string>

#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/GameManager.h"
#include "tests/game/track/CarEffectsFixture.h"

namespace bw::game::test {

class TrackTest : public CarEffectsTest {
protected:
    TrackTest() {
        RegisterEngineBehaviours();
        RegisterGameBehaviours();
    }
    // The engine goes without callbacks, so its controller never detaches from the static notification.
    ~TrackTest() override { GameManager::OnLevelComplete.DetachAll(); }

    static std::string Json(Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
    }

    /// A controller whose first frame has run: it found no level or cars to make and set level
    /// gravity, which is taken off again.
    GameManager& Controller() {
        Spawn(R"({"object": {"name": "GameManager", "components": [{"type": "GameManager", "fields": {
            "skipCharSelection": true, "gameplayPanelObj": "screen", "wrongDirectionObj": "wrongWay",
            "coinsCollectedText": "coins", "flashImage": "flash", "seaImageAnimator": "seaOverlay"}}],
          "children": [
            {"id": "screen", "name": "DrivingScreen"},
            {"id": "wrongWay", "name": "WrongWay", "active": false, "components": [{"type": "UiText"}]},
            {"id": "coins", "name": "Coins", "components": [{"type": "UiText"}]},
            {"id": "flash", "name": "Flash", "components": [{"type": "UiImage"}, {"type": "FlashImage"}]},
            {"id": "seaOverlay", "name": "SeaOverlay", "components": [{"type": "Animator"}]}]}})");
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        PhysicsWorld::Of(engine).SetGravity({0, 0, 0});
        return *GameManager::instance;
    }

    /// A car tagged `tag` on a parking spot of its own, far from every volume and every other car,
    /// facing +Z, its engine off and its assist disabled.
    VehicleController& Car(const std::string& tag) {
        const Vec3 spot = kAway + Vec3{12.0f * float(parking_.size()), 0, 0};
        VehicleController& car = *Spawn(R"({"object": {"name": ")" + tag + R"( car", "tag": ")" + tag +
                                        R"(", "position": )" + Json(spot) + R"(, "components": [
            {"type": "RigidBody", "fields": {"massKg": 1200}},
            {"type": "BoxCollider", "fields": {"size": [1.8, 0.7, 4.2], "centre": [0, 0.75, 0]}},
            {"type": "VehicleController", "fields": {"dragCoefficient": 0}},
            {"type": "CarAutoSteeringAngle", "enabled": false}]}})")
                                      .Get<VehicleController>();
        parking_[&car] = spot;
        return car;
    }

    /// A controller and a "Player" car it drives.
    VehicleController& CurrentCar() {
        GameManager& game = Controller();
        VehicleController& car = Car("Player");
        game.MakeCurrent(&car);
        return car;
    }

    /// A trigger box of `size` at `position` with the behaviours `components` (JSON, comma-separated)
    /// and the children `children`.
    SceneObject& Volume(const std::string& components, Vec3 position = {}, const std::string& children = "",
                        Vec3 size = {4, 4, 4}) {
        return Spawn(R"({"object": {"name": "Volume", "position": )" + Json(position) + R"(, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": )" +
                     Json(size) + "}}, " + components + "], \"children\": [" + children + "]}}");
    }

    /// Puts the car inside the volume and runs the physics step that reports its entry.
    void Enter(VehicleController& car, const SceneObject& volume) {
        MoveAndStep(car, volume.transform().Position());
    }
    /// Puts the car back on its parking spot and runs the physics step that reports it left.
    void Leave(VehicleController& car) { MoveAndStep(car, parking_.at(&car)); }

    /// A sound registry whose entries CheckPoint, wintrigger and flash each play through their own
    /// source; returns the registry's object, whose children are named after the entries.
    SceneObject& VolumeSounds() {
        std::string sounds, sources;
        for (const char* name : {"CheckPoint", "wintrigger", "flash"}) {
            if (!sounds.empty()) sounds += ", ", sources += ", ";
            sounds += R"({"audioname": ")" + std::string(name) + R"(", "source": ")" + name +
                      R"(", "clip": "sounds/CheckPoint.wav"})";
            sources +=
                R"({"id": ")" + std::string(name) + R"(", "name": ")" + name +
                R"(", "components": [{"type": "AudioSource", "fields": {"playOnActivation": false}}]})";
        }
        return Spawn(
            R"({"object": {"name": "Registry", "components": [{"type": "AudioManager", "fields": {"sounds": [)" +
            sounds + "]}}], \"children\": [" + sources + "]}}");
    }
    static bool Playing(SceneObject& registry, const char* entry) {
        return registry.FindChild(entry)->Get<AudioSource>()->IsPlaying();
    }

private:
    static constexpr Vec3 kAway{0, 0, -200};

    void MoveAndStep(VehicleController& car, Vec3 position) {
        RigidBody& body = *car.Body();
        body.SetPose(position, body.object().transform().Rotation());
        engine.RunFrame(Clock::kDefaultFixedStepSeconds);
    }

    std::map<const VehicleController*, Vec3> parking_;
};

}  // namespace bw::game::test
