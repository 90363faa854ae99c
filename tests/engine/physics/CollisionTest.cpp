/*
 * Follows solid contacts from first touch to parting, through the journal that the recorders fill.
 * The tests set up boxes, step the world and then read who heard what, in which step and with
 * which speed and normal. They cover two moving bodies, a fall onto static ground and a body that
 * sleeps while touching.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

// Returns the earliest matching report, or null. The pointer leads into the journal's vector,
// which may move when a report is added, so look it up after the last step and don't keep it
// across another.
const Heard* First(const std::string& receiver, const std::string& what) {
    for (const Heard& h : Journal::Entries())
        if (h.receiver == receiver && h.what == what) return &h;
    return nullptr;
}

TEST_F(PhysicsTest, TwoBodiesMeetingBothHearEnterThenStayThenLeave) {
    // Without gravity the boxes need no ground and move along x alone, so the recorders hear
    // nothing but each other.
    world.SetGravity(Vec3::Zero());
    SceneObject& car = Object("Car", {-2, 0, 0}, "Player");
    Box(car);
    RigidBody& carBody = Body(car);
    carBody.SetVelocityMetresPerSecond({4, 0, 0});
    Recorder(car);
    SceneObject& obstacle = Object("Cone", {1, 0, 0}, "Obstacle");
    Box(obstacle);
    RigidBody& coneBody = Body(obstacle);
    Recorder(obstacle);

    Step(28);  // the 2 m gap closes after half a second, 25 steps
    // The cone draws 0.4 m further from the stopped car in each step of 0.02 s, so the contact is
    // sure to end within the five steps below.
    coneBody.SetVelocityMetresPerSecond({20, 0, 0});
    carBody.SetVelocityMetresPerSecond(Vec3::Zero());
    Step(5);

    const Heard* carEntered = First("Car", "Entered");
    const Heard* coneEntered = First("Cone", "Entered");
    ASSERT_TRUE(carEntered && coneEntered);
    EXPECT_EQ(carEntered->other, "Cone/Obstacle");
    EXPECT_EQ(coneEntered->other, "Car/Player");
    EXPECT_NEAR(carEntered->contact.relativeSpeedMetresPerSecond, 4, 0.05f);
    EXPECT_NEAR(carEntered->contact.normalWorld.x, -1, 1e-3f) << "from the other toward this side";
    EXPECT_NEAR(coneEntered->contact.normalWorld.x, 1, 1e-3f);
    EXPECT_NEAR(carEntered->contact.pointWorld.x, coneEntered->contact.pointWorld.x, 1e-6f);

    // The faces meet in step 26; the cone is sent off after step 28 and the step after shows them apart.
    EXPECT_EQ(Journal::Summary("Car"),
              "26 Entered Cone/Obstacle; 27-29 Staying Cone/Obstacle; 30 Left Cone/Obstacle");
    EXPECT_EQ(Journal::Summary("Cone"),
              "26 Entered Car/Player; 27-29 Staying Car/Player; 30 Left Car/Player");
}

TEST_F(PhysicsTest, LandingOnStaticGroundReportsTheImpactSpeedToBothSides) {
    SceneObject& ground = Ground();
    Recorder(ground);
    SceneObject& crate = Object("Crate", {0, 1.75f, 0});  // its bottom 1.25 m above the ground
    Box(crate);
    Body(crate);
    Recorder(crate);

    // The fall takes about half a second, which leaves roughly a second at rest to show that no
    // Left follows.
    RunSeconds(1.5f);

    const Heard* landed = First("Crate", "Entered");
    const Heard* hit = First("Ground", "Entered");
    ASSERT_TRUE(landed && hit);
    // About 4.95 m/s. The tolerance covers the speed gained in one step, about 0.2 m/s, as contact
    // is only noticed at whole steps.
    EXPECT_NEAR(landed->contact.relativeSpeedMetresPerSecond, std::sqrt(2 * 9.81f * 1.25f), 0.3f);
    EXPECT_NEAR(landed->contact.normalWorld.y, 1, 1e-3f);
    EXPECT_NEAR(hit->contact.normalWorld.y, -1, 1e-3f);
    EXPECT_EQ(hit->other, "Crate/Untagged");
    EXPECT_EQ(landed->other, "Ground/Ground");
    EXPECT_EQ(First("Crate", "Left"), nullptr) << "resting on the ground stays a contact";
}

TEST_F(PhysicsTest, ASleepingBodyOnTheGroundIsQuietUntilItWakesAndLeaves) {
    Ground();
    // Half the height of the box, so it starts out touching the ground and has no fall to settle
    // from.
    SceneObject& crate = Object("Crate", {0, 0.5f, 0});
    Box(crate);
    RigidBody& body = Body(crate);
    Recorder(crate);
    RunSeconds(4);
    ASSERT_TRUE(body.IsSleeping());
    // Taken once the body sleeps; an equal count two seconds later proves that neither Staying nor
    // Left was reported meanwhile.
    const size_t heardWhileAwake = Journal::Entries().size();
    ASSERT_NE(First("Crate", "Entered"), nullptr);

    RunSeconds(2);
    EXPECT_EQ(Journal::Entries().size(), heardWhileAwake) << "asleep: no reports, and no Left";

    world.SetGravity({0, 2, 0});  // wakes it and lifts it off
    RunSeconds(1);
    const Heard* left = First("Crate", "Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->other, "Ground/Ground");
    // Nothing may follow the parting, so a Staying or a new Entered after it would fail here.
    EXPECT_EQ(Journal::Entries().back().what, "Left");
}

}  // namespace
}  // namespace bw::test
