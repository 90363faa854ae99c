#pragma once
// Progress per game mode, coins, the chosen mode and counters. A property reads as Name() and writes
// as Name(value); every write stores its key at once.
#include "game/state/GameMode.h"
#include "game/state/MPEnvironment.h"
#include "game/state/MPModes.h"
#include "game/state/SavedValues.h"

namespace bw::game {

class GameData {
public:
    explicit GameData(Engine& engine) : saved(engine) {}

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

    int unlockedModes = 0;                 // never stored; part of the record's shape only
    bool waitforSplashAssetsLoad = true;  // never stored; part of the record's shape only

private:
    SavedValues saved;

    int simpleStuntLvlNo = 0;
    int simpleStuntUnlockLvl = 0;
    int gtStuntLvlNo = 0;
    int gtStuntUnlockLvl = 0;
    int multiplayerLvlNo = 0;
    int multiplayerUnlockLvl = 0;
    int parkingLvlNo = 0;
    int parkingUnlockLvl = 0;
    int gtModeUnlockedVideoAdCount = 0;
    int mpModeUnlockedVideoAdCount = 0;
    int parkingModeUnlockedVideoAdCount = 0;
    int mpCoins = 0;
    int moderncoin = 0;
    int firstimeOpen = 0;
    int lastFaildLvlRand = -1;  // -1: no level chosen at random yet
    int restartedlvlno = -1;    // -1: no restart pending
    int ratedThisGame = 0;      // 1 once the player gave 4 or 5 stars
    MPModes multiplayerMode = MPModes::Frontline;
    MPEnvironment multiplayerEnv = MPEnvironment::Random;
    bw::game::GameMode gameMode = bw::game::GameMode::SimpleStuntMode;
    bool randomselection = false;
    bool hasfailedmatch = false;
    bool shouldIncreaseDifficulty = false;
    int gamedifficulty = 0;
};

}  // namespace bw::game
