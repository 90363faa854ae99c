#pragma once
// The camera-sweep intro: the sweep of CinematicCameraEffect, and the hand-over to the level when
// it ends or when the skip button is pressed, whichever comes first (isLevelHidden keeps it once).
#include "game/cutscenes/CinematicCameraEffect.h"

namespace bw {
class UiButton;
}

namespace bw::game {

class CutScene2 final : public CinematicCameraEffect {
public:
    Handle<SceneObject> cutscenObj;  // the intro object, hidden at the hand-over
    Handle<UiButton> skipCutSceneButton;
    bool isLevelHidden = false;  // working: the hand-over happened

    static void Describe(FieldTable<CutScene2>& t);

protected:
    void OnFirstFrame() override;

private:
    void HideCutScene2();
};

}  // namespace bw::game
