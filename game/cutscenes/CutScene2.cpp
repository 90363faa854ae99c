/*
 * Ties the end of the inherited sweep and the skip button to one handler, which starts the level
 * and then hides the intro object. Both are attached on the first frame, and a flag lets only the
 * first call act.
 */
#include "game/cutscenes/CutScene2.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CutScene2::Describe(FieldTable<CutScene2>& t) {
    // Adds the inherited fields to this type's own table, so a scene can set them on a CutScene2
    // directly.
    DescribeEffect(t);
    t.Field("cutscenObj", &CutScene2::cutscenObj);
    t.Field("skipCutSceneButton", &CutScene2::skipCutSceneButton);
}

void CutScene2::OnFirstFrame() {
    isLevelHidden = false;
    onAnimationEnd.Attach(this, &CutScene2::HideCutScene2);
    if (skipCutSceneButton) skipCutSceneButton->clicked.Attach(this, &CutScene2::HideCutScene2);
}

void CutScene2::HideCutScene2() {
    // After a skip the sweep can still reach its end and raise onAnimationEnd; that second call
    // returns here instead of starting the level again.
    if (isLevelHidden) return;
    isLevelHidden = true;
    if (mainCamera) mainCamera->SetEnabled(false);
    Log::Info("Hide cutscene camera 2");
    if (GameManager* game = GameManager::instance.Get()) game->InitGamePlay();
    // Only tweens of this component itself: the sweep's own (the camera and the overlay) go on.
    const int killed = Tweens::StopAllOf(static_cast<const Behaviour&>(*this));
    Log::Info("killed tweens" + std::to_string(killed));
    if (cutscenObj) cutscenObj->SetActive(false);
}

}  // namespace bw::game
