#pragma once
// The race's start, in the gameplay scene. In the race mode, when the boarding ends, it fades the
// screen out, moves the player's car to the level's start, fades back in and counts down 3-2-1-GO
// with a voice for each figure; at the end of GO it raises the level's race start. In the other
// modes it does nothing.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace bw {
class AudioClip;
class CanvasGroup;
class UiText;
}  // namespace bw

namespace bw::game {

class MultiplayerModeManager final : public Behaviour {
public:
    static constexpr float kVoiceVolume = 0.5f;

    Handle<CanvasGroup> fadeCanvas;  // the full-screen fade
    Handle<UiText> countDownText;    // the countdown figure
    std::shared_ptr<AudioClip> oneAC, twoAC, threeAC, goAC;

    ~MultiplayerModeManager() override;

    static void Describe(FieldTable<MultiplayerModeManager>& t);

    /// Fades fadeCanvas to opacity 1 (show) or 0 in `Time` seconds.
    void ShowFadePanel(bool show, float Time);
    void ShowCountDown();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static bool IsRaceMode();
    void Init();
    Routine SetUpRace();
    void ShowFigure(const char* figure, const std::shared_ptr<AudioClip>& voice);
    void StartRace();

    bool attached_ = false;
};

}  // namespace bw::game
