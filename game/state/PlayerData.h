#pragma once
// The player's profile and sound settings. A property reads as Name() and writes as Name(value);
// every write stores its key at once.
#include <string>
#include <string_view>

#include "game/state/SavedValues.h"

namespace bw::game {

class PlayerData {
public:
    explicit PlayerData(Engine& engine) : saved(engine) {}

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

    std::string playerName = "DeathStriker";
    int playerLevel = 0;
    int playerCurrentXP = 0;
    int playerMaximumXP = 5000;  // experience needed for the next level
    int injectionAmo = 0;
    bool autofiremode = true;
    float menumusicVolume = 0.7f;
    float gameplaymusicVolume = 0.078f;  // the background music's volume in a gameplay scene
    float sfxVolume = -20.0f;            // dB, the player car's effects attenuation
    float sensitivity = 1.7f;
    float voiceoverVolume = 0.3f;
};

}  // namespace bw::game
