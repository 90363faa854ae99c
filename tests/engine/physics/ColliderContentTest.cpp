/*
 * Gives colliders content they cannot use and checks that the log names the object and the fault,
 * and that the world still steps. A ray straight down through the origin then tells whether a
 * fallback shape stands in or the collider is absent. The last test puts a mesh below a moving
 * body and shows it following its object without joining the body.
 */
#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

struct BadShapeCase {
    const char* name;
    std::function<void(SceneObject&)> add;
    // Part of the expected message, which must name the offending value where there is one.
    const char* logged;
    bool stillHit;  // a fallback shape stands in, or the collider takes no part
};

class BadShape : public PhysicsTest, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShape, IsLoggedWithItsObjectAndFallsBackWithoutACrash) {
    // Capturing starts before the collider is added, so a message counts whether the setter or the
    // step logs it.
    LogCapture log;
    SceneObject& rock = Object("Rock", Vec3::Zero());
    GetParam().add(rock);
    Step();
    EXPECT_TRUE(log.Contains(std::string("on 'Rock'")));
    EXPECT_TRUE(log.Contains(GetParam().logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -1, 0}, 20).has_value(), GetParam().stillHit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadShape,
    ::testing::Values(
        BadShapeCase{"MeshIndexOutOfRange",
                     [](SceneObject& o) {
                         // Only 0 to 2 are valid here; the 7 stands at position 2 of the list.
                         o.Add<MeshCollider>().SetTriangles({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 7});
                     },
                     "index 2 is 7, but there are 3 vertices", false},
        BadShapeCase{"MeshIndicesNotInThrees",
                     [](SceneObject& o) {
                         o.Add<MeshCollider>().SetTriangles({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1});
                     },
                     "indices must come in threes", false},
        BadShapeCase{"HullOfTooFewPoints",
                     [](SceneObject& o) {
                         o.Add<ConvexHullCollider>().SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
                     },
                     "a hull needs at least 4 points", false},
        BadShapeCase{"BoxOfNegativeSize",
                     [](SceneObject& o) {
                         // Only y is bad, and the message must say so. The ray still hits, so a
                         // usable box replaces it.
                         o.Add<BoxCollider>().SetSizeMetres({1, -1, 1});
                     },
                     "size y is -1", true},
        BadShapeCase{"LayerOutOfRange", [](SceneObject& o) { o.Add<BoxCollider>().SetLayer(40); },
                     "layer 40 is not 0..31", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MeshUnderABodyStaysStaticAndFollowsItsObject) {
    world.SetGravity(Vec3::Zero());
    SceneObject& platform = Object("Platform", Vec3::Zero());
    RigidBody& body = Body(platform);
    LogCapture log;
    SceneObject& deck = Object("Deck", Vec3::Zero(), "Untagged", &platform);
    // Wound 0, 2, 1 so that the face normal points up, toward the rays.
    deck.Add<MeshCollider>().SetTriangles({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 2, 1});
    body.SetVelocityMetresPerSecond({5, 0, 0});
    Step(10);  // the platform moves 1 m

    EXPECT_TRUE(log.Contains("MeshCollider on 'Deck' stays static"));
    EXPECT_EQ(deck.Get<MeshCollider>()->AttachedBody(), nullptr);
    // After the 1 m move the triangle spans x 0.5 to 1.5 at z = 0, so x = 1 is hit, where it was
    // not before. At z = -0.5 it now spans 0.25 to 1.75, so x = -0.5, once covered, is missed.
    EXPECT_TRUE(world.Raycast({1, 5, 0}, {0, -1, 0}, 10).has_value());
    EXPECT_FALSE(world.Raycast({-0.5f, 5, -0.5f}, {0, -1, 0}, 10).has_value());
}

}  // namespace
}  // namespace bw::test
