/*
 * Walks through cameraPaths by way of tween completions: each finished move either advances
 * currentPath and starts the next path or ends the sweep. Activation resets the index, so
 * activating the object again replays from the first path. An empty list or a path lacking one of
 * its points goes straight to the closing steps, so the screen and cameras are still handed back.
 */
#include "game/cutscenes/CinematicCameraEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CinematicCameraEffect::Describe(FieldTable<CinematicCameraEffect>& t) {
    DescribeEffect(t);
}

void CinematicCameraEffect::OnActivated() {
    // Filled in before the cameras are switched, or there would be no main camera to turn off
    // below.
    if (GameManager* game = GameManager::instance.Get(); game && !mainCamera) mainCamera = game->mainCamera;
    currentPath = 0;
    if (cinematicCamera) cinematicCamera->SetEnabled(true);
    if (mainCamera) mainCamera->SetEnabled(false);
    MoveCinematicCamera();
}

void CinematicCameraEffect::MoveCinematicCamera() {
    // The flash runs beside the move, not before it. It takes 0.2 + 0.6 = 0.8 s, so a path of 2 s
    // has a clear view for its last 1.2 s, and one shorter than 0.8 s is cut while the overlay is
    // still fading.
    if (CanvasGroup* overlay = canvasGroup.Get()) {
        overlay->object().SetActive(true);
        Tweens::FadeTo(*overlay, 1, kFlashInSeconds).OnDone([this] {
            if (canvasGroup) Tweens::FadeTo(*canvasGroup, 0, kFlashOutSeconds);
        });
    }
    if (currentPath < 0 || currentPath >= int(cameraPaths.size())) return FinishSweep();
    const CinematicCameraPath& path = cameraPaths[size_t(currentPath)];
    if (!path.startPoint || !path.endPoint) return FinishSweep();
    // The heading is set once from the start point; the end point's rotation is not used, so the
    // camera does not turn during the sweep.
    transform().SetRotation(path.startPoint->Rotation());
    transform().SetPosition(path.startPoint->Position());
    Tweens::MoveTo(transform(), path.endPoint->Position(), path.animTime)
        .WithEase(Ease::Linear)
        .OnDone([this] {
            if (currentPath < int(cameraPaths.size()) - 1) {
                ++currentPath;
                MoveCinematicCamera();
            } else {
                FinishSweep();
            }
        });
}

// The garage's showcase (no gameplay controller) gives the showroom camera back; in the gameplay
// scene the boarding enables the main camera later.
void CinematicCameraEffect::FinishSweep() {
    if (!GameManager::instance && mainCamera) mainCamera->SetEnabled(true);
    if (cinematicCamera) cinematicCamera->SetEnabled(false);
    if (canvasGroup) canvasGroup->object().SetActive(false);
    if (itemScreenCanvas) itemScreenCanvas->SetActive(true);
    if (cinematicCamera) cinematicCamera->object().SetActive(false);
    // Raised last, so listeners find the overlay hidden and the item screen already shown.
    if (onAnimationEnd.HasListeners()) onAnimationEnd.Raise();
}

}  // namespace bw::game
