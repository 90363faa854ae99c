/*
 * Moves one figure with a delayed routine that hands over to a chain of two tweens, changing the
 * animator's integer as it sets off and as it arrives. It starts from the first frame, so the
 * component has to be disabled in the scene until its cue.
 */
#include "game/cutscenes/CutSceneCharacterController.h"

#include "engine/character/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/drivers/CharcterSelection.h"

namespace bw::game {

void CutSceneCharacterController::Describe(FieldTable<CutSceneCharacterController>& t) {
    t.Field("delay", &CutSceneCharacterController::delay);
    t.Field("path", &CutSceneCharacterController::path);
    t.Field("duration", &CutSceneCharacterController::duration);
}

void CutSceneCharacterController::OnFirstFrame() {
    Body = &transform();
    ac = object().Get<Animator>();
    StartRoutine(WalkOff());
}

Routine CutSceneCharacterController::WalkOff() {
    co_await WaitRealSeconds{delay};
    // Set before the first step, so the march is requested as the figure begins to move.
    if (ac) ac->SetInteger(CharcterSelection::kDanceParameter, kMarch);
    StepTo(0);
}

void CutSceneCharacterController::StepTo(int point) {
    Transform* to = point < int(path.size()) ? path[size_t(point)].Get() : nullptr;
    // Without point 0 the figure marches on the spot; without point 1 it stops at point 0 still
    // marching, because only arrival at point 1 sets the dance.
    if (!Body || !to) return;
    Tweens::MoveTo(*Body, to->Position(), kStepSeconds).WithEase(Ease::Linear).OnDone([this, point] {
        if (point == 0) return StepTo(1);
        if (ac) ac->SetInteger(CharcterSelection::kDanceParameter, kDanceAtTheEnd);
    });
}

}  // namespace bw::game
