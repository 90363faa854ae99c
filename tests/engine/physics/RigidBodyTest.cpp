/*
 * Drops, pushes, teleports and wakes rigid bodies, then compares poses, velocities and sleep
 * states with values worked out by hand. The tests share one pattern: build objects through the
 * fixture's helpers, advance the world a fixed 1/50 s step per frame, then read back the object's
 * transform or the body. State passes both ways: a dynamic body writes its object's pose, while a
 * kinematic body follows its object. Tests that need exact motion switch gravity off before the
 * first step; the others rely on the default pull of 9.81 m/s² downwards.
 */
#include <functional>
#include <numbers>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

constexpr float kRestToleranceMetres = 0.02f;
constexpr float kLandingSlideMetres = 0.05f;  // a hull landing on two triangles' shared edge slides a little

// ---- landing: every shape, scale and offset rests where its geometry says ----------------------

struct RestCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // nothing but letters and digits.
    const char* name;
    // Runs after the faller has its body, so each case also covers a collider joining a body that
    // already exists.
    std::function<void(SceneObject& faller)> shape;
    bool meshGround;
    float restingY;  // of the falling object's origin
};

// Joins the physics fixture to the table, so the test body can use both the builders and
// GetParam().
class RestingHeight : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeight, FallingBodyComesToRestOnTheGround) {
    if (GetParam().meshGround) {
        // Two triangles make a 40 m square at y = 0, both wound so that their normals point up.
        // Their shared diagonal runs through the origin, right under the faller, which is why a
        // landing there may slide.
        SceneObject& ground = Object("Ground", Vec3::Zero());
        ground.Add<MeshCollider>().SetTriangles({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                                                {0, 2, 1, 0, 3, 2});
    } else {
        Ground();
    }
    SceneObject& faller = Object("Faller", {0, 3, 0});
    RigidBody& body = Body(faller);
    GetParam().shape(faller);

    // Falling the 2.5 m from y = 3 to a rest at 0.5 takes about 0.7 s; the remaining time lets the
    // bounce and sliding die out.
    RunSeconds(3);

    EXPECT_NEAR(faller.transform().Position().y, GetParam().restingY, kRestToleranceMetres);
    EXPECT_NEAR(faller.transform().Position().x, 0, kLandingSlideMetres);
    EXPECT_NEAR(faller.transform().Position().z, 0, kLandingSlideMetres);
    // The height alone could match in passing; a near-zero speed shows that the body has really
    // settled.
    EXPECT_LT(body.VelocityMetresPerSecond().Length(), 0.05f);
}

// Each restingY is the distance from the object's origin down to the lowest point of its shape:
// 0.5 for a 1 m box, the radius for a ball or a lying capsule.
INSTANTIATE_TEST_SUITE_P(
    Table, RestingHeight,
    ::testing::Values(RestCase{"BoxOnBox", [](SceneObject& o) { o.Add<BoxCollider>(); }, false, 0.5f},
                      RestCase{"BoxOnTriangleMesh", [](SceneObject& o) { o.Add<BoxCollider>(); }, true, 0.5f},
                      RestCase{"SphereScaledByItsObject",
                               [](SceneObject& o) {
                                   // The scale doubles the sphere's radius from 0.5 to 1, so its
                                   // centre rests at 1.
                                   o.transform().SetLocalScale({2, 2, 2});
                                   o.Add<SphereCollider>();
                               },
                               false, 1.0f},
                      RestCase{
                          "CapsuleLyingAlongX",
                          [](SceneObject& o) { o.Add<CapsuleCollider>().SetShape(0.25f, 2, CapsuleAxis::X); },
                          false, 0.25f},
                      RestCase{"HullOfACube",
                               [](SceneObject& o) {
                                   // The eight corners of a 1 m cube, so the hull must rest
                                   // exactly as the box does.
                                   std::vector<Vec3> corners;
                                   for (float x : {-0.5f, 0.5f})
                                       for (float y : {-0.5f, 0.5f})
                                           for (float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
                                   o.Add<ConvexHullCollider>().SetPoints(corners);
                               },
                               true, 0.5f},
                      RestCase{"BoxWithCentreOffset",
                               [](SceneObject& o) {
                                   // Lifting the box by half its height puts its underside at the
                                   // object's origin, which therefore ends level with the ground.
                                   o.Add<BoxCollider>().SetCentre({0, 0.5f, 0});
                               },
                               false, 0.0f},
                      RestCase{"ColliderOnAChildJoinsTheBody",
                               [](SceneObject& o) {
                                   // The faller has no collider of its own. The child's box spans
                                   // 0.5 to 1.5 above the faller's origin, so that origin ends 0.5
                                   // below the ground.
                                   SceneObject& hull = o.engine().CreateObject("Hull", &o);
                                   hull.transform().SetLocalPosition({0, 1, 0});
                                   hull.Add<BoxCollider>();
                               },
                               false, -0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- sync between bodies and their objects -------------------------------------------------------

TEST_F(PhysicsTest, DynamicBodyWritesItsObjectsPoseAndChildrenFollow) {
    world.SetGravity(Vec3::Zero());
    SceneObject& car = Object("Car", Vec3::Zero());
    SceneObject& seat = Object("Seat", {0, 1, 0}, "Untagged", &car);
    Box(car);
    RigidBody& body = Body(car);
    // With damping the body would slow down and miss the exact 2 m and 90 degrees expected after
    // one second.
    body.SetDamping(0, 0);
    body.SetVelocityMetresPerSecond({2, 0, 0});
    body.SetAngularVelocityRadiansPerSecond(
        {0, std::numbers::pi_v<float> / 2, 0});  // a quarter turn per second

    RunSeconds(1);

    EXPECT_NEAR(car.transform().Position().x, 2, 1e-3f);
    EXPECT_NEAR(car.transform().Euler().y, 90, 0.5f);
    // The seat sits on the axis of the turn, so the rotation leaves it in place and it just shares
    // the car's 2 m of travel.
    EXPECT_NEAR(seat.transform().Position().x, 2, 1e-3f);
    EXPECT_NEAR(seat.transform().Position().y, 1, 1e-3f);
}

TEST_F(PhysicsTest, GameCodeMovingADynamicBodysObjectTeleportsItAndKeepsItsVelocity) {
    world.SetGravity(Vec3::Zero());
    SceneObject& crate = Object("Crate", Vec3::Zero());
    Box(crate);
    RigidBody& body = Body(crate);
    body.SetVelocityMetresPerSecond({0, 0, 5});
    Step();

    crate.transform().SetPosition({100, 0, 0});
    Step();

    EXPECT_NEAR(crate.transform().Position().x, 100, 1e-4f);
    // The first step had already carried the crate to z = 0.1; the teleport resets z to 0, so a
    // wrongly kept offset would give 0.2 here.
    EXPECT_NEAR(crate.transform().Position().z, 0.1f, 1e-4f);  // one step at 5 m/s from the new place
    EXPECT_NEAR(body.VelocityMetresPerSecond().z, 5, 1e-4f);
}

TEST_F(PhysicsTest, KinematicTeleportPlacesTheBodyAtOnce) {
    SceneObject& platform = Object("Platform", Vec3::Zero());
    Box(platform);
    RigidBody& body = Body(platform, BodyMotion::Kinematic);
    // Casts straight down from 10 m up, so it tells whether the physics world has a collider at
    // that x, whatever the object's transform says.
    auto hitAt = [this](float x) { return world.Raycast({x, 10, 0}, {0, -1, 0}, 20).has_value(); };
    ASSERT_TRUE(hitAt(0));

    // No step runs between this call and the three checks below: object and collision shape must
    // both have moved already.
    body.SetPose({5, 0, 0}, Quat::Identity());

    EXPECT_EQ(platform.transform().Position(), (Vec3{5, 0, 0}));
    EXPECT_TRUE(hitAt(5));
    EXPECT_FALSE(hitAt(0));
    Step();
    // Taken as motion, 5 m in one 1/50 s step would read as 250 m/s and fling whatever the
    // platform touches.
    EXPECT_EQ(body.VelocityMetresPerSecond(), Vec3::Zero()) << "a teleport is no move";
}

// Moves its object a fixed distance every physics step, as game code or an animation would.
class Mover : public Behaviour {
public:
    // Zero by default, so a Mover can be attached early and set going later.
    Vec3 stepMetres{};

protected:
    void OnPhysicsStep() override { transform().Translate(stepMetres); }
};

TEST_F(PhysicsTest, MovingAKinematicObjectMovesItsBodyWhichPushesDynamicOnes) {
    world.SetGravity(Vec3::Zero());
    SceneObject& pusher = Object("Pusher", Vec3::Zero());
    Box(pusher);
    RigidBody& kinematic = Body(pusher, BodyMotion::Kinematic);
    pusher.Add<Mover>().stepMetres = {0.1f, 0, 0};  // 5 m/s at 50 steps a second
    SceneObject& crate = Object("Crate", {3, 0, 0});
    Box(crate);
    RigidBody& pushed = Body(crate);

    RunSeconds(1);

    EXPECT_NEAR(pusher.transform().Position().x, 5, 1e-3f) << "the body never moves its kinematic object";
    EXPECT_NEAR(kinematic.VelocityMetresPerSecond().x, 5, 0.01f);
    // The pusher now spans x = 4.5 to 5.5, so a ray at 4.8 meets it if the body has kept up with
    // the object.
    auto hit = world.Raycast({4.8f, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Pusher") << "the body is where its object is";
    EXPECT_GT(pushed.VelocityMetresPerSecond().x, 4.5f);
    // The pusher's front face is at 5.5 and the crate is 0.5 deep to its centre, so it must be
    // near 6 or beyond; 5.9 allows slight overlap.
    EXPECT_GT(crate.transform().Position().x, 5.9f) << "the crate stays ahead of the pusher";
}

TEST_F(PhysicsTest, StillKinematicPlatformLetsWhatRestsOnItSleepAndWakesItWhenItMoves) {
    SceneObject& platform = Object("Platform", Vec3::Zero());
    Box(platform, {4, 1, 4});
    RigidBody& lift = Body(platform, BodyMotion::Kinematic);
    Mover& mover = platform.Add<Mover>();
    // The platform's top is at 0.5, so the crate starts in contact and has no fall to settle from.
    SceneObject& crate = Object("Crate", {0, 1, 0});
    Box(crate);
    RigidBody& resting = Body(crate);
    RunSeconds(4);
    EXPECT_TRUE(lift.IsSleeping());
    EXPECT_TRUE(resting.IsSleeping());

    // The crate is asleep at this point and nothing wakes it explicitly; the platform's motion has
    // to.
    mover.stepMetres = {0, 0.02f, 0};  // 1 m/s up
    RunSeconds(1);

    EXPECT_NEAR(lift.VelocityMetresPerSecond().y, 1, 0.01f);
    EXPECT_NEAR(crate.transform().Position().y, 2, 0.05f) << "lifted with the platform's top";
}

TEST_F(PhysicsTest, MotionSwitchesBetweenDynamicAndKinematicAtRunTime) {
    SceneObject& crate = Object("Crate", {0, 10, 0});
    Box(crate);
    RigidBody& body = Body(crate);
    RunSeconds(0.5f);
    float heldAt = crate.transform().Position().y;
    // Half a second of free fall covers about 1.2 m, so the crate must be moving when it is made
    // kinematic.
    ASSERT_LT(heldAt, 9);

    body.SetMotion(BodyMotion::Kinematic);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(crate.transform().Position().y, heldAt);

    body.SetMotion(BodyMotion::Dynamic);
    RunSeconds(0.5f);
    EXPECT_LT(crate.transform().Position().y, heldAt - 0.5f);
}

// ---- gravity -------------------------------------------------------------------------------------

TEST_F(PhysicsTest, GravityChangeReachesEvenSleepingBodies) {
    EXPECT_EQ(world.Gravity(), (Vec3{0, -9.81f, 0}));
    Ground();
    SceneObject& crate = Object("Crate", {0, 0.5f, 0});
    Box(crate);
    RigidBody& body = Body(crate);
    RunSeconds(4);
    // Without this precondition the test would prove nothing about sleeping bodies.
    ASSERT_TRUE(body.IsSleeping());

    world.SetGravity({0, 2, 0});
    RunSeconds(1);

    EXPECT_EQ(world.Gravity(), (Vec3{0, 2, 0}));
    EXPECT_NEAR(crate.transform().Position().y, 0.5f + 1.0f, 0.05f);  // half of 2 m/s² over one second
}

TEST_F(PhysicsTest, BodyThatNeverSleepsStaysAwakeAtRest) {
    Ground();
    SceneObject& car = Object("Car", {0, 0.5f, 0});
    Box(car);
    Body(car).SetNeverSleeps(true);
    // As long as the resting crates in the neighbouring tests are given to fall asleep.
    RunSeconds(4);
    EXPECT_FALSE(car.Get<RigidBody>()->IsSleeping());
}

TEST_F(PhysicsTest, BodyFallenFarBelowEveryStandingColliderComesToRestThere) {
    Ground();
    // The ground reaches from x = -20 to 20, so both the stone at 100 and the car at -100 miss it.
    SceneObject& stone = Object("Stone", {100, 0, 0});  // beside the ground: nothing below it
    Box(stone);
    RigidBody& body = Body(stone);
    SceneObject& car = Object("Car", {-100, 0, 0});
    Box(car);
    Body(car).SetNeverSleeps(true);
    RunSeconds(6);  // 177 m of free fall
    const float restedAt = stone.transform().Position().y;
    EXPECT_LT(restedAt, -100);
    EXPECT_TRUE(body.IsSleeping());

    RunSeconds(1);

    // Compared exactly: a stopped body must not creep at all, even by a rounding error.
    EXPECT_EQ(stone.transform().Position().y, restedAt);
    EXPECT_EQ(body.VelocityMetresPerSecond(), Vec3::Zero());
    // After 7 s of free fall the car is about 240 m down, well past the depth where the stone
    // stopped.
    EXPECT_LT(car.transform().Position().y, restedAt - 100) << "a body that never sleeps falls on";
}

TEST_F(PhysicsTest, UprightBodyStandsWhereAFreeOneTopples) {
    Ground();
    // Degrees between the pole's own up and the world's up, after it had time to fall.
    auto tiltAfterFalling = [&](const char* name, float x, bool upright) {
        SceneObject& pole = Object(name, {x, 1.05f, 0});
        // A pole 2 m tall and 0.2 m wide tips once it leans past about 5.7 degrees (atan of 0.1 /
        // 1), so 12 is enough.
        pole.transform().SetEuler({0, 0, 12});  // leaning: a free pole falls over
        Box(pole, {0.2f, 2, 0.2f});
        Body(pole).SetKeepsUpright(upright);
        RunSeconds(3);
        // Rounding can push the up vector's y slightly above 1, where acos gives NaN; the clamp
        // prevents that.
        return std::acos(std::clamp(pole.transform().Up().y, -1.0f, 1.0f)) * 180.0f /
               std::numbers::pi_v<float>;
    };
    // Both poles share one world and the first stays where it fell, so they stand 10 m apart.
    EXPECT_GT(tiltAfterFalling("Free", -5, false), 45.0f);
    EXPECT_NEAR(tiltAfterFalling("Upright", 5, true), 12.0f, 1.0f)
        << "it may turn about the vertical, never tip";
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    world.SetGravity(Vec3::Zero());
    SceneObject& crate = Object("Crate", Vec3::Zero());
    Box(crate);
    RigidBody& body = Body(crate);
    body.SetMassKg(4);
    body.ApplyImpulse({8, 0, 0});
    // Read before any step: an impulse changes the velocity at once, 8 / 4 = 2 m/s, whereas the
    // force below needs a step to act.
    EXPECT_NEAR(body.VelocityMetresPerSecond().x, 2, 1e-5f);

    body.ApplyForce({0, 40, 0});  // for one step of 1/50 s: 40 N / 4 kg * 0.02 s
    Step();
    EXPECT_NEAR(body.VelocityMetresPerSecond().y, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace bw::test
