#pragma once
// Progress per game mode, coins, the chosen mode and counters. A property reads as Name() and writes
// as Name(value); every write stores its key at once.
#include <vector>

#include "game/state/GameMode.h"
#include "game/state/MPEnvironment.h"
#include "game/state/MPModes.h"
#include "game/state/SavedKey.h"
#include "game/state/SavedValues.h"

namespace bw::game {

class GameData {
public:
    explicit GameData(Engine& engine) : saved(engine) {
        for (const SavedKey<GameData>& key : SavedKeys()) key.reset(*this);
    }

    /// Every saved key of the record, in the order loading reads them.
    static const std::vector<SavedKey<GameData>>& SavedKeys();

    /// Fills every field from the store; an absent key leaves the field's default.
    void LoadGameData();

    // Level numbers and unlocked levels are indices from 0 into the mode's level list.
    int SimpleStuntLvlNo() const { return simpleStuntLvlNo; }
    void SimpleStuntLvlNo(int value);
    int SimpleStuntUnlockLvl() const { return simpleStuntUnlockLvl; }
    void SimpleStuntUnlockLvl(int value);
    int GTStuntLvlNo() const { return gtStuntLvlNo; }
    void GTStuntLvlNo(int value);
    int GtStuntUnlockLvl() const { return gtStuntUnlockLvl; }
    void GtStuntUnlockLvl(int value);
    int MultiplayerLvlNo() const { return multiplayerLvlNo; }
    void MultiplayerLvlNo(int value);
    int MultiplayerUnlockLvl() const { return multiplayerUnlockLvl; }
    void MultiplayerUnlockLvl(int value);
    int ParkingLvlNo() const { return parkingLvlNo; }
    void ParkingLvlNo(int value);
    int ParkingUnlockLvl() const { return parkingUnlockLvl; }
    void ParkingUnlockLvl(int value);
    // Rewarded videos watched towards unlocking a mode; 2 or more means unlocked.
    int GtModeUnlockedVideoAdCount() const { return gtModeUnlockedVideoAdCount; }
    void GtModeUnlockedVideoAdCount(int value);
    int MpModeUnlockedVideoAdCount() const { return mpModeUnlockedVideoAdCount; }
    void MpModeUnlockedVideoAdCount(int value);
    int ParkingModeUnlockedVideoAdCount() const { return parkingModeUnlockedVideoAdCount; }
    void ParkingModeUnlockedVideoAdCount(int value);
    /// The coin balance; change it through CashManager so the top bar hears of it.
    int MPCoin() const { return mpCoins; }
    void MPCoin(int value);
    int ModernCoin() const { return moderncoin; }
    void ModernCoin(int value);
    int FirstimeOpen() const { return firstimeOpen; }
    void FirstimeOpen(int value);
    int LastFaildLvlRand() const { return lastFaildLvlRand; }
    void LastFaildLvlRand(int value);
    int Restartedlvlno() const { return restartedlvlno; }
    void Restartedlvlno(int value);
    int RatedThisGame() const { return ratedThisGame; }
    void RatedThisGame(int value);
    MPModes MultiplayerMode() const { return multiplayerMode; }
    void MultiplayerMode(MPModes value);
    MPEnvironment MultiplayerEnv() const { return multiplayerEnv; }
    void MultiplayerEnv(MPEnvironment value);
    // Qualified: inside the class the property's name hides the enumeration's.
    bw::game::GameMode GameMode() const { return gameMode; }
    void GameMode(bw::game::GameMode value);
    bool Randomselection() const { return randomselection; }
    void Randomselection(bool value);
    bool Hasfailedmatch() const { return hasfailedmatch; }
    void Hasfailedmatch(bool value);
    bool ShouldIncreaseDifficulty() const { return shouldIncreaseDifficulty; }
    void ShouldIncreaseDifficulty(bool value);
    int DifficultyLevel() const { return gamedifficulty; }
    void DifficultyLevel(int value);

    int unlockedModes = 0;                // never stored; part of the record's shape only
    bool waitforSplashAssetsLoad = true;  // never stored; part of the record's shape only

private:
    SavedValues saved;

    // Saved fields: their keys and defaults are in the table, SavedKeys().
    int simpleStuntLvlNo;
    int simpleStuntUnlockLvl;
    int gtStuntLvlNo;
    int gtStuntUnlockLvl;
    int multiplayerLvlNo;
    int multiplayerUnlockLvl;
    int parkingLvlNo;
    int parkingUnlockLvl;
    int gtModeUnlockedVideoAdCount;
    int mpModeUnlockedVideoAdCount;
    int parkingModeUnlockedVideoAdCount;
    int mpCoins;
    int moderncoin;
    int firstimeOpen;
    int lastFaildLvlRand;  // -1: no level chosen at random yet
    int restartedlvlno;    // -1: no restart pending
    int ratedThisGame;     // 1 once the player gave 4 or 5 stars
    MPModes multiplayerMode;
    MPEnvironment multiplayerEnv;
    bw::game::GameMode gameMode;
    bool randomselection;
    bool hasfailedmatch;
    bool shouldIncreaseDifficulty;
    int gamedifficulty;
};

}  // namespace bw::game
