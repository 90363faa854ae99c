/*
 * Keeps the player's profile and sound settings in fields and copies each change to the store at
 * once. The table from SavedKeys() ties a key to its field, setter and default; the constructor
 * resets the fields through it and LoadPlayerData fills them. Until that load the getters give
 * defaults, and a setter called earlier overwrites the saved value. The add and use methods pass a
 * saturated sum to the matching setter, so their results are stored too.
 */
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

const std::vector<SavedKey<PlayerData>>& PlayerData::SavedKeys() {
    // Built on the first call and shared by every record. Field is deduced from both the member
    // and its default, so the two types must match exactly: 0.7f rather than 0.7, a std::string
    // rather than a literal.
    static const std::vector<SavedKey<PlayerData>> keys = {
        Saved(kPlayerName, &PlayerData::playerName, &PlayerData::PlayerName, std::string("DeathStriker")),
        Saved(kPlayerLevel, &PlayerData::playerLevel, &PlayerData::PlayerLevel, 0),
        Saved(kPlayerCurrentXP, &PlayerData::playerCurrentXP, &PlayerData::PlayerCurrentXP, 0),
        Saved(kPlayerMaximumXP, &PlayerData::playerMaximumXP, &PlayerData::PlayerMaximumXP, 5000),
        Saved(kInjectionAmo, &PlayerData::injectionAmo, &PlayerData::InjectionAmo, 0),
        Saved(kAutofiremode, &PlayerData::autofiremode, &PlayerData::Autofiremode, true),
        Saved(kMenuMusicVolume, &PlayerData::menumusicVolume, &PlayerData::MenuMusicVolume, 0.7f),
        Saved(kGameplaymusicVolume, &PlayerData::gameplaymusicVolume, &PlayerData::GameplaymusicVolume,
              0.078f),
        Saved(kSfxVolume, &PlayerData::sfxVolume, &PlayerData::SfxVolume, -20.0f),
        Saved(kSensitivity, &PlayerData::sensitivity, &PlayerData::Sensitivity, 1.7f),
        Saved(kVoiceoverVolume, &PlayerData::voiceoverVolume, &PlayerData::VoiceoverVolume, 0.3f),
    };
    return keys;
}

void PlayerData::LoadPlayerData() {
    // Assigns the fields directly, not through the setters, so loading writes nothing back.
    for (const SavedKey<PlayerData>& key : SavedKeys()) key.load(*this, saved);
}

void PlayerData::PlayerName(std::string_view value) {
    playerName = value;
    saved.WriteString(kPlayerName, playerName);
}
// Level and injections are loaded at launch, so their setters store too: otherwise a change would be
// lost at the next launch.
void PlayerData::PlayerLevel(int value) {
    saved.WriteInt(kPlayerLevel, playerLevel = value);
}
void PlayerData::PlayerCurrentXP(int value) {
    saved.WriteInt(kPlayerCurrentXP, playerCurrentXP = value);
}
void PlayerData::PlayerMaximumXP(int value) {
    saved.WriteInt(kPlayerMaximumXP, playerMaximumXP = value);
}
void PlayerData::InjectionAmo(int value) {
    saved.WriteInt(kInjectionAmo, injectionAmo = value);
}
void PlayerData::Autofiremode(bool value) {
    saved.WriteBool(kAutofiremode, autofiremode = value);
}
void PlayerData::MenuMusicVolume(float value) {
    saved.WriteFloat(kMenuMusicVolume, menumusicVolume = value);
}
void PlayerData::GameplaymusicVolume(float value) {
    saved.WriteFloat(kGameplaymusicVolume, gameplaymusicVolume = value);
}
void PlayerData::SfxVolume(float value) {
    saved.WriteFloat(kSfxVolume, sfxVolume = value);
}
void PlayerData::Sensitivity(float value) {
    saved.WriteFloat(kSensitivity, sensitivity = value);
}
void PlayerData::VoiceoverVolume(float value) {
    saved.WriteFloat(kVoiceoverVolume, voiceoverVolume = value);
}

void PlayerData::UseInjection() {
    InjectionAmo(SaturatingAdd(injectionAmo, -1));
}

void PlayerData::AddInjection(int _amount) {
    InjectionAmo(SaturatingAdd(injectionAmo, _amount));
}

void PlayerData::AddPlayerLevel(int _amount) {
    PlayerLevel(SaturatingAdd(playerLevel, _amount));
}

// At level 1 with 50 points and a maximum of 60, adding 30 gives 80: 20 carry over, the level
// becomes 2 and the maximum 120. One call gains at most one level.
bool PlayerData::AddPlayerXP(int _amount) {
    PlayerCurrentXP(SaturatingAdd(playerCurrentXP, _amount));
    if (playerCurrentXP < playerMaximumXP) return false;
    // The old maximum has to be subtracted before it is replaced below. Widening it first keeps
    // the negation from overflowing.
    PlayerCurrentXP(SaturatingAdd(playerCurrentXP, -static_cast<long long>(playerMaximumXP)));
    AddPlayerLevel(1);
    // Uses the level just raised. The product is formed in long long, and adding it to 0 clamps it
    // to the int range.
    PlayerMaximumXP(SaturatingAdd(0, static_cast<long long>(playerLevel) * kMaximumXPPerLevel));
    return true;
}

}  // namespace bw::game
