#pragma once
// The settings popup: both volume sliders drive the one master volume stored under "SoundControl";
// sensitivity and voice-over go to the player's record; opening it levels the player up once the
// experience reaches the maximum. In the gameplay scene it also resumes, restarts or goes home.
#include "engine/ui/UiSlider.h"
#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class SettingsPanel final : public AbstractUIPopup {
public:
    Handle<UiSlider> musicSlider, soundSlider;            // 0..1
    Handle<UiSlider> sensitivitySlider, voiceOverSlider;  // may be absent
    Handle<UiButton> closeButton;                         // HideSettings: the banners come back
    Handle<UiButton> moreGamesButton, privacyButton;
    Handle<UiButton> resumeButton, restartButton, homeButton;  // gameplay scene only

    static void Describe(FieldTable<SettingsPanel>& t);

    void SetSoundValue(float v);
    void SetMusicValue(float _music);
    void SetMouseSensitivity(float _value);
    void SetVoiceOverValue(float _value);
    void HideSettings();
    void OnMoreGames();
    void OnPrivacy();
    void FacebookLink();
    void TwiterLink();
    void YoutubeLink();
    void InstagramLink();
    void KestrelLink();
    void SkyrunLink();
    void LoadMainmenu();
    void ReStart();
    void Resume();

protected:
    void SetUpPopup() override;
    void OnActivated() override;

private:
    void StoreMasterVolume(float volume);
};

}  // namespace bw::game
