/*
 * Runs the timed lead-in to a race, from the end of the boarding to the start signal. Activation
 * subscribes Init to the car selection event in race mode only; Init starts the SetUpRace routine,
 * which hides the screen, moves the player's car and hands over to ShowCountDown. The countdown is
 * a tween sequence whose last callback raises MPLevel::onRaceStart, which the active MPLevel
 * answers. With the constants below, the signal comes about 6.3 seconds after the event: 2.3 for
 * the set-up and 4 for the figures.
 */
#include "game/race/MultiplayerModeManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/audio/AudioManager.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/GameManager.h"
#include "game/race/MPLevel.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

// The set-up after the boarding: a pause, the fade out, the move, a pause, the fade in.
constexpr float kBeforeFadeSeconds = 1.0f;
// Serves both as the length of each fade and as the wait after it, so the two stay in step.
constexpr float kFadeSeconds = 0.5f;
// Counted after the move, while the screen is still covered.
constexpr float kFadedSeconds = 0.3f;
// Each figure grows from nothing to full size in this time.
constexpr float kFigureSeconds = 1.0f;

}  // namespace

// Covers destruction while still subscribed; otherwise the static event would keep a callback into
// a dead object.
MultiplayerModeManager::~MultiplayerModeManager() {
    if (attached_) CharcterSelection::OnCarSelected.Detach(this, &MultiplayerModeManager::Init);
}

void MultiplayerModeManager::Describe(FieldTable<MultiplayerModeManager>& t) {
    t.Field("fadeCanvas", &MultiplayerModeManager::fadeCanvas);
    t.Field("countDownText", &MultiplayerModeManager::countDownText);
    t.Field("oneAC", &MultiplayerModeManager::oneAC);
    t.Field("twoAC", &MultiplayerModeManager::twoAC);
    t.Field("threeAC", &MultiplayerModeManager::threeAC);
    t.Field("goAC", &MultiplayerModeManager::goAC);
}

bool MultiplayerModeManager::IsRaceMode() {
    const DataManager* data = DataManager::instance.Get();
    return data && data->gameData.GameMode() == GameMode::multiplayer;
}

// The mode is read only here, so it must be chosen before activation. attached_ stops a second
// subscription, which would run the set-up twice.
void MultiplayerModeManager::OnActivated() {
    if (!IsRaceMode() || attached_) return;
    CharcterSelection::OnCarSelected.Attach(this, &MultiplayerModeManager::Init);
    attached_ = true;
}

// Goes by attached_ and not by the mode, which may have changed since activation.
void MultiplayerModeManager::OnDeactivated() {
    if (!attached_) return;
    CharcterSelection::OnCarSelected.Detach(this, &MultiplayerModeManager::Init);
    attached_ = false;
}

void MultiplayerModeManager::Init() {
    StartRoutine(SetUpRace());
}

Routine MultiplayerModeManager::SetUpRace() {
    co_await WaitSeconds{kBeforeFadeSeconds};
    ShowFadePanel(true, kFadeSeconds);
    co_await WaitSeconds{kFadeSeconds};
    // Looked up only now, with the screen fully covered, so the jump of the car is not seen. A
    // missing level is logged and the countdown still runs.
    GameManager* game = GameManager::instance.Get();
    if (game && game->mPLevel) {
        game->mPLevel->SetPositionOfMainPlayer();
    } else {
        Log::Error("MultiplayerModeManager: the level has no MPLevel; the player's car stays where it is");
    }
    co_await WaitSeconds{kFadedSeconds};
    ShowFadePanel(false, kFadeSeconds);
    co_await WaitSeconds{kFadeSeconds};
    ShowCountDown();
}

// Without a canvas nothing fades, but SetUpRace keeps its waits, so the timing is the same.
void MultiplayerModeManager::ShowFadePanel(bool show, float Time) {
    if (fadeCanvas) Tweens::FadeTo(*fadeCanvas, show ? 1.0f : 0.0f, Time);
}

void MultiplayerModeManager::ShowCountDown() {
    if (!countDownText) {
        Log::Error("MultiplayerModeManager: no countdown text; the race starts at once");
        StartRace();
        return;
    }
    Transform& figure = countDownText->transform();
    figure.SetLocalScale({0, 0, 0});
    ShowFigure("3", threeAC);
    // Each figure grows for a second, then a zero-length step snaps it back to nothing before the
    // callback swaps the text, so a new figure is not seen at full size. GO has no snap back,
    // because StartRace hides the text.
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(figure, 1, kFigureSeconds))
        .Append(Tweens::ScaleTo(figure, 0, 0))
        .AppendCallback([this] { ShowFigure("2", twoAC); })
        .Append(Tweens::ScaleTo(figure, 1, kFigureSeconds))
        .Append(Tweens::ScaleTo(figure, 0, 0))
        .AppendCallback([this] { ShowFigure("1", oneAC); })
        .Append(Tweens::ScaleTo(figure, 1, kFigureSeconds))
        .Append(Tweens::ScaleTo(figure, 0, 0))
        .AppendCallback([this] { ShowFigure("GO", goAC); })
        .Append(Tweens::ScaleTo(figure, 1, kFigureSeconds))
        .AppendCallback([this] { StartRace(); });
}

// Text and voice are independent: with no AudioManager the figure still changes, silently.
void MultiplayerModeManager::ShowFigure(const char* figure, const std::shared_ptr<AudioClip>& voice) {
    if (countDownText) countDownText->text = figure;
    if (AudioManager* sounds = AudioManager::Instance())
        sounds->PlayAnyOneShotSound(voice, kVoiceVolume, false);
}

void MultiplayerModeManager::StartRace() {
    if (countDownText) countDownText->object().SetActive(false);
    MPLevel::onRaceStart.Raise();
}

}  // namespace bw::game
