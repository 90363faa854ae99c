/*
 * Keeps the player's progress and choices in memory and in the saved store together. One table,
 * SavedKeys, ties each stored key to its field, its property and its default; the constructor
 * walks it to set the defaults and LoadGameData walks it again to read the store. After that,
 * getters read only the fields, while each setter updates its field and writes the same key. The
 * key constants are shared by the table and the setters, so loading and saving cannot drift apart.
 */
#include "game/state/GameData.h"

namespace bw::game {
namespace {

// These strings are the names under which existing saves hold their values, so their spelling must
// stay as it is: with a changed key the old value is no longer found and the field falls back to
// its default. They follow no common pattern, so a key cannot be worked out from its property's
// name.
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

// The saved fields have no initialisers of their own, so a new one needs a row here as well as a
// setter; without the row the constructor leaves it indeterminate and loading passes it by. The
// table is built on the first call and shared by every GameData.
const std::vector<SavedKey<GameData>>& GameData::SavedKeys() {
    // Each row gives the key, the field, the property and the default. A property's name covers
    // both its getter and its setter, so the parameter type of Saved decides which one is taken.
    // The enumeration rows name one more enumerator after the default.
    static const std::vector<SavedKey<GameData>> keys = {
        Saved(kSimpleStuntLvlNo, &GameData::simpleStuntLvlNo, &GameData::SimpleStuntLvlNo, 0),
        Saved(kSimpleStuntUnlockLvl, &GameData::simpleStuntUnlockLvl, &GameData::SimpleStuntUnlockLvl, 0),
        Saved(kGTStuntLvlNo, &GameData::gtStuntLvlNo, &GameData::GTStuntLvlNo, 0),
        Saved(kGtStuntUnlockLvl, &GameData::gtStuntUnlockLvl, &GameData::GtStuntUnlockLvl, 0),
        Saved(kMultiplayerLvlNo, &GameData::multiplayerLvlNo, &GameData::MultiplayerLvlNo, 0),
        Saved(kMultiplayerUnlockLvl, &GameData::multiplayerUnlockLvl, &GameData::MultiplayerUnlockLvl, 0),
        Saved(kParkingLvlNo, &GameData::parkingLvlNo, &GameData::ParkingLvlNo, 0),
        Saved(kParkingUnlockLvl, &GameData::parkingUnlockLvl, &GameData::ParkingUnlockLvl, 0),
        Saved(kGtModeUnlockedVideoAdCount, &GameData::gtModeUnlockedVideoAdCount,
              &GameData::GtModeUnlockedVideoAdCount, 0),
        Saved(kMpModeUnlockedVideoAdCount, &GameData::mpModeUnlockedVideoAdCount,
              &GameData::MpModeUnlockedVideoAdCount, 0),
        Saved(kParkingModeUnlockedVideoAdCount, &GameData::parkingModeUnlockedVideoAdCount,
              &GameData::ParkingModeUnlockedVideoAdCount, 0),
        Saved(kMPCoin, &GameData::mpCoins, &GameData::MPCoin, 0),
        Saved(kModernCoin, &GameData::moderncoin, &GameData::ModernCoin, 0),
        Saved(kFirstimeOpen, &GameData::firstimeOpen, &GameData::FirstimeOpen, 0),
        Saved(kLastFaildLvlRand, &GameData::lastFaildLvlRand, &GameData::LastFaildLvlRand, -1),
        Saved(kRestartedlvlno, &GameData::restartedlvlno, &GameData::Restartedlvlno, -1),
        Saved(kRatedThisGame, &GameData::ratedThisGame, &GameData::RatedThisGame, 0),
        Saved(kMultiplayerMode, &GameData::multiplayerMode, &GameData::MultiplayerMode, MPModes::Frontline,
              MPModes::Domination),
        Saved(kMultiplayerEnv, &GameData::multiplayerEnv, &GameData::MultiplayerEnv, MPEnvironment::Random,
              MPEnvironment::Eagelenest),
        Saved(kGameMode, &GameData::gameMode, &GameData::GameMode, bw::game::GameMode::SimpleStuntMode,
              bw::game::GameMode::Parking),
        Saved(kRandomselection, &GameData::randomselection, &GameData::Randomselection, false),
        Saved(kHasfailedmatch, &GameData::hasfailedmatch, &GameData::Hasfailedmatch, false),
        Saved(kShouldIncreaseDifficulty, &GameData::shouldIncreaseDifficulty,
              &GameData::ShouldIncreaseDifficulty, false),
        Saved(kDifficultyLevel, &GameData::gamedifficulty, &GameData::DifficultyLevel, 0),
    };
    return keys;
}

// The constructor has already set the defaults, which is what lets an absent key be passed over.
// The two public fields that are never stored have no row and keep their values.
void GameData::LoadGameData() {
    for (const SavedKey<GameData>& key : SavedKeys()) key.load(*this, saved);
}

// The assignment inside the call yields the value just set, so field and store receive the same
// number. The other setters work the same way, and none of them checks a range.
void GameData::SimpleStuntLvlNo(int value) {
    saved.WriteInt(kSimpleStuntLvlNo, simpleStuntLvlNo = value);
}
// Takes the level as given, even one lower than before; a caller that must not lock levels again
// has to compare first.
void GameData::SimpleStuntUnlockLvl(int value) {
    saved.WriteInt(kSimpleStuntUnlockLvl, simpleStuntUnlockLvl = value);
}
void GameData::GTStuntLvlNo(int value) {
    saved.WriteInt(kGTStuntLvlNo, gtStuntLvlNo = value);
}
void GameData::GtStuntUnlockLvl(int value) {
    saved.WriteInt(kGtStuntUnlockLvl, gtStuntUnlockLvl = value);
}
void GameData::MultiplayerLvlNo(int value) {
    saved.WriteInt(kMultiplayerLvlNo, multiplayerLvlNo = value);
}
void GameData::MultiplayerUnlockLvl(int value) {
    saved.WriteInt(kMultiplayerUnlockLvl, multiplayerUnlockLvl = value);
}
void GameData::ParkingLvlNo(int value) {
    saved.WriteInt(kParkingLvlNo, parkingLvlNo = value);
}
void GameData::ParkingUnlockLvl(int value) {
    saved.WriteInt(kParkingUnlockLvl, parkingUnlockLvl = value);
}
// Expects the new total, not a step: after a second video the caller passes 2, which is the count
// that unlocks the mode.
void GameData::GtModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kGtModeUnlockedVideoAdCount, gtModeUnlockedVideoAdCount = value);
}
void GameData::MpModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kMpModeUnlockedVideoAdCount, mpModeUnlockedVideoAdCount = value);
}
void GameData::ParkingModeUnlockedVideoAdCount(int value) {
    saved.WriteInt(kParkingModeUnlockedVideoAdCount, parkingModeUnlockedVideoAdCount = value);
}
// Stores the balance without telling the top bar; CashManager raises that event after calling
// this. Negative values are kept too: with 100 coins, CreditMPCoins(150) arrives here as -50.
void GameData::MPCoin(int value) {
    saved.WriteInt(kMPCoin, mpCoins = value);
}
void GameData::ModernCoin(int value) {
    saved.WriteInt(kModernCoin, moderncoin = value);
}
void GameData::FirstimeOpen(int value) {
    saved.WriteInt(kFirstimeOpen, firstimeOpen = value);
}
void GameData::LastFaildLvlRand(int value) {
    saved.WriteInt(kLastFaildLvlRand, lastFaildLvlRand = value);
}
// Writing -1 puts it back to no restart pending; 0 is not empty, since it is a real level index.
void GameData::Restartedlvlno(int value) {
    saved.WriteInt(kRestartedlvlno, restartedlvlno = value);
}
void GameData::RatedThisGame(int value) {
    saved.WriteInt(kRatedThisGame, ratedThisGame = value);
}
// Enumerations go through WriteEnum, so callers need no cast to int.
void GameData::MultiplayerMode(MPModes value) {
    saved.WriteEnum(kMultiplayerMode, multiplayerMode = value);
}
void GameData::MultiplayerEnv(MPEnvironment value) {
    saved.WriteEnum(kMultiplayerEnv, multiplayerEnv = value);
}
// Set this before the gameplay scene activates MultiplayerModeManager, which compares it with
// multiplayer at that moment to decide whether to run the race start. The parameter type is
// qualified because the property's own name hides the enumeration inside the class.
void GameData::GameMode(bw::game::GameMode value) {
    saved.WriteEnum(kGameMode, gameMode = value);
}
void GameData::Randomselection(bool value) {
    saved.WriteBool(kRandomselection, randomselection = value);
}
void GameData::Hasfailedmatch(bool value) {
    saved.WriteBool(kHasfailedmatch, hasfailedmatch = value);
}
// Separate from DifficultyLevel: setting this flag does not change the level, and neither setter
// touches the other's key.
void GameData::ShouldIncreaseDifficulty(bool value) {
    saved.WriteBool(kShouldIncreaseDifficulty, shouldIncreaseDifficulty = value);
}
// The field behind this property is gamedifficulty, named after the stored key and not after the
// property.
void GameData::DifficultyLevel(int value) {
    saved.WriteInt(kDifficultyLevel, gamedifficulty = value);
}

}  // namespace bw::game
