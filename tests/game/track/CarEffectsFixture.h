#pragma once
// An engine without gravity or ground, so a car keeps exactly the velocity a test gives it, and the
// game's track effects copied from small template documents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RegisterRenderBehaviours.h"
#include "engine/vehicle/RegisterVehicleBehaviours.h"
#include "game/audio/AudioManager.h"
#include "game/audio/RegisterAudioManagerBehaviours.h"
#include "game/track/RegisterTrackBehaviours.h"
#include "game/track/SpeedParticles.h"

namespace bw::game::test {

// Streaks live half a second; the flame is authored showing and playing on activation, as a
// car template would leave it.
inline constexpr const char* kPlayerCar = R"({"object": {"name": "Car", "tag": "Player", "components": [
    {"type": "RigidBody", "fields": {"massKg": 1200}},
    {"type": "BoxCollider", "fields": {"size": [1.8, 0.7, 4.2], "centre": [0, 0.75, 0]}},
    {"type": "VehicleController", "fields": {"dragCoefficient": 0}},
    {"type": "SpeedParticles", "fields": {
        "speedParticles": "streaks", "nosParticles": "flame", "nossound": "sounds/carengine.wav"}}],
  "children": [
    {"id": "streaks", "name": "Streaks", "components": [
        {"type": "ParticleSystem", "fields": {"playOnActivation": false, "lifetimeSeconds": 0.5}}]},
    {"id": "flame", "name": "Flame", "components": [{"type": "ParticleSystem"}]}]}})";

class CarEffectsTest : public ::testing::Test {
protected:
    CarEffectsTest() {
        RegisterPhysicsBehaviours();
        RegisterAudioBehaviours();
        RegisterRenderBehaviours();
        RegisterVehicleBehaviours();
        RegisterAudioManagerBehaviours();
        RegisterTrackBehaviours();
        PhysicsWorld::Of(engine).SetGravity({0, 0, 0});
    }

    /// A copy of the template document `text`, created now.
    SceneObject& Spawn(const std::string& text) {
        std::string error;
        std::shared_ptr<Template> document = Template::FromText(text, "track-test.json", error);
        EXPECT_TRUE(document) << error;
        LogCapture log;
        SceneObject* copy = document ? engine.Instantiate(*document) : nullptr;
        EXPECT_TRUE(copy) << (log.Lines().empty() ? "" : log.Lines().front().text);
        return *copy;
    }
    SpeedParticles& PlayerCar() { return *Spawn(kPlayerCar).Get<SpeedParticles>(); }

    /// A sound registry with nothing but its extra source, which it returns.
    AudioSource& SoundRegistry() {
        SceneObject& registry = Spawn(R"({"object": {"name": "Registry", "components": [
            {"type": "AudioManager", "fields": {"anysoundAS": "any"}}],
          "children": [{"id": "any", "name": "Any", "components": [
            {"type": "AudioSource", "fields": {"playOnActivation": false}}]}]}})");
        return *registry.FindChild("Any")->Get<AudioSource>();
    }

    /// Holds the car at `speedKmh` along +X for `seconds` of frames (at least one).
    void DriveAt(SpeedParticles& car, float speedKmh, double seconds) {
        RigidBody& body = *car.object().Get<RigidBody>();
        const double end = engine.clock().Time() + seconds;
        do {
            body.SetVelocityMetresPerSecond({speedKmh / 3.6f, 0, 0});
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
        } while (engine.clock().Time() < end);
    }

    Engine engine;
};

}  // namespace bw::game::test
