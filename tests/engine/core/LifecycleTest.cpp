/*
 * Checks which callbacks an engine makes on behaviours, in which order and in which frame, while
 * objects are created, switched on and off, reparented and destroyed. Probes write
 * "object.callback" lines to one static journal; most tests take the lines out and compare the
 * whole list, so an extra call fails as surely as a missing one. The table cases share one test
 * body, which gives each a new engine. Changes in the middle of a phase come from a Hand, which
 * acts before or after a probed object according to which was created first. The journal outlives
 * a test, so one that compares lines has to empty it beforehand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"

namespace bw::test {
namespace {

using Lines = std::vector<std::string>;

// One row of the table. An expected list holds only what is written after the last Journal::Take,
// so a case may drop its set-up lines by taking them itself.
struct LifecycleCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there: no spaces or punctuation.
    const char* name;
    std::function<void(Engine&)> act;  // runs with a fresh engine; the journal is then compared
    Lines expected;
};

// The active flag is set before the probe is added. With active = false the probe therefore joins
// an inactive object and writes nothing yet; with true, "created" and "activated" are written
// before this returns.
SceneObject& ProbedObject(Engine& e, const char* name, bool active = true) {
    SceneObject& o = e.CreateObject(name);
    o.SetActive(active);
    o.Add<Probe>();
    return o;
}

// Writes only its every-frame call: its physics step and after-frame calls are the empty base ones.
class FrameOnlyProbe : public Behaviour {
    // Writes the same "name.frame" text as Probe does, so both kinds can stand in one expected
    // list.
    void OnFrame() override { Journal::Lines().push_back(object().name + ".frame"); }
};

// Does what a case asks, once, from its every-frame call: a behaviour acting on others mid-phase.
class Hand : public Behaviour {
public:
    // Empty until a test sets it, and empty again once it has run.
    std::function<void()> action;

private:
    void OnFrame() override {
        // The exchange clears the member before the call, so the action runs once, and the
        // callable stays alive as a temporary until it returns, whatever it does to this
        // behaviour.
        if (action) std::exchange(action, {})();
    }
};

// A first frame to get the first-frame calls out of the way, then the hand's action in the next.
void ActInSecondFrame(Engine& e, Hand& hand, std::function<void()> action) {
    // The action is still empty here, so this frame only uses up the first-frame calls, and the
    // Take below drops them along with the creation lines.
    e.RunFrame(1.0 / 60);
    Journal::Take();
    hand.action = std::move(action);
    // The action runs inside this call, so lambdas may capture the case's local references.
    e.RunFrame(1.0 / 60);
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallbacksComeInTheDocumentedOrder) {
    Engine engine;
    engine.clock().SetFixedStepSeconds(3600);  // keeps physics steps out, but where a case asks for them
    // Drops lines that earlier tests in the same process left in the static journal.
    Journal::Take();
    GetParam().act(engine);
    EXPECT_EQ(Journal::Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lifecycle,
    ::testing::Values(
        LifecycleCase{"CreatedThenActivatedAtOnce",
                      [](Engine& e) { ProbedObject(e, "A"); },
                      {"A.created", "A.activated"}},
        LifecycleCase{"FirstFrameBeforeTheFirstFrameCall",
                      [](Engine& e) {
                          // Steps of 0.02 s against frames of about 0.0167 s: after one frame too
                          // little time has built up for a step, after two (0.033 s) there is
                          // enough for exactly one.
                          e.clock().SetFixedStepSeconds(1.0f / 50);
                          ProbedObject(e, "A");
                          Journal::Take();
                          e.RunFrames(2);  // 1/60 s frames: the first physics step falls in the second
                      },
                      {"A.firstFrame", "A.frame", "A.afterFrame", "A.physics", "A.frame", "A.afterFrame"}},
        LifecycleCase{"InactiveObjectWaitsForItsActivation",
                      [](Engine& e) {
                          SceneObject& o = ProbedObject(e, "A", false);
                          // The object is inactive for this whole frame, and the expected list has
                          // no line from it, not even "created".
                          e.RunFrame(1.0 / 60);
                          o.SetActive(true);
                          e.RunFrame(1.0 / 60);
                      },
                      {"A.created", "A.activated", "A.firstFrame", "A.frame", "A.afterFrame"}},
        LifecycleCase{"DisabledBehaviourIsCreatedButNotRun",
                      [](Engine& e) {
                          SceneObject& o = e.CreateObject("A");
                          Probe& p = o.Add<Probe>();
                          // Adding the probe to an active object has already created and activated
                          // it, so disabling it writes "deactivated". The frame below then passes
                          // without a line, and the first-frame call waits for the re-enabling.
                          p.SetEnabled(false);
                          e.RunFrame(1.0 / 60);
                          p.SetEnabled(true);
                          e.RunFrame(1.0 / 60);
                      },
                      {"A.created", "A.activated", "A.deactivated", "A.activated", "A.firstFrame", "A.frame",
                       "A.afterFrame"}},
        LifecycleCase{"FirstFrameOnlyOnceAcrossReactivation",
                      [](Engine& e) {
                          SceneObject& o = ProbedObject(e, "A");
                          e.RunFrame(1.0 / 60);
                          Journal::Take();
                          // Off and on between two frames gives one pair of lines at once. The
                          // next frame goes straight to "frame", since the first-frame call was
                          // already spent.
                          o.SetActive(false);
                          o.SetActive(true);
                          e.RunFrame(1.0 / 60);
                      },
                      {"A.deactivated", "A.activated", "A.frame", "A.afterFrame"}},
        LifecycleCase{"DestroyWaitsForTheEndOfTheFrame",
                      [](Engine& e) {
                          SceneObject& o = ProbedObject(e, "A");
                          e.RunFrame(1.0 / 60);
                          Journal::Take();
                          // Only marks the object: it still gets the whole next frame and goes at
                          // its end. The second frame shows that nothing is called afterwards.
                          e.Destroy(o);
                          e.RunFrame(1.0 / 60);
                          e.RunFrame(1.0 / 60);
                      },
                      {"A.frame", "A.afterFrame", "A.deactivated", "A.destroyed"}},
        LifecycleCase{"DestroyNowIsImmediate",
                      [](Engine& e) {
                          SceneObject& o = ProbedObject(e, "A");
                          // No frame has run yet, so both closing lines come from this call, and
                          // the frame after it adds none.
                          e.DestroyNow(o);
                          e.RunFrame(1.0 / 60);
                      },
                      {"A.created", "A.activated", "A.deactivated", "A.destroyed"}},
        LifecycleCase{"NeverActiveObjectIsDestroyedSilently",
                      [](Engine& e) {
                          SceneObject& o = ProbedObject(e, "A", false);
                          // A probe that never got "created" gets no "destroyed" either, so the
                          // two stay paired.
                          e.DestroyNow(o);
                      },
                      {}},
        LifecycleCase{"ParentBeforeChildInEveryPhase",
                      [](Engine& e) {
                          SceneObject& p = ProbedObject(e, "P");
                          // The first-frame call comes right before the same behaviour's frame
                          // call, not in a pass of its own: P has had both before C gets its
                          // first. After-frame calls start once all frame calls are done.
                          e.CreateObject("C", &p).Add<Probe>();
                          e.RunFrame(1.0 / 60);
                      },
                      {"P.created", "P.activated", "C.created", "C.activated", "P.firstFrame", "P.frame",
                       "C.firstFrame", "C.frame", "P.afterFrame", "C.afterFrame"}},
        LifecycleCase{"ReactivatedBehavioursRunLastInEveryPhaseTheyHaveWorkIn",
                      [](Engine& e) {
                          e.clock().SetFixedStepSeconds(1.0f / 50);
                          SceneObject& a = ProbedObject(e, "A");
                          SceneObject& b = e.CreateObject("B");
                          b.Add<FrameOnlyProbe>();
                          ProbedObject(e, "C");
                          // Three frames build up 0.05 s: two steps of 0.02 s with 0.01 s left
                          // over. The 0.02 s frame further down makes that 0.03 s, enough for
                          // exactly one more step.
                          e.RunFrames(3);
                          Journal::Take();
                          // Going off and on moves A and then B behind C. B has only a frame call,
                          // so it appears in that phase and in neither of the others.
                          for (SceneObject* o : {&a, &b}) {
                              o->SetActive(false);
                              o->SetActive(true);
                          }
                          e.RunFrame(1.0 / 50);
                      },
                      {"A.deactivated", "A.activated", "C.physics", "A.physics", "C.frame", "A.frame",
                       "B.frame", "C.afterFrame", "A.afterFrame"}},
        LifecycleCase{"DisabledByAnEarlierBehaviourMidPhase",
                      [](Engine& e) {
                          // Created before A, so the hand's frame call comes first and A is
                          // switched off before its own turn.
                          Hand& hand = e.CreateObject("H").Add<Hand>();
                          Probe& a = *ProbedObject(e, "A").Get<Probe>();
                          // A loses the frame call it was about to get and the after-frame call
                          // too, which leaves one line.
                          ActInSecondFrame(e, hand, [&a] { a.SetEnabled(false); });
                      },
                      {"A.deactivated"}},
        LifecycleCase{"ReenabledMidPhaseWaitsForTheNextPhase",
                      [](Engine& e) {
                          Hand& hand = e.CreateObject("H").Add<Hand>();
                          Probe& a = *ProbedObject(e, "A").Get<Probe>();
                          // Being enabled again does not give A its place back in the running
                          // phase: its frame call is missed, and it rejoins at the after-frame
                          // phase.
                          ActInSecondFrame(e, hand, [&a] {
                              a.SetEnabled(false);
                              a.SetEnabled(true);
                          });
                      },
                      {"A.deactivated", "A.activated", "A.afterFrame"}},
        LifecycleCase{"DestroyedNowByAnEarlierBehaviourMidPhase",
                      [](Engine& e) {
                          Hand& hand = e.CreateObject("H").Add<Hand>();
                          SceneObject& a = ProbedObject(e, "A");
                          // B stands behind the destroyed object, to show that removing A in
                          // mid-phase neither skips nor repeats the next behaviour.
                          ProbedObject(e, "B");
                          ActInSecondFrame(e, hand, [&e, &a] { e.DestroyNow(a); });
                      },
                      {"A.deactivated", "A.destroyed", "B.frame", "B.afterFrame"}},
        LifecycleCase{"ObjectDeactivatedMidFrameMissesTheRestOfTheFrame",
                      [](Engine& e) {
                          SceneObject& a = ProbedObject(e, "A");
                          // Here the hand is created after A, so A has already had its frame call
                          // when it is switched off and loses only the after-frame call.
                          Hand& hand = e.CreateObject("H").Add<Hand>();
                          ActInSecondFrame(e, hand, [&a] { a.SetActive(false); });
                      },
                      {"A.frame", "A.deactivated"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A behaviour runs only if its object and every ancestor are switched on. Changing a parent alters
// the state in the hierarchy below it but leaves each child's own flag alone.
TEST(Activation, CascadesThroughTheSubtreeAndRespectsOwnFlags) {
    Engine engine;
    SceneObject& parent = ProbedObject(engine, "P");
    SceneObject& child = engine.CreateObject("C", &parent);
    child.Add<Probe>();
    SceneObject& grandchild = engine.CreateObject("G", &child);
    grandchild.Add<Probe>();
    SceneObject& hidden = engine.CreateObject("H", &parent);
    hidden.SetActive(false);
    // Added under an object that is already off, so H has not been created yet and is missing from
    // the lists until it is switched on.
    hidden.Add<Probe>();
    Journal::Take();

    parent.SetActive(false);
    EXPECT_EQ(Journal::Take(), (Lines{"P.deactivated", "C.deactivated", "G.deactivated"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(grandchild.ActiveSelf());

    child.SetActive(false);  // no callbacks: it is already inactive in the hierarchy
    EXPECT_TRUE(Journal::Take().empty());
    // Only P comes back: C's own flag is now off, and that also holds back G, whose own flag is
    // still on.
    parent.SetActive(true);
    EXPECT_EQ(Journal::Take(), (Lines{"P.activated"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());

    hidden.SetActive(true);  // created on its first activation
    EXPECT_EQ(Journal::Take(), (Lines{"H.created", "H.activated"}));
}

// A's own flag stays on throughout. Moving under an inactive parent and out again is enough to
// write each line.
TEST(Activation, ReparentingUnderAnInactiveParentDeactivates) {
    Engine engine;
    SceneObject& off = engine.CreateObject("Off");
    off.SetActive(false);
    SceneObject& a = ProbedObject(engine, "A");
    Journal::Take();
    a.SetParent(&off);
    EXPECT_EQ(Journal::Take(), (Lines{"A.deactivated"}));
    a.SetParent(nullptr);
    EXPECT_EQ(Journal::Take(), (Lines{"A.activated"}));
}

TEST(Destroy, HandlesEmptyAfterTheFrameAndChildrenGoToo) {
    Engine engine;
    SceneObject& parent = ProbedObject(engine, "P");
    SceneObject& child = engine.CreateObject("C", &parent);
    // Handles, unlike the references above, can be tested after the objects are gone: they turn
    // empty.
    Handle<SceneObject> parentHandle = &parent, childHandle = &child;
    Handle<Probe> probe = parent.Get<Probe>();

    engine.Destroy(parent);
    EXPECT_TRUE(parentHandle && childHandle && probe) << "deferred: still there until the frame ends";
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probe);
    // The child was never passed to Destroy; it goes with its parent and can no longer be found by
    // name.
    EXPECT_EQ(engine.FindObject("C"), nullptr);
}

TEST(Destroy, OneBehaviourLeavesItsObject) {
    Engine engine;
    SceneObject& a = ProbedObject(engine, "A");
    Probe& p = *a.Get<Probe>();
    // Destroying one behaviour is deferred as well, so the probe still gets its first frame. The
    // object itself stays, which is why it can be asked for the probe below.
    engine.Destroy(p);
    Journal::Take();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(Journal::Take(),
              (Lines{"A.firstFrame", "A.frame", "A.afterFrame", "A.deactivated", "A.destroyed"}));
    EXPECT_EQ(a.Get<Probe>(), nullptr);
    EXPECT_EQ(engine.RunningBehaviourCount(), 0u);
}

// A behaviour that destroys its own object at once from its every-frame call.
class SelfDestroyer : public Behaviour {
    // Destroying at once would delete the object while its own member function is still running.
    void OnFrame() override { engine().DestroyNow(object()); }
};

TEST(Destroy, ImmediateFromOwnCallbackFallsBackToEndOfFrame) {
    Engine engine;
    LogCapture log;
    SceneObject& a = engine.CreateObject("A");
    a.Add<SelfDestroyer>();
    Handle<SceneObject> h = &a;
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(h);
    // The empty handle would look the same after an immediate destroy; the logged line is what
    // shows that the engine took the fallback.
    EXPECT_TRUE(log.Contains("from its own callback"));
}

// A behaviour that creates another probed object during its every-frame call.
class Spawner : public Behaviour {
    void OnFrame() override {
        if (!spawned) ProbedObject(engine(), "Spawned");
        spawned = true;
    }
    // Without this flag each later frame would add one more object.
    bool spawned = false;
};

TEST(RunList, ObjectsCreatedDuringAFrameStartOnTheNext) {
    Engine engine;
    // Two frames of 1/60 s could otherwise let a physics step in and add a line to the second
    // list.
    engine.clock().SetFixedStepSeconds(3600);
    engine.CreateObject("S").Add<Spawner>();
    Journal::Take();
    engine.RunFrame(1.0 / 60);
    // Creation and activation happen inside the spawning call, but the new object gets no frame or
    // after-frame call until the next frame.
    EXPECT_EQ(Journal::Take(), (Lines{"Spawned.created", "Spawned.activated"}));
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(Journal::Take(), (Lines{"Spawned.firstFrame", "Spawned.frame", "Spawned.afterFrame"}));
}

}  // namespace
}  // namespace bw::test
