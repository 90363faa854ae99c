#pragma once
// A fresh engine with its physics world, helpers that build bodies and colliders, and a recorder
// behaviour that writes every trigger and collision report it hears to a journal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"

namespace bw::test {

struct Heard {
    long step;             // the engine frame; the fixture runs one physics step per frame
    std::string receiver;  // the recorder's label
    std::string what;      // "Entered", "Staying", "Left"
    std::string other;     // "Object/Tag"; "(gone)/Tag" once the other object is destroyed
    CollisionContact contact;
};

struct Journal {
    static std::vector<Heard>& Entries() {
        static std::vector<Heard> entries;
        return entries;
    }
    /// "16 Entered Car/Player; 17-45 Staying Car/Player; 46 Left Car/Player": one Staying run per
    /// stretch of consecutive steps, so a second report in one step shows as a break in the run.
    static std::string Summary(const std::string& receiver);
};

class ContactRecorder : public Behaviour, public TriggerListener, public CollisionListener {
public:
    std::string label;  // defaults to the object's name

protected:
    void OnTriggerEntered(const TriggerContact& c) override { Record("Entered", c.other, {}); }
    void OnTriggerStaying(const TriggerContact& c) override { Record("Staying", c.other, {}); }
    void OnTriggerLeft(const TriggerContact& c) override { Record("Left", c.other, {}); }
    void OnCollisionEntered(const CollisionContact& c) override { Record("Entered", c.other, c); }
    void OnCollisionStaying(const CollisionContact& c) override { Record("Staying", c.other, c); }
    void OnCollisionLeft(const CollisionContact& c) override { Record("Left", c.other, c); }

private:
    void Record(const char* what, const ContactOther& other, const CollisionContact& contact);
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest();

    /// One physics step per frame.
    void Step(int steps = 1) { engine.RunFrames(steps, engine.clock().FixedStepSeconds()); }
    void RunSeconds(float seconds) { Step(int(std::lround(seconds / engine.clock().FixedStepSeconds()))); }

    SceneObject& Object(const char* name, Vec3 position, const char* tag = "Untagged",
                        SceneObject* parent = nullptr);
    /// A static box whose top face lies at y = 0, 40 m across.
    SceneObject& Ground();
    BoxCollider& Box(SceneObject& o, Vec3 size = Vec3::One(), bool trigger = false);
    RigidBody& Body(SceneObject& o, BodyMotion motion = BodyMotion::Dynamic);
    ContactRecorder& Recorder(SceneObject& o, std::string label = {});

    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Of(engine);
};

}  // namespace bw::test
