#pragma once
// A splash hand-over by scene name: at its first frame it waits, then loads the scene named.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class SplashScript final : public Behaviour {
public:
    static constexpr float kWaitSeconds = 1.2f;
    std::string nextSceneIndex;  // a scene name, despite the field's name

    static void Describe(FieldTable<SplashScript>& t) {
        t.Field("nextSceneIndex", &SplashScript::nextSceneIndex);
        t.Method("LoadNext", &SplashScript::LoadNext);
    }

    void LoadNext();

protected:
    void OnFirstFrame() override { CallLater("LoadNext", kWaitSeconds); }
};

}  // namespace bw::game
