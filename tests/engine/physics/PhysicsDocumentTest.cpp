/*
 * Builds a small yard from a JSON document and checks that its physics fields reach the live
 * components. The text becomes a template, the template a tree of objects, and two simulated
 * seconds let the crate drop onto the mesh. Getters then confirm some of the fields, and downward
 * rays confirm that the shapes stand where the document puts them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

// Every physics behaviour with its fields, as a level or car template names them.
constexpr const char* kYard = R"({"object": {"name": "Yard", "children": [
  {"name": "Ground", "components": [{"type": "MeshCollider", "fields": {
     "vertices": [[-20, 0, -20], [20, 0, -20], [20, 0, 20], [-20, 0, 20]], "indices": [0, 2, 1, 0, 3, 2]}}]},
  {"name": "Post", "position": [4, 0, 0], "components": [{"type": "CapsuleCollider", "fields": {
     "radius": 0.25, "height": 3, "axis": "Y", "centre": [0, 1.5, 0], "layer": 4}}]},
  {"name": "Rock", "position": [-4, 0, 0], "components": [{"type": "ConvexHullCollider", "fields": {
     "points": [[-1, 0, -1], [1, 0, -1], [0, 0, 1], [0, 2, 0]]}}]},
  {"name": "Crate", "tag": "Cargo", "position": [0, 3, 0], "components": [
     {"type": "RigidBody", "fields": {"massKg": 20, "motion": "Dynamic", "neverSleeps": true,
        "linearDamping": 0.1, "angularDamping": 0.2, "centreOfMass": [0, -0.1, 0]}},
     {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "centre": [0, 0, 0], "isTrigger": false, "layer": 2}}],
   "children": [{"name": "Sensor", "components": [{"type": "SphereCollider", "fields": {
     "radius": 2, "isTrigger": true}}]}]}
]}})";

TEST_F(PhysicsTest, DocumentsNameEveryPhysicsBehaviourAndFillItsFields) {
    // Comes before the document is read and instantiated, so that type names such as
    // "MeshCollider" are known by then.
    RegisterPhysicsBehaviours();
    std::string error;
    std::shared_ptr<Template> yard = Template::FromText(kYard, "yard.json", error);
    ASSERT_TRUE(yard) << error;
    // Catches what Instantiate logs, so that a failure below can show its first message.
    LogCapture log;
    SceneObject* copy = engine.Instantiate(*yard);
    ASSERT_TRUE(copy) << (log.Lines().empty() ? "" : log.Lines().front().text);

    // The crate's bottom starts 2.5 m up and needs about 0.7 s to land; the rest is time to
    // settle.
    RunSeconds(2);

    SceneObject& crate = *copy->FindChild("Crate");
    RigidBody& body = *crate.Get<RigidBody>();
    EXPECT_EQ(body.MassKg(), 20);
    EXPECT_TRUE(body.NeverSleeps());
    EXPECT_FLOAT_EQ(body.AngularDamping(), 0.2f);
    EXPECT_EQ(crate.Get<BoxCollider>()->Layer(), 2);
    // The centre of a crate 1 m high rests at half its height.
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.02f) << "landed on the mesh";
    auto* sensor = copy->FindChild("Crate/Sensor")->Get<SphereCollider>();
    EXPECT_TRUE(sensor->IsTrigger());
    // The sensor's own object has no RigidBody, so its collider must have attached itself to the
    // one on its parent.
    EXPECT_EQ(sensor->AttachedBody(), &body);

    // Triggers are ignored by default because the sensor, a sphere of radius 2 around the crate,
    // would otherwise stop the ray meant for the crate.
    auto hitName = [this](Vec3 from, RayFilter filter = {.ignoreTriggers = true}) {
        auto hit = world.Raycast(from, {0, -1, 0}, 20, filter);
        return hit ? hit->object->name : std::string("nothing");
    };
    EXPECT_EQ(hitName({10, 10, 10}), "Ground");
    EXPECT_EQ(hitName({4, 10, 0}), "Post");
    // Clearing bit 4 hides the post, so the same ray goes on to the ground. The given filter
    // replaces the default whole, which is why ignoreTriggers is repeated.
    EXPECT_EQ(hitName({4, 10, 0}, {.layerMask = ~(1u << 4), .ignoreTriggers = true}), "Ground");
    EXPECT_EQ(hitName({-4, 10, 0}), "Rock");
    EXPECT_EQ(hitName({0, 10, 0}), "Crate");
}

}  // namespace
}  // namespace bw::test
