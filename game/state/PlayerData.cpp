#include "game/state/PlayerData.h"

namespace bw::game {
namespace {

constexpr std::string_view kPlayerName = "playerName";
constexpr std::string_view kPlayerLevel = "playerLevel";
constexpr std::string_view kPlayerCurrentXP = "playerCurrentXP";
constexpr std::string_view kPlayerMaximumXP = "playerMaximumXP";
constexpr std::string_view kInjectionAmo = "AMOinjectionAmo";
constexpr std::string_view kAutofiremode = "autofiremode";
constexpr std::string_view kMenuMusicVolume = "menumusicVolume";
constexpr std::string_view kGameplaymusicVolume = "gameplaymusicVolume";
constexpr std::string_view kSfxVolume = "sfxVolume";
constexpr std::string_view kSensitivity = "sensitivity";
constexpr std::string_view kVoiceoverVolume = "voiceoverVolume";

constexpr int kMaximumXPPerLevel = 60;

}  // namespace

void PlayerData::LoadPlayerData() {
    playerName = saved.ReadString(kPlayerName, playerName);
    playerLevel = saved.ReadInt(kPlayerLevel, playerLevel);
    playerCurrentXP = saved.ReadInt(kPlayerCurrentXP, playerCurrentXP);
    playerMaximumXP = saved.ReadInt(kPlayerMaximumXP, playerMaximumXP);
    injectionAmo = saved.ReadInt(kInjectionAmo, injectionAmo);
    autofiremode = saved.ReadBool(kAutofiremode, true);
    menumusicVolume = saved.ReadFloat(kMenuMusicVolume, menumusicVolume);
    gameplaymusicVolume = saved.ReadFloat(kGameplaymusicVolume, gameplaymusicVolume);
    sfxVolume = saved.ReadFloat(kSfxVolume, sfxVolume);
    sensitivity = saved.ReadFloat(kSensitivity, sensitivity);
    voiceoverVolume = saved.ReadFloat(kVoiceoverVolume, voiceoverVolume);
}

void PlayerData::PlayerName(std::string_view value) {
    playerName = value;
    saved.WriteString(kPlayerName, playerName);
}
// Level and injections are loaded at launch, so their setters store too: otherwise a change would be
// lost at the next launch.
void PlayerData::PlayerLevel(int value) { saved.WriteInt(kPlayerLevel, playerLevel = value); }
void PlayerData::PlayerCurrentXP(int value) { saved.WriteInt(kPlayerCurrentXP, playerCurrentXP = value); }
void PlayerData::PlayerMaximumXP(int value) { saved.WriteInt(kPlayerMaximumXP, playerMaximumXP = value); }
void PlayerData::InjectionAmo(int value) { saved.WriteInt(kInjectionAmo, injectionAmo = value); }
void PlayerData::Autofiremode(bool value) { saved.WriteBool(kAutofiremode, autofiremode = value); }
void PlayerData::MenuMusicVolume(float value) { saved.WriteFloat(kMenuMusicVolume, menumusicVolume = value); }
void PlayerData::GameplaymusicVolume(float value) {
    saved.WriteFloat(kGameplaymusicVolume, gameplaymusicVolume = value);
}
void PlayerData::SfxVolume(float value) { saved.WriteFloat(kSfxVolume, sfxVolume = value); }
void PlayerData::Sensitivity(float value) { saved.WriteFloat(kSensitivity, sensitivity = value); }
void PlayerData::VoiceoverVolume(float value) { saved.WriteFloat(kVoiceoverVolume, voiceoverVolume = value); }

void PlayerData::UseInjection() { InjectionAmo(SaturatingAdd(injectionAmo, -1)); }

void PlayerData::AddInjection(int _amount) { InjectionAmo(SaturatingAdd(injectionAmo, _amount)); }

void PlayerData::AddPlayerLevel(int _amount) { PlayerLevel(SaturatingAdd(playerLevel, _amount)); }

bool PlayerData::AddPlayerXP(int _amount) {
    PlayerCurrentXP(SaturatingAdd(playerCurrentXP, _amount));
    if (playerCurrentXP < playerMaximumXP) return false;
    PlayerCurrentXP(SaturatingAdd(playerCurrentXP, -static_cast<long long>(playerMaximumXP)));
    AddPlayerLevel(1);
    PlayerMaximumXP(SaturatingAdd(0, static_cast<long long>(playerLevel) * kMaximumXPPerLevel));
    return true;
}

}  // namespace bw::game
