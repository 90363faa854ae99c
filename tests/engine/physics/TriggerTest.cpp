#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

// A gate (tag Checkpoint) at the origin, 2 m across, and a car (tag Player) that glides through it at
// 5 m/s with gravity off: 0.1 m per step, so the overlaps begin and end at known steps.
class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() { world.SetGravity(Vec3::Zero()); }

    SceneObject& Gate(bool trigger = true) {
        SceneObject& gate = Object("Gate", Vec3::Zero(), "Checkpoint");
        Box(gate, {2, 2, 2}, trigger);
        Recorder(gate);
        return gate;
    }
    SceneObject& Car(Vec3 start, Vec3 velocity = Vec3::Zero()) {
        SceneObject& car = Object("Car", start, "Player");
        Body(car).SetVelocityMetresPerSecond(velocity);
        Recorder(car);
        return car;
    }
};

struct PassCase {
    const char* name;
    bool gateIsTrigger;
    std::function<void(SceneObject& car)> shape;
    Vec3 start;
    const char* gateHears;
    const char* carHears;
};

class TriggerPass : public TriggerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPass, BothSidesHearEnterStayLeaveAtTheExactStepsAndNothingIsPushed) {
    const PassCase& c = GetParam();
    Gate(c.gateIsTrigger);
    const Vec3 velocity{5, 0, 0};
    SceneObject& car = Car(c.start, velocity);
    c.shape(car);

    Step(60);

    EXPECT_EQ(Journal::Summary("Gate"), c.gateHears);
    EXPECT_EQ(Journal::Summary("Car"), c.carHears);
    Vec3 after = car.Get<RigidBody>()->VelocityMetresPerSecond();
    EXPECT_NEAR(after.x, velocity.x, 1e-4f) << "a trigger never pushes";
    EXPECT_NEAR(after.y, 0, 1e-4f);
}

// The car's 1 m box overlaps the 2 m gate while its centre is within 1.5 m of the gate's: from step
// 16 (x = -1.45) through step 45 (x = 1.45).
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerPass,
    ::testing::Values(
        PassCase{"BoxDrivesThroughAGate",
                 true,
                 [](SceneObject& car) { car.Add<BoxCollider>(); },
                 {-3.05f, 0, 0},
                 "16 Entered Car/Player; 17-45 Staying Car/Player; 46 Left Car/Player",
                 "16 Entered Gate/Checkpoint; 17-45 Staying Gate/Checkpoint; 46 Left Gate/Checkpoint"},
        // A ball of the box's width overlaps over the same steps; deep inside, it is told without the
        // narrow phase, near the faces with it.
        PassCase{"BallRollsThroughAGate",
                 true,
                 [](SceneObject& car) { car.Add<SphereCollider>(); },
                 {-3.05f, 0, 0},
                 "16 Entered Car/Player; 17-45 Staying Car/Player; 46 Left Car/Player",
                 "16 Entered Gate/Checkpoint; 17-45 Staying Gate/Checkpoint; 46 Left Gate/Checkpoint"},
        // Bounding boxes overlap along the whole pass, the shapes never do: nothing is reported.
        PassCase{"SpherePassesACornerWithoutTouching",
                 true,
                 [](SceneObject& car) { car.Add<SphereCollider>(); },
                 {-3.05f, 1.4f, 1.4f},
                 "",
                 ""},
        PassCase{"TriggerRidingOnTheCarCrossesASolidWall",
                 false,
                 [](SceneObject& car) { car.Add<BoxCollider>().SetTrigger(true); },
                 {-3.05f, 0, 0},
                 "16 Entered Car/Player; 17-45 Staying Car/Player; 46 Left Car/Player",
                 "16 Entered Gate/Checkpoint; 17-45 Staying Gate/Checkpoint; 46 Left Gate/Checkpoint"},
        // The collider sits on a child: the gate hears the child, and the car (the body's object) hears too.
        PassCase{"ColliderOnAChildOfTheBody",
                 true,
                 [](SceneObject& car) { car.engine().CreateObject("Hull", &car).Add<BoxCollider>(); },
                 {-3.05f, 0, 0},
                 "16 Entered Hull/Untagged; 17-45 Staying Hull/Untagged; 46 Left Hull/Untagged",
                 "16 Entered Gate/Checkpoint; 17-45 Staying Gate/Checkpoint; 46 Left Gate/Checkpoint"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ChildColliderHearsWhatItsBodyHears) {
    Gate();
    SceneObject& car = Car({-3.05f, 0, 0}, {5, 0, 0});
    SceneObject& hull = Object("Hull", car.transform().Position(), "Untagged", &car);
    Box(hull);
    Recorder(hull);
    Step(20);
    EXPECT_EQ(Journal::Summary("Hull"), Journal::Summary("Car"));
}

// While the car sleeps nothing moves, so the pair keeps its last test; moving the bay tests it again.
TEST_F(TriggerTest, BodyAsleepInsideATriggerStaysInsideUntilTheTriggerMovesOff) {
    world.SetGravity(PhysicsWorld::kDefaultGravity);
    Ground();
    SceneObject& bay = Object("Bay", {0, 1, 0}, "ParkingBay");
    Box(bay, {3, 2, 5}, true);
    Recorder(bay);
    SceneObject& car = Car({0, 0.5f, 0});
    Box(car);

    RunSeconds(4);
    EXPECT_TRUE(car.Get<RigidBody>()->IsSleeping());
    EXPECT_EQ(Journal::Summary("Bay"), "1 Entered Car/Player; 2-200 Staying Car/Player");

    bay.transform().SetPosition({10, 1, 0});
    Step(2);
    bay.transform().SetPosition({0, 1, 0});
    Step(2);
    EXPECT_TRUE(car.Get<RigidBody>()->IsSleeping());
    EXPECT_EQ(Journal::Summary("Bay"),
              "1 Entered Car/Player; 2-200 Staying Car/Player; 201 Left Car/Player; 203 Entered Car/Player; "
              "204 Staying Car/Player");
}

// ---- a side that leaves the world ends its pairs ---------------------------------------------------

struct LeaveCase {
    const char* name;
    std::function<void(Engine&, SceneObject& car, SceneObject& gate)> act;  // between steps 2 and 3
    const char* gateHears;
    const char* carHears;
};

class LeaveWhenASideGoes : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveWhenASideGoes, TheOtherSideHearsLeftAfterTheNextStep) {
    SceneObject& gate = Gate();
    SceneObject& car = Car(Vec3::Zero());
    Box(car);
    Step(2);
    Journal::Entries().clear();

