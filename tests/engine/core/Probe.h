/*
 * Journal::Lines is a static inside an inline function, so all test files of one program share a
 * single list that lives on from test to test.
 */
#pragma once
// A behaviour that writes each of its callbacks to a journal, so tests can compare orders.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/SceneObject.h"

namespace bw::test {

struct Journal {
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    // Returns the lines and leaves the journal empty, so consecutive calls split the history into
    // separate stretches.
    static std::vector<std::string> Take() { return std::exchange(Lines(), {}); }
};

class Probe : public Behaviour {
public:
    std::string label;
    int pings = 0;

    // Makes the members reachable by name: "label" from the fields of a JSON template, "Ping" from
    // timed calls. Renaming an entry breaks those tests.
    static void Describe(FieldTable<Probe>& t) {
        t.Field("label", &Probe::label);
        t.Method("Ping", &Probe::Ping);
    }
    void Ping() {
        ++pings;
        Record("ping");
    }

protected:
    void OnCreated() override { Record("created"); }
    void OnActivated() override { Record("activated"); }
    void OnDeactivated() override { Record("deactivated"); }
    void OnFirstFrame() override { Record("firstFrame"); }
    void OnPhysicsStep() override { Record("physics"); }
    void OnFrame() override { Record("frame"); }
    void OnAfterFrame() override { Record("afterFrame"); }
    void OnDestroyed() override { Record("destroyed"); }

private:
    // Lines carry the object's name, so objects in one test need different names to be told apart.
    void Record(const char* what) { Journal::Lines().push_back(object().name + "." + what); }
};

}  // namespace bw::test
