/*
 * Connects the settings controls to the places their values live: volume goes to the key-value
 * store and the audio system, sensitivity and voice-over to DataManager's player record.
 * SetUpPopup attaches the lasting handlers; OnActivated then reloads the volume and voice-over
 * sliders, checks for a level-up and swaps the top banner for the rectangular one. HideSettings
 * reverses the banner changes. DataManager, AdsController and MenuManager are looked up at the
 * moment of use, and their step is skipped when there is none.
 */
#include "game/menus/SettingsPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreService.h"
#include "game/ads/AdsController.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"
#include "game/menus/Links.h"
#include "game/menus/MenuManager.h"
#include "game/state/DataManager.h"

namespace bw::game {

void SettingsPanel::Describe(FieldTable<SettingsPanel>& t) {
    DescribePopup(t);
    t.Field("musicSlider", &SettingsPanel::musicSlider);
    t.Field("soundSlider", &SettingsPanel::soundSlider);
    t.Field("sensitivitySlider", &SettingsPanel::sensitivitySlider);
    t.Field("voiceOverSlider", &SettingsPanel::voiceOverSlider);
    t.Field("closeButton", &SettingsPanel::closeButton);
    t.Field("moreGamesButton", &SettingsPanel::moreGamesButton);
    t.Field("privacyButton", &SettingsPanel::privacyButton);
    t.Field("resumeButton", &SettingsPanel::resumeButton);
    t.Field("restartButton", &SettingsPanel::restartButton);
    t.Field("homeButton", &SettingsPanel::homeButton);
}

void SettingsPanel::SetUpPopup() {
    AbstractUIPopup::SetUpPopup();
    // The music and sound sliders are left to OnActivated, which connects them after giving them
    // their stored value.
    if (sensitivitySlider) sensitivitySlider->changed.Attach(this, &SettingsPanel::SetMouseSensitivity);
    if (voiceOverSlider) voiceOverSlider->changed.Attach(this, &SettingsPanel::SetVoiceOverValue);
    // Pairs each button with its handler so that one loop can wire them; a button the scene leaves
    // out is skipped, which lets the menu and gameplay scenes share this class.
    const std::pair<Handle<UiButton>, void (SettingsPanel::*)()> buttons[] = {
        {closeButton, &SettingsPanel::HideSettings}, {moreGamesButton, &SettingsPanel::OnMoreGames},
        {privacyButton, &SettingsPanel::OnPrivacy},  {resumeButton, &SettingsPanel::Resume},
        {restartButton, &SettingsPanel::ReStart},    {homeButton, &SettingsPanel::LoadMainmenu}};
    for (const auto& [button, action] : buttons)
        if (button) button->clicked.Attach(this, action);
}

void SettingsPanel::OnActivated() {
    KeyValueStore& store = StoreService::Of(engine());
    const float volume = store.GetFloat(AudioManager::kSoundControlKey, 0.0f);
    // Set without notifying: the sliders show the stored value, they do not store it again.
    if (musicSlider) musicSlider->SetValue(volume, false);
    if (soundSlider) soundSlider->SetValue(volume, false);
    for (auto [slider, handler] : {std::pair{musicSlider.Get(), &SettingsPanel::SetMusicValue},
                                   std::pair{soundSlider.Get(), &SettingsPanel::SetSoundValue}}) {
        // An absent slider gives a null pointer here, and there is nothing to connect.
        if (!slider) continue;
        slider->changed.Detach(this, handler);  // connected once however often the popup opens
        slider->changed.Attach(this, handler);
    }
    AudioSystem::Of(engine()).SetMasterVolume(volume);
    if (DataManager* data = DataManager::instance.Get()) {
        PlayerData& player = data->playerData;
        if (voiceOverSlider) voiceOverSlider->SetValue(player.VoiceoverVolume(), false);
        // A single check, not a loop, so one opening gives at most one level: with 250 experience
        // and a maximum of 100, this opening makes the maximum 200 and the next makes it 400.
        if (player.PlayerCurrentXP() >= player.PlayerMaximumXP()) {
            // Doubled in long long because int could overflow: 1,500,000,000 becomes
            // 3,000,000,000, which is then capped at INT_MAX.
            player.PlayerMaximumXP(int(std::min<long long>(2LL * player.PlayerMaximumXP(), INT_MAX)));
            player.PlayerLevel(player.PlayerLevel() +
                               1);  // stored, so the level the doubling stands for is kept
        }
    }
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideTopBanner();
        ads->ShowRectBanner();
    }
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ShowBannerBg(false);
}

// Shared by both volume handlers, so whichever slider moved last sets the one stored volume. The
// audio system is given the value read back from the store, under the same key OnActivated reads
// at the next opening.
void SettingsPanel::StoreMasterVolume(float volume) {
    KeyValueStore& store = StoreService::Of(engine());
    store.SetFloat(AudioManager::kSoundControlKey, volume);
    AudioSystem::Of(engine()).SetMasterVolume(store.GetFloat(AudioManager::kSoundControlKey, 0.0f));
}

void SettingsPanel::SetSoundValue(float v) {
    StoreMasterVolume(v);
}

void SettingsPanel::SetMusicValue(float _music) {
    StoreMasterVolume(_music);
}

// Without a DataManager the new value is only logged, not kept.
void SettingsPanel::SetMouseSensitivity(float _value) {
    if (DataManager* data = DataManager::instance.Get()) data->playerData.Sensitivity(_value);
    Log::Info(std::to_string(_value));
}

void SettingsPanel::SetVoiceOverValue(float _value) {
    if (DataManager* data = DataManager::instance.Get()) data->playerData.VoiceoverVolume(_value);
}

// Undoes the banner changes of OnActivated before the panel goes inactive.
void SettingsPanel::HideSettings() {
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ShowBannerBg(true);
    if (AdsController* ads = AdsController::Instance()) {
        ads->ShowTopBanner();
        ads->HideRectBanner();
    }
    object().SetActive(false);
}

void SettingsPanel::OnMoreGames() {
    OpenLinkIfReachable(engine(), kMoreGamesAddress);
}
void SettingsPanel::OnPrivacy() {
    OpenLinkIfReachable(engine(), kPrivacyAddress);
}
void SettingsPanel::FacebookLink() {
    OpenLinkAddress(engine(), kFacebookAddress);
}
void SettingsPanel::TwiterLink() {
    OpenLinkAddress(engine(), kTwitterAddress);
}
void SettingsPanel::YoutubeLink() {
    OpenLinkAddress(engine(), kYoutubeAddress);
}
void SettingsPanel::InstagramLink() {
    OpenLinkAddress(engine(), kInstagramAddress);
}
void SettingsPanel::KestrelLink() {
    OpenLinkAddress(engine(), kKestrelAddress);
}
void SettingsPanel::SkyrunLink() {
    OpenLinkAddress(engine(), kSkyrunAddress);
}

void SettingsPanel::LoadMainmenu() {
    GameManager::OnLive(&GameManager::LoadMainMenu);
}

void SettingsPanel::ReStart() {
    GameManager::OnLive(&GameManager::RestartScene);
}

void SettingsPanel::Resume() {
    object().SetActive(false);
}

}  // namespace bw::game
