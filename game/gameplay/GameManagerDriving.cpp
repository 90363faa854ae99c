// The operations the level's volumes call while the player drives.
#include <string>

#include "engine/character/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr float kCheckpointShownSeconds = 2;
constexpr float kSideViewSeconds = 3.3f;
constexpr float kWrongWayFadeSeconds = 1;
constexpr float kWastedPanelDelaySeconds = 1;
constexpr std::string_view kSeaOverlayFadeIn = "FadeIn";
// Store pages of two other games of ours.
constexpr std::string_view kKestrelStoreAddress = "https://store.breakwater.example/apps/kestrel";
constexpr std::string_view kSkyrunStoreAddress = "https://store.breakwater.example/apps/skyrun";

void PlayIfRegistry(SoundsID id) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(id);
}

}  // namespace

void GameManager::ShowCheckPoint() {
    if (checkpointObj && !checkpointObj->ActiveSelf()) checkpointObj->SetActive(true);
    CallLater("HideCheckPoint", kCheckpointShownSeconds);
}

void GameManager::HideCheckPoint() {
    if (checkpointObj && checkpointObj->ActiveSelf()) checkpointObj->SetActive(false);
}

void GameManager::SwitchCameraToSideView(CameraViewPosition) {
    CallLater("MoveBackTowardsMainCamera", kSideViewSeconds);
}

// The camera never leaves the chase view, so there is nothing to move back.
void GameManager::MoveBackTowardsMainCamera() {}

void GameManager::SwitchCameraToStunt(bool) {}

void GameManager::PlayWrongDirectoinAnimation(bool play) {
    if (!wrongDirectionObj) return;
    SceneObject& warning = wrongDirectionObj->object();
    if (play && !warning.ActiveSelf()) {
        warning.SetActive(true);
        wrongDirectionObj->SetOpacity(1);
        tween = Tweens::FadeTo(*wrongDirectionObj, 0, kWrongWayFadeSeconds)
                    .Looping(-1, LoopMode::PingPong)
                    .OnPassDone([] { PlayIfRegistry(SoundsID::reversebeep); });
    } else if (!play && warning.ActiveSelf()) {
        tween.Stop();
        warning.SetActive(false);
    }
}

// The first cause ends the level: a camera that comes back over the surface, or a second touch of
// an obstacle, must not bring a second wasted panel. The car stays where it failed.
void GameManager::CameraDrowningEffect(bool _fadein, LevelFailCause cause) {
    if (levelCompleted || islevelPaused || levelFailed) return;
    levelFailed = true;
    failCause = cause;
    PlayIfRegistry(SoundsID::drowning);
    if (seaImageAnimator) seaImageAnimator->SetBool(kSeaOverlayFadeIn, _fadein);
    if (gameplayPanelObj) gameplayPanelObj->SetActive(false);
    if (carControl) {
        carControl->StopEngine();
        carControl->permanentBrake = true;
    }
    CallLater("ShowWastedPanel", kWastedPanelDelaySeconds);
}

void GameManager::UpdateCoinsCollected() {
    ++coinsAmount;
    if (coinsCollectedText) coinsCollectedText->text = std::to_string(coinsAmount);
}

void GameManager::KestrelLink() {
    if (AppServices* services = engine().GetSystem<AppServices>())
        services->OpenAddress(kKestrelStoreAddress);
}

void GameManager::SkyrunLink() {
    if (AppServices* services = engine().GetSystem<AppServices>()) services->OpenAddress(kSkyrunStoreAddress);
}

}  // namespace bw::game
