#pragma once
// A game mode's two saved numbers, the level being played and the highest unlocked, reached by
// mode so the rules over them need not switch on the mode themselves.
#include "game/state/GameData.h"
#include "game/state/GameMode.h"

namespace bw::game {

struct ModeProgress {
    int (GameData::*level)() const;
    void (GameData::*setLevel)(int);
    int (GameData::*unlocked)() const;
    void (GameData::*setUnlocked)(int);

    static ModeProgress Of(GameMode mode) {
        switch (mode) {
            case GameMode::GTStuntMode:
                return {&GameData::GTStuntLvlNo, &GameData::GTStuntLvlNo, &GameData::GtStuntUnlockLvl,
                        &GameData::GtStuntUnlockLvl};
            case GameMode::multiplayer:
                return {&GameData::MultiplayerLvlNo, &GameData::MultiplayerLvlNo,
                        &GameData::MultiplayerUnlockLvl, &GameData::MultiplayerUnlockLvl};
            case GameMode::Parking:
                return {&GameData::ParkingLvlNo, &GameData::ParkingLvlNo, &GameData::ParkingUnlockLvl,
                        &GameData::ParkingUnlockLvl};
            case GameMode::SimpleStuntMode:
                break;
        }
        return {&GameData::SimpleStuntLvlNo, &GameData::SimpleStuntLvlNo, &GameData::SimpleStuntUnlockLvl,
                &GameData::SimpleStuntUnlockLvl};
    }

    int Level(const GameData& data) const { return (data.*level)(); }
    void SetLevel(GameData& data, int value) const { (data.*setLevel)(value); }
    int Unlocked(const GameData& data) const { return (data.*unlocked)(); }
    void SetUnlocked(GameData& data, int value) const { (data.*setUnlocked)(value); }
};

}  // namespace bw::game
