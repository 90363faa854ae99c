/*
 * Backs the physics tests with scene helpers and a journal of contact reports. A ContactRecorder
 * turns each callback into an entry stamped with the current frame, and Summary folds one
 * receiver's entries into a line that tests can compare. The journal is static and so shared by
 * all tests of the process.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {

// Walks the journal in order with at most one open run; runStart and runEnd are both null or both
// set. Staying in steps 17, 18, 18 and 19 gives "17-18 Staying X; 18-19 Staying X", as the second
// 18 does not follow on.
std::string Journal::Summary(const std::string& receiver) {
    std::string out;
    const Heard* runStart = nullptr;
    const Heard* runEnd = nullptr;
    auto closeRun = [&] {
        if (!runStart) return;
        if (!out.empty()) out += "; ";
        out += std::to_string(runStart->step);
        if (runEnd != runStart) out += "-" + std::to_string(runEnd->step);
        out += " Staying " + runStart->other;
        runStart = runEnd = nullptr;
    };
    for (const Heard& h : Entries()) {
        // Entries of other receivers are passed over without ending a run, since several recorders
        // report in the same step.
        if (h.receiver != receiver) continue;
        if (h.what == "Staying" && runStart && h.other == runStart->other && h.step == runEnd->step + 1) {
            runEnd = &h;
            continue;
        }
        closeRun();
        if (h.what == "Staying") {
            runStart = runEnd = &h;
            continue;
        }
        if (!out.empty()) out += "; ";
        out += std::to_string(h.step) + " " + h.what + " " + h.other;
    }
    // Writes out a run that was still going when the journal ended.
    closeRun();
    return out;
}

void ContactRecorder::Record(const char* what, const ContactOther& other, const CollisionContact& contact) {
    // The object may be destroyed by the time its Left is reported; the tag comes with the report
    // and is still usable.
    std::string otherName = other.object ? other.object->name : "(gone)";
    Journal::Entries().push_back(Heard{engine().clock().FrameCount(), label.empty() ? object().name : label,
                                       what, otherName + "/" + other.tag, contact});
}

PhysicsTest::PhysicsTest() {
    // Entries of an earlier test would otherwise appear in this one's summaries.
    Journal::Entries().clear();
}

SceneObject& PhysicsTest::Object(const char* name, Vec3 position, const char* tag, SceneObject* parent) {
    SceneObject& o = engine.CreateObject(name, parent);
    o.tag = tag;
    o.transform().SetPosition(position);
    return o;
}

SceneObject& PhysicsTest::Ground() {
    SceneObject& ground = Object("Ground", {0, -0.5f, 0}, "Ground");
    Box(ground, {40, 1, 40});
    return ground;
}

BoxCollider& PhysicsTest::Box(SceneObject& o, Vec3 size, bool trigger) {
    auto& box = o.Add<BoxCollider>();
    box.SetSizeMetres(size);
    box.SetTrigger(trigger);
    return box;
}

RigidBody& PhysicsTest::Body(SceneObject& o, BodyMotion motion) {
    auto& body = o.Add<RigidBody>();
    body.SetMotion(motion);
    return body;
}

ContactRecorder& PhysicsTest::Recorder(SceneObject& o, std::string label) {
    auto& recorder = o.Add<ContactRecorder>();
    recorder.label = std::move(label);
    return recorder;
}

}  // namespace bw::test
