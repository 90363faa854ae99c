#pragma once
// The player's profile and sound settings. A property reads as Name() and writes as Name(value);
// every write stores its key at once.
#include <string>
#include <string_view>
#include <vector>

#include "game/state/SavedKey.h"
#include "game/state/SavedValues.h"

namespace bw::game {

class PlayerData {
public:
    explicit PlayerData(Engine& engine) : saved(engine) {
        for (const SavedKey<PlayerData>& key : SavedKeys()) key.reset(*this);
    }

    /// Every saved key of the record, in the order loading reads them.
    static const std::vector<SavedKey<PlayerData>>& SavedKeys();

    /// Fills every field from the store; an absent key leaves the field's default.
    void LoadPlayerData();

    const std::string& PlayerName() const { return playerName; }
    void PlayerName(std::string_view value);
    int PlayerLevel() const { return playerLevel; }
    void PlayerLevel(int value);
    int PlayerCurrentXP() const { return playerCurrentXP; }
    void PlayerCurrentXP(int value);
    int PlayerMaximumXP() const { return playerMaximumXP; }
    void PlayerMaximumXP(int value);
    int InjectionAmo() const { return injectionAmo; }
    void InjectionAmo(int value);
    bool Autofiremode() const { return autofiremode; }
    void Autofiremode(bool value);
    float MenuMusicVolume() const { return menumusicVolume; }
    void MenuMusicVolume(float value);
    float GameplaymusicVolume() const { return gameplaymusicVolume; }
    void GameplaymusicVolume(float value);
    float SfxVolume() const { return sfxVolume; }
    void SfxVolume(float value);
    float Sensitivity() const { return sensitivity; }
    void Sensitivity(float value);
    float VoiceoverVolume() const { return voiceoverVolume; }
    void VoiceoverVolume(float value);

    /// Spends one injection.
    void UseInjection();
    void AddInjection(int _amount);
    /// Adds experience; on reaching the maximum the rest carries over into the next level, whose
    /// maximum is the new level times 60. True when the player went up a level.
    bool AddPlayerXP(int _amount);

private:
    void AddPlayerLevel(int _amount);

    SavedValues saved;

    // Saved fields: their keys and defaults are in the table, SavedKeys().
    std::string playerName;
    int playerLevel;
    int playerCurrentXP;
    int playerMaximumXP;  // experience needed for the next level
    int injectionAmo;
    bool autofiremode;
    float menumusicVolume;
    float gameplaymusicVolume;  // the background music's volume in a gameplay scene
    float sfxVolume;            // dB, the player car's effects attenuation
    float sensitivity;
    float voiceoverVolume;
};

}  // namespace bw::game
