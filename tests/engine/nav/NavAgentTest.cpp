/*
 * Runs a NavAgent inside a real Engine and checks that it walks, steers, pauses, stops and
 * explains itself in the log. The fixture lays a floor with a block in its middle and puts the
 * walker to the west of it; tests then ask for a destination, run frames and look at the object's
 * transform. Further cases cover an unreachable island, a scene without ground, movement applied
 * from outside and placing the agent elsewhere.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "tests/engine/nav/NavFixtures.h"

namespace bw::test {
namespace {

// Leaves height out, since the mesh surface may lie slightly above or below the floor the
// destinations are given on.
float FlatDistance(Vec3 a, Vec3 b) {
    return Vec3{a.x - b.x, 0, a.z - b.z}.Length();
}

class NavAgentTest : public ::testing::Test {
protected:
    // The mesh is built when first asked for, so boxes filled in after the walkable came to life count.
    void AddGround(const char* name, const NavBox& box) {
        engine.CreateObject(name).Add<NavWalkable>().boxes = {box};
    }
    // Runs after the members are initialised, so the walker and its agent exist before any ground
    // does.
    void SetUp() override {
        AddGround("Floor", kFloor);
        engine.CreateObject("Block").Add<NavObstacle>().boxes = {kBlock};
        walker.transform().SetPosition(kWestOfBlock);
    }
    /// Runs whole frames until the agent arrives or `seconds` pass; the simulated seconds it took.
    double RunUntilArrived(double seconds) {
        // Measures on the engine's clock, so the result does not depend on how fast the test
        // machine runs.
        const double began = engine.clock().Time();
        // Running out of time is no failure in itself: the loop just ends, and callers check
        // HasArrived afterwards.
        while (!agent.HasArrived() && engine.clock().Time() - began < seconds) {
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
            EXPECT_GT(OutsideFootprint(kBlock, walker.transform().Position()), 0) << "walked into the block";
        }
        return engine.clock().Time() - began;
    }

    // Must stay the first member: walker and agent are references to things made through it, and
    // members are initialised in the order they are declared.
    Engine engine;
    SceneObject& walker = engine.CreateObject("Walker");
    NavAgent& agent = walker.Add<NavAgent>();
};

TEST_F(NavAgentTest, WalksAroundTheBlockToItsDestination) {
    ASSERT_TRUE(agent.WalkTo(kEastOfBlock));
    // Copied before the walk starts, together with the length below, because both describe what is
    // still ahead of the agent.
    const std::vector<Vec3> corners = agent.CornersAhead();
    ASSERT_GE(corners.size(), 2u);
    for (Vec3 c : corners) EXPECT_GT(OutsideFootprint(kBlock, c), 0) << "corner on the block";
    const float pathMetres = agent.MetresToGo();
    // The straight line measures about 16.03 m and runs through the block, so a path that goes
    // around has to be longer.
    EXPECT_GT(pathMetres, Distance(kWestOfBlock, kEastOfBlock));

    const double took = RunUntilArrived(10.0);
    ASSERT_TRUE(agent.HasArrived()) << "still " << agent.MetresToGo() << " m to go";
    EXPECT_NEAR(took, pathMetres / agent.speed, 0.1) << "it walks the path at its speed";
    EXPECT_LE(FlatDistance(walker.transform().Position(), kEastOfBlock), agent.stopWithinMetres + 1e-3f);
    EXPECT_EQ(agent.SteeringVelocity(), Vec3::Zero());

    const Vec3 stoppedAt = walker.transform().Position();
    engine.RunFor(1.0);
    EXPECT_EQ(walker.transform().Position(), stoppedAt) << "an agent that arrived stays";
}

TEST_F(NavAgentTest, FacesWhereItWalksAndPausesWhileDisabled) {
    ASSERT_TRUE(agent.WalkTo(kEastOfBlock));
    // Half a second is far too short for this walk, so the agent is still under way when its
    // velocity is read.
    engine.RunFor(0.5);
    const Vec3 heading = agent.Velocity().Normalized();
    EXPECT_NEAR(agent.Velocity().Length(), agent.speed, 0.01f);
    EXPECT_NEAR(Dot(walker.transform().Forward(), heading), 1.0f, 0.01f);

    agent.SetEnabled(false);
    const Vec3 pausedAt = walker.transform().Position();
    engine.RunFor(1.0);
    EXPECT_EQ(walker.transform().Position(), pausedAt);
    EXPECT_EQ(agent.Velocity(), Vec3::Zero());
    agent.SetEnabled(true);
    // No new WalkTo is needed: disabling stops the movement but keeps the destination.
    RunUntilArrived(10.0);
    EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavAgentTest, UnreachableIslandGivesNoMovementAndALogLine) {
    AddGround("Island", kIsland);
    // The walker already stands on the floor, so only the planning from there to the island can
    // fail.
    LogCapture log;
    EXPECT_FALSE(agent.WalkTo(kOnIsland));
    EXPECT_TRUE(
        log.Contains("NavAgent on 'Walker': no path from (-8.00, 0.00, 0.50) to (23.00, 0.00, 0.00): it "
                     "cannot be reached; standing still"));
    engine.RunFor(2.0);
    EXPECT_EQ(walker.transform().Position(), kWestOfBlock);
    EXPECT_FALSE(agent.IsFollowingPath());
    // Not following a path is not the same as having arrived; a refused WalkTo leaves both false.
    EXPECT_FALSE(agent.HasArrived());
    EXPECT_EQ(agent.SteeringVelocity(), Vec3::Zero());
}

TEST(NavAgentWithoutGround, StandsStillAndSaysWhy) {
    Engine engine;
    SceneObject& walker = engine.CreateObject("Walker");
    NavAgent& agent = walker.Add<NavAgent>();
    LogCapture log;
    EXPECT_FALSE(agent.WalkTo({5, 0, 5}));
    EXPECT_FALSE(agent.PlaceAt({1, 0, 1}));
    engine.RunFor(1.0);
    EXPECT_EQ(walker.transform().Position(), Vec3::Zero());
    EXPECT_TRUE(log.Contains("NavAgent on 'Walker': no navigation mesh to plan a path on"));
    EXPECT_TRUE(
        log.Contains("NavAgent on 'Walker': (1.00, 0.00, 1.00) is off the navigation mesh; not moved"));
    EXPECT_TRUE(NavSystem::Of(engine).Mesh().IsEmpty());
}

TEST_F(NavAgentTest, SteersOnlyWhileRootMotionMovesTheFigure) {
    // With this off the agent still plans and offers a steering velocity, but leaves the transform
    // to others.
    agent.movesObject = false;
    ASSERT_TRUE(agent.WalkTo(kEastOfBlock));
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(walker.transform().Position(), kWestOfBlock) << "the agent leaves moving to the root motion";
    EXPECT_NEAR(agent.SteeringVelocity().Length(), agent.speed, 1e-4f);

    // Stands in for an animator: moves the figure by the steering velocity and reports it back.
    for (int frame = 0; frame < 600 && !agent.HasArrived(); ++frame) {
        const Vec3 step = agent.SteeringVelocity() * Clock::kHeadlessFrameSeconds;
        walker.transform().Translate(step);
        // The agent did not make this movement itself, so it is told the velocity each frame
        // before the engine runs.
        agent.SetVelocity(agent.SteeringVelocity());
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        EXPECT_GT(OutsideFootprint(kBlock, walker.transform().Position()), 0);
    }
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LE(FlatDistance(walker.transform().Position(), kEastOfBlock), agent.stopWithinMetres + 1e-3f);
}

TEST_F(NavAgentTest, VelocitySetFromOutsideMovesTheObjectForOneFrame) {
    // The expected shift of 0.1 m is 6 m/s over one frame of 1/60 s. The second frame gets no new
    // velocity, so the object stays put and Velocity falls back to zero.
    agent.SetVelocity({6, 0, 0});
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_NEAR(walker.transform().Position().x, kWestOfBlock.x + 0.1f, 1e-4f);
    EXPECT_NEAR(agent.Velocity().x, 6, 1e-3f);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_NEAR(walker.transform().Position().x, kWestOfBlock.x + 0.1f, 1e-4f);
    EXPECT_EQ(agent.Velocity(), Vec3::Zero());
}

TEST_F(NavAgentTest, PlaceAtPutsTheObjectOnTheMeshAndPlansAgain) {
    ASSERT_TRUE(agent.WalkTo(kEastOfBlock));
    ASSERT_TRUE(agent.PlaceAt({6, 1.0f, 6}));
    EXPECT_NEAR(walker.transform().Position().y, 0, 0.15f) << "dropped onto the floor";
    // PlaceAt keeps the destination and plans from the new spot. From x = 6 to x = 8 the way stays
    // east of the block, whose side is at x = 2, so about 6.8 m remain in a straight line.
    EXPECT_NEAR(agent.MetresToGo(), FlatDistance({6, 0, 6}, kEastOfBlock), 0.2f) << "a straight way now";
    RunUntilArrived(5.0);
    EXPECT_TRUE(agent.HasArrived());
}

}  // namespace
}  // namespace bw::test