    GetParam().act(engine, car, gate);
    Step(2);

    EXPECT_EQ(Journal::Summary("Gate"), GetParam().gateHears);
    EXPECT_EQ(Journal::Summary("Car"), GetParam().carHears);
}

// Rule: every enabled listener on an active object hears the Left; a deactivated or destroyed side
// hears nothing, a side whose collider alone was switched off hears it too.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveWhenASideGoes,
    ::testing::Values(
        LeaveCase{"CarDeactivated", [](Engine&, SceneObject& car, SceneObject&) { car.SetActive(false); },
                  "3 Left Car/Player", ""},
        LeaveCase{"CarDestroyedAtOnce", [](Engine& e, SceneObject& car, SceneObject&) { e.DestroyNow(car); },
                  "3 Left (gone)/Player", ""},
        LeaveCase{"CarColliderDisabled",
                  [](Engine&, SceneObject& car, SceneObject&) { car.Get<BoxCollider>()->SetEnabled(false); },
                  "3 Left Car/Player", "3 Left Gate/Checkpoint"},
        LeaveCase{"GateDeactivated", [](Engine&, SceneObject&, SceneObject& gate) { gate.SetActive(false); },
                  "", "3 Left Gate/Checkpoint"},
        // Destroyed at the end of step 3's frame: it still takes part in step 3.
        LeaveCase{"GateDestroyedAtTheEndOfTheFrame",
                  [](Engine& e, SceneObject&, SceneObject& gate) { e.Destroy(gate); }, "3 Staying Car/Player",
                  "3 Staying Gate/Checkpoint; 4 Left (gone)/Checkpoint"},
        LeaveCase{"CarSwitchedOffAndOnAgain",
                  [](Engine&, SceneObject& car, SceneObject&) {
                      car.SetActive(false);
                      car.SetActive(true);
                  },
                  "3 Left Car/Player; 3 Entered Car/Player; 4 Staying Car/Player",
                  "3 Left Gate/Checkpoint; 3 Entered Gate/Checkpoint; 4 Staying Gate/Checkpoint"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- listeners changing things while reports are delivered -----------------------------------------

// Collects whatever enters it: destroys it at once and puts a second recorder on its own object.
class Collector : public Behaviour, public TriggerListener {
protected:
    void OnTriggerEntered(const TriggerContact& contact) override {
        engine().DestroyNow(*contact.other.object);
        object().Add<ContactRecorder>().label = "Late";
    }
};

TEST_F(TriggerTest, ListenerDestroyedByAnEarlierCallHearsNothingMoreAndOneAddedHearsTheNextReport) {
    SceneObject& gate = Object("Gate", Vec3::Zero(), "Checkpoint");
    Box(gate, {2, 2, 2}, true);
    gate.Add<Collector>();
    Recorder(gate);
    SceneObject& car = Car({-3.05f, 0, 0}, {5, 0, 0});
    Box(car);
    Handle<SceneObject> carHandle = &car;

    Step(20);

    EXPECT_FALSE(carHandle);
    EXPECT_EQ(Journal::Summary("Car"), "") << "the gate's side is served first and destroys the car";
    // The gate's own recorder comes after the collector: the car is gone, its tag is still known.
    EXPECT_EQ(Journal::Summary("Gate"), "16 Entered (gone)/Player; 17 Left (gone)/Player");
    EXPECT_EQ(Journal::Summary("Late"), "17 Left (gone)/Player");
}

// A coin that takes itself away at once when touched, then still counts (touches its own members).
class SelfRemovingCoin : public Behaviour, public TriggerListener {
public:
    int taken = 0;

protected:
    void OnTriggerEntered(const TriggerContact&) override {
        engine().DestroyNow(object());
        ++taken;
    }
};

TEST_F(TriggerTest, ListenerDestroyingItsOwnObjectAtOnceIsDeferredToTheEndOfTheFrame) {
    SceneObject& coin = Object("Coin", Vec3::Zero());
    Box(coin, {2, 2, 2}, true);
    SelfRemovingCoin& counter = coin.Add<SelfRemovingCoin>();
    Handle<SelfRemovingCoin> handle = &counter;
    SceneObject& car = Car({-3.05f, 0, 0}, {5, 0, 0});
    Box(car);
    LogCapture log;
    int takenBeforeGone = 0;
    for (int i = 0; i < 20 && handle; ++i) {
        takenBeforeGone = handle->taken;
        Step();
    }
    EXPECT_FALSE(handle) << "gone by the end of the frame it was touched in";
    EXPECT_EQ(takenBeforeGone, 0);
    EXPECT_TRUE(log.Contains("'Coin' from its own callback waits for the end of the frame"));
}

// Hears a trigger's start and end only: a pair between two of these makes no Staying reports.
class EdgeCounter : public Behaviour, public TriggerListener {
public:
    int edges = 0;

protected:
    void OnTriggerEntered(const TriggerContact&) override { ++edges; }
    void OnTriggerLeft(const TriggerContact&) override { ++edges; }
};

struct LateHearerCase {
    const char* name;
    // Called before the car reaches the gate, and again at step 25, in the middle of the overlap.
    std::function<void(SceneObject& gate, bool middle)> change;
};

class LateHearer : public TriggerTest, public ::testing::WithParamInterface<LateHearerCase> {};

TEST_P(LateHearer, HearsStayingFromTheStepAfterItCanWhileThePairWasSilentBefore) {
    SceneObject& gate = Object("Gate", Vec3::Zero(), "Checkpoint");
    Box(gate, {2, 2, 2}, true);
    EdgeCounter& gateEdges = gate.Add<EdgeCounter>();
    SceneObject& car = Car({-3.05f, 0, 0}, {5, 0, 0});
    Box(car);
    EdgeCounter& carEdges = car.Add<EdgeCounter>();
    // Fixture recorders hear every phase; these two objects have none but what the case adds.
    Journal::Entries().clear();
    GetParam().change(gate, false);

    Step(25);
    GetParam().change(gate, true);
    Step(35);

    EXPECT_EQ(Journal::Summary("Late"), "26-45 Staying Car/Player; 46 Left Car/Player");
    EXPECT_EQ(gateEdges.edges, 2);
    EXPECT_EQ(carEdges.edges, 2) << "the silent pair still begins and ends";
}

INSTANTIATE_TEST_SUITE_P(Table, LateHearer,
                         ::testing::Values(LateHearerCase{"Attached",
                                                          [](SceneObject& gate, bool middle) {
                                                              if (middle)
                                                                  gate.Add<ContactRecorder>().label = "Late";
                                                          }},
                                           LateHearerCase{
                                               "SwitchedOnAfterAStayingHeardByNobody",
                                               [](SceneObject& gate, bool middle) {
                                                   if (!middle) {
                                                       ContactRecorder& late = gate.Add<ContactRecorder>();
                                                       late.label = "Late";
                                                       late.SetEnabled(false);
                                                   } else {
                                                       gate.Get<ContactRecorder>()->SetEnabled(true);
                                                   }
                                               }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
