#pragma once
// Loads a scene by build index a while after its object starts (the plain first scene hands over
// to the menu this way until the splash screen exists).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class LoadSceneAfterDelay final : public Behaviour {
public:
    int buildIndex = 1;         // the scene to load
    float delaySeconds = 0.5f;  // scaled time after the first frame

    static void Describe(FieldTable<LoadSceneAfterDelay>& t) {
        t.Field("buildIndex", &LoadSceneAfterDelay::buildIndex);
        t.Field("delaySeconds", &LoadSceneAfterDelay::delaySeconds);
        t.Method("Load", &LoadSceneAfterDelay::Load);
    }
    void Load();

protected:
    void OnFirstFrame() override { CallLater("Load", delaySeconds); }
};

}  // namespace bw::game
