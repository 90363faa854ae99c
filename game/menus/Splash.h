#pragma once
// The splash scene's hand-over: it marks the start of a launch in the navigator's flags and, after
// a short wait, loads the menu scene. There is one splash per launch.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace bw::game {

class Splash final : public Behaviour {
public:
    static constexpr float kWaitSeconds = 2;
    static constexpr int kMenuScene = 1;
    static inline Handle<Splash> splash;

    static void Describe(FieldTable<Splash>& t) { t.Method("NextScene", &Splash::NextScene); }

    void NextScene();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace bw::game
