#include "game/state/GameData.h"

namespace bw::game {
namespace {

constexpr std::string_view kSimpleStuntLvlNo = "camplvlvno";
constexpr std::string_view kSimpleStuntUnlockLvl = "campunlocklvl";
constexpr std::string_view kGTStuntLvlNo = "surlvlno";
constexpr std::string_view kGtStuntUnlockLvl = " survUnlockLvl";  // the leading blank belongs to the key
constexpr std::string_view kMultiplayerLvlNo = "multiplayerlvlno";
constexpr std::string_view kMultiplayerUnlockLvl = "multiplayerunlockedlevel";
constexpr std::string_view kParkingLvlNo = "parkinglvlno";
constexpr std::string_view kParkingUnlockLvl = "parkingunlockedlevel";
constexpr std::string_view kGtModeUnlockedVideoAdCount = "gtmoderewardadcount";
constexpr std::string_view kMpModeUnlockedVideoAdCount = "mpmoderewardadcount";
constexpr std::string_view kParkingModeUnlockedVideoAdCount = "parkingmoderewardadcount";
constexpr std::string_view kMPCoin = "mpCoins";
constexpr std::string_view kModernCoin = "moderncoin";
constexpr std::string_view kFirstimeOpen = "firstimeOpen";
constexpr std::string_view kLastFaildLvlRand = "lastFaildLvlRand";
constexpr std::string_view kRestartedlvlno = "levelRestartNo";
constexpr std::string_view kRatedThisGame = "ratedthisgame";
constexpr std::string_view kMultiplayerMode = "multiplayerMode";
constexpr std::string_view kMultiplayerEnv = "multiplayerEnv";
constexpr std::string_view kGameMode = "gameMode";
constexpr std::string_view kRandomselection = "randomselection";
constexpr std::string_view kHasfailedmatch = "hasfailedmatch";
constexpr std::string_view kShouldIncreaseDifficulty = "shouldIncreaseDifficulty";
constexpr std::string_view kDifficultyLevel = "gamedifficulty";

}  // namespace

void GameData::LoadGameData() {
    simpleStuntLvlNo = saved.ReadInt(kSimpleStuntLvlNo, simpleStuntLvlNo);
    simpleStuntUnlockLvl = saved.ReadInt(kSimpleStuntUnlockLvl, simpleStuntUnlockLvl);
    gtStuntLvlNo = saved.ReadInt(kGTStuntLvlNo, gtStuntLvlNo);
    gtStuntUnlockLvl = saved.ReadInt(kGtStuntUnlockLvl, gtStuntUnlockLvl);
    multiplayerLvlNo = saved.ReadInt(kMultiplayerLvlNo, multiplayerLvlNo);
    multiplayerUnlockLvl = saved.ReadInt(kMultiplayerUnlockLvl, multiplayerUnlockLvl);
    parkingLvlNo = saved.ReadInt(kParkingLvlNo, parkingLvlNo);
    parkingUnlockLvl = saved.ReadInt(kParkingUnlockLvl, parkingUnlockLvl);
    gtModeUnlockedVideoAdCount = saved.ReadInt(kGtModeUnlockedVideoAdCount, gtModeUnlockedVideoAdCount);
    mpModeUnlockedVideoAdCount = saved.ReadInt(kMpModeUnlockedVideoAdCount, mpModeUnlockedVideoAdCount);
    parkingModeUnlockedVideoAdCount =
        saved.ReadInt(kParkingModeUnlockedVideoAdCount, parkingModeUnlockedVideoAdCount);
    mpCoins = saved.ReadInt(kMPCoin, mpCoins);
    moderncoin = saved.ReadInt(kModernCoin, moderncoin);
    firstimeOpen = saved.ReadInt(kFirstimeOpen, firstimeOpen);
    lastFaildLvlRand = saved.ReadInt(kLastFaildLvlRand, lastFaildLvlRand);
    restartedlvlno = saved.ReadInt(kRestartedlvlno, restartedlvlno);
    ratedThisGame = saved.ReadInt(kRatedThisGame, ratedThisGame);
    multiplayerMode = saved.ReadEnum(kMultiplayerMode, multiplayerMode, MPModes::Domination);
    multiplayerEnv = saved.ReadEnum(kMultiplayerEnv, multiplayerEnv, MPEnvironment::Eagelenest);
    gameMode = saved.ReadEnum(kGameMode, gameMode, bw::game::GameMode::Parking);
    randomselection = saved.ReadBool(kRandomselection, randomselection);
    hasfailedmatch = saved.ReadBool(kHasfailedmatch, hasfailedmatch);
    shouldIncreaseDifficulty = saved.ReadBool(kShouldIncreaseDifficulty, shouldIncreaseDifficulty);
    gamedifficulty = saved.ReadInt(kDifficultyLevel, gamedifficulty);
}

void GameData::SimpleStuntLvlNo(int value) { saved.WriteInt(kSimpleStuntLvlNo, simpleStuntLvlNo = value); }
void GameData::SimpleStuntUnlockLvl(int value) {
    saved.WriteInt(kSimpleStuntUnlockLvl, simpleStuntUnlockLvl = value);
}
void GameData::GTStuntLvlNo(int value) { saved.WriteInt(kGTStuntLvlNo, gtStuntLvlNo = value); }
void GameData::GtStuntUnlockLvl(int value) { saved.WriteInt(kGtStuntUnlockLvl, gtStuntUnlockLvl = value); }
void GameData::MultiplayerLvlNo(int value) { saved.WriteInt(kMultiplayerLvlNo, multiplayerLvlNo = value); }
void GameData::MultiplayerUnlockLvl(int value) {
    saved.WriteInt(kMultiplayerUnlockLvl, multiplayerUnlockLvl = value);
}
void GameData::ParkingLvlNo(int value) { saved.WriteInt(kParkingLvlNo, parkingLvlNo = value); }
void GameData::ParkingUnlockLvl(int value) { saved.WriteInt(kParkingUnlockLvl, parkingUnlockLvl = value); }
void GameData::GtModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kGtModeUnlockedVideoAdCount, gtModeUnlockedVideoAdCount = value);
}
void GameData::MpModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kMpModeUnlockedVideoAdCount, mpModeUnlockedVideoAdCount = value);
}
void GameData::ParkingModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kParkingModeUnlockedVideoAdCount, parkingModeUnlockedVideoAdCount = value);
}
void GameData::MPCoin(int value) { saved.WriteInt(kMPCoin, mpCoins = value); }
void GameData::ModernCoin(int value) { saved.WriteInt(kModernCoin, moderncoin = value); }
void GameData::FirstimeOpen(int value) { saved.WriteInt(kFirstimeOpen, firstimeOpen = value); }
void GameData::LastFaildLvlRand(int value) { saved.WriteInt(kLastFaildLvlRand, lastFaildLvlRand = value); }
void GameData::Restartedlvlno(int value) { saved.WriteInt(kRestartedlvlno, restartedlvlno = value); }
void GameData::RatedThisGame(int value) { saved.WriteInt(kRatedThisGame, ratedThisGame = value); }
void GameData::MultiplayerMode(MPModes value) { saved.WriteEnum(kMultiplayerMode, multiplayerMode = value); }
void GameData::MultiplayerEnv(MPEnvironment value) { saved.WriteEnum(kMultiplayerEnv, multiplayerEnv = value); }
void GameData::GameMode(bw::game::GameMode value) { saved.WriteEnum(kGameMode, gameMode = value); }
void GameData::Randomselection(bool value) { saved.WriteBool(kRandomselection, randomselection = value); }
void GameData::Hasfailedmatch(bool value) { saved.WriteBool(kHasfailedmatch, hasfailedmatch = value); }
void GameData::ShouldIncreaseDifficulty(bool value) {
    saved.WriteBool(kShouldIncreaseDifficulty, shouldIncreaseDifficulty = value);
}
void GameData::DifficultyLevel(int value) { saved.WriteInt(kDifficultyLevel, gamedifficulty = value); }

}  // namespace bw::game
