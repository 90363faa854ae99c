/*
 * Checks rotations, conversion between world and local space, reparenting and searches through the
 * object tree. Positions are chosen so that the expected numbers can be worked out by hand.
 * Vectors are compared with a tolerance because they pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace bw::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Transform, EulerDegreesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 200, 300}, {350, 45, 90}};
    for (Vec3 euler : cases) {
        Quat q = Quat::FromEuler(euler);
        // Compare rotations, not angle triples (several triples name one rotation).
        EXPECT_LT(Angle(Quat::FromEuler(q.ToEuler()), q), 0.01f)
            << euler.x << " " << euler.y << " " << euler.z;
    }
    ExpectNear(Quat::FromEuler(0, 90, 0) * Vec3::Forward(), Vec3::Right());  // yaw turns forward to the right
    ExpectNear(Quat::FromEuler(90, 0, 0) * Vec3::Forward(), -Vec3::Up());    // pitch down
}

TEST(Transform, WorldAndLocalThroughAParentChain) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEuler({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = engine.CreateObject("C", &parent);
    child.transform().SetLocalPosition({0, 0, 1});

    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0)
    // and moved by 10 to (12, 0, 0).
    ExpectNear(child.transform().Position(), {12, 0, 0});
    ExpectNear(child.transform().Forward(), Vec3::Right());
    // The same path backwards: subtract the position, undo the turn, divide by the scale. The
    // direction below is only turned back.
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent.transform().InverseTransformDirection(Vec3::Right()), Vec3::Forward());

    child.transform().SetPosition({10, 4, 0});
    // World (10, 4, 0) lies 4 above the parent; the yaw leaves that axis alone and the scale of 2
    // halves it to 2.
    ExpectNear(child.transform().LocalPosition(), {0, 2, 0});
}

TEST(Transform, ReparentKeepsWorldPlacementOrLocalOnRequest) {
    Engine engine;
    SceneObject& a = engine.CreateObject("A");
    a.transform().SetPosition({5, 0, 0});
    SceneObject& b = engine.CreateObject("B");
    b.transform().SetPosition({1, 1, 1});

    b.SetParent(&a);
    ExpectNear(b.transform().Position(), {1, 1, 1});
    // Keeping the world position under a parent at x = 5 gives 1 - 5 = -4 for the local x.
    ExpectNear(b.transform().LocalPosition(), {-4, 1, 1});
    // With false the local values are kept instead, so the old local position becomes the world
    // position and the object jumps.
    b.Detach(false);
    ExpectNear(b.transform().Position(), {-4, 1, 1});

    b.SetParent(&a);
    // b is already under a, so a would become its own ancestor. The call changes nothing and a
    // stays a root.
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST(Transform, LookAtFacesTheTarget) {
    Engine engine;
    Transform& t = engine.CreateObject("Eye").transform();
    t.SetPosition({0, 0, 0});
    t.LookAt({3, 0, 3});
    ExpectNear(t.Forward(), Vec3{1, 0, 1}.Normalized());
    ExpectNear(t.Up(), Vec3::Up());
    // The view direction is parallel to the up axis here, so that axis alone cannot settle the
    // turn about the line of sight.
    t.LookAt({0, 5, 0});  // straight up: still a valid rotation
    ExpectNear(t.Forward(), Vec3::Up());
}

TEST(SceneObject, FindsBehavioursOnItselfChildrenAndParents) {
    struct Marker : Behaviour {};
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& mid = engine.CreateObject("Mid", &root);
    SceneObject& leaf = engine.CreateObject("Leaf", &mid);
    Marker& m = mid.Add<Marker>();
    EXPECT_EQ(root.GetInChildren<Marker>(), &m);
    EXPECT_EQ(leaf.GetInParent<Marker>(), &m);
    // Get looks at the object alone, while the two searches above walk down and up the tree.
    EXPECT_EQ(root.Get<Marker>(), nullptr);
    EXPECT_EQ(root.FindChild("Mid/Leaf"), &leaf);
    mid.SetActive(false);
    // The downward search skips inactive objects unless told otherwise by the argument in the next
    // check.
    EXPECT_EQ(root.GetInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetInChildren<Marker>(true), &m);
}

}  // namespace
}  // namespace bw::test
