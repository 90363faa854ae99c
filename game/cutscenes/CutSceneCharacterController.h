#pragma once
// A figure of the airliner intro that walks off the plane: enabled by the shot camera, it waits
// `delay` seconds of real time (a paused game does not hold it), then marches ("Dance" 4) along its
// two points, a second each on scaled time, and dances ("Dance" 3) at the end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
}

namespace bw::game {

class CutSceneCharacterController final : public Behaviour {
public:
    static constexpr float kStepSeconds = 1;
    static constexpr int kMarch = 4, kDanceAtTheEnd = 3;

    float delay = 0;                      // real seconds before it walks
    std::vector<Handle<Transform>> path;  // entries 0 and 1
    float duration = 0;                   // not read: each step takes a second
    Handle<Animator> ac;                  // working: its animator
    Handle<Transform> Body;               // working: its transform

    static void Describe(FieldTable<CutSceneCharacterController>& t);

protected:
    void OnFirstFrame() override;

private:
    Routine WalkOff();
    void StepTo(int point);
};

}  // namespace bw::game
