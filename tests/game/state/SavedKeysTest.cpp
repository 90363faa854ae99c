// Every saved key, walked from the records' own tables: its default while absent, what its setter
// stores, and loading it back. Only the key names are written out here, as saved games hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/core/Log.h"

namespace bw::game::test {
namespace {

// Renaming or dropping one of these loses the player's value from every existing save; a new key
// is added here with its record's row.
const std::vector<std::string> kKeysInSavedGames = {"camplvlvno",
                                                    "campunlocklvl",
                                                    "surlvlno",
                                                    " survUnlockLvl",
                                                    "multiplayerlvlno",
                                                    "multiplayerunlockedlevel",
                                                    "parkinglvlno",
                                                    "parkingunlockedlevel",
                                                    "gtmoderewardadcount",
                                                    "mpmoderewardadcount",
                                                    "parkingmoderewardadcount",
                                                    "mpCoins",
                                                    "moderncoin",
                                                    "firstimeOpen",
                                                    "lastFaildLvlRand",
                                                    "levelRestartNo",
                                                    "ratedthisgame",
                                                    "multiplayerMode",
                                                    "multiplayerEnv",
                                                    "gameMode",
                                                    "randomselection",
                                                    "hasfailedmatch",
                                                    "shouldIncreaseDifficulty",
                                                    "gamedifficulty",
                                                    "playerName",
                                                    "playerLevel",
                                                    "playerCurrentXP",
                                                    "playerMaximumXP",
                                                    "AMOinjectionAmo",
                                                    "autofiremode",
                                                    "menumusicVolume",
                                                    "gameplaymusicVolume",
                                                    "sfxVolume",
                                                    "sensitivity",
                                                    "voiceoverVolume",
                                                    "selectedItem1",
                                                    "selectedItem2",
                                                    "selectedItem3",
                                                    "selectedItem4",
                                                    "lastusedslot",
                                                    "trialWeapon",
                                                    "secondaryWeapon",
                                                    "grenadeAmount"};

// A value of the key's type other than its default (enumerations: 1 or 0, both values of each).
StoreValue Sample(const StoreValue& defaultValue, const std::string& type) {
    // The type name must fit the alternative the default holds, as std::get throws on a mismatch.
    if (type == "float") return std::get<float>(defaultValue) + 0.5f;
    if (type == "text") return std::get<std::string>(defaultValue) + " II";
    const int value = std::get<int>(defaultValue);
    // Flags and enumerations are held as int. Staying within 0 and 1 keeps an enumeration on a
    // known value, so loading the sample does not trigger the fallback to the default.
    if (type == "bool" || type == "enum") return value == 0 ? 1 : 0;
    return value + 7;
}

// The entry under `key` has exactly the type and value of `expected`.
void ExpectStored(const KeyValueStore& store, std::string_view key, const StoreValue& expected) {
    // ASSERT leaves just this helper, not the calling test, so the walk goes on with the next key.
    ASSERT_TRUE(store.HasKey(key));
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Each getter receives a fallback that differs from the expected value (v + 1, or the
            // text with "?" added). If the getter has to fall back, the comparison fails instead
            // of agreeing by accident.
            if constexpr (std::is_same_v<V, int>) {
                EXPECT_EQ(store.GetInt(key, v + 1), v);
            } else if constexpr (std::is_same_v<V, float>) {
                EXPECT_EQ(store.GetFloat(key, v + 1), v);
            } else {
                EXPECT_EQ(store.GetString(key, v + "?"), v);
            }
        },
        expected);
}

// Writes straight to the store, past the record's setters, with the setter chosen by the
// alternative the value holds. The records know nothing of it until they load again.
void Put(KeyValueStore& store, std::string_view key, const StoreValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>)
                store.SetInt(key, v);
            else if constexpr (std::is_same_v<V, float>)
                store.SetFloat(key, v);
            else
                store.SetString(key, v);
        },
        value);
}

// Gives the tests one walk over the three records. Each record type has its own SavedKey type, so
// the checks are generic lambdas taking `auto`.
class SavedKeysTest : public StateFixture {
protected:
    /// Calls `check(record, key)` for every key of the three records of `data`.
    template <class Check>
    void ForEachKey(DataManager& data, Check check) {
        // The order of the three walks matters: the collected names are compared with
        // kKeysInSavedGames as a sequence, game keys first, then player, then weapon store.
        Walk(data.gameData, check);
        Walk(data.playerData, check);
        Walk(data.weaponStoreData, check);
    }

private:
    template <class Record, class Check>
    void Walk(Record& record, Check check) {
        for (const SavedKey<Record>& key : Record::SavedKeys()) {
            // Names the key in each failure message, since one assertion serves all the keys. The
            // quotes make the leading blank of " survUnlockLvl" visible.
            SCOPED_TRACE("'" + std::string(key.name) + "'");
            check(record, key);
        }
    }
};

TEST_F(SavedKeysTest, TheTablesHoldExactlyTheKeysSavedGamesHold) {
    std::vector<std::string> names;
    ForEachKey(CreateDataManager(), [&](auto&, const auto& key) { names.emplace_back(key.name); });
    // Vector equality also covers order and repeats, so a moved or doubled row fails just as a
    // renamed one does.
    EXPECT_EQ(names, kKeysInSavedGames);
}

TEST_F(SavedKeysTest, AbsentKeysGiveTheDefaultsAndLoadingWritesNothing) {
    ForEachKey(CreateDataManager(), [&](auto& record, const auto& key) {
        EXPECT_EQ(key.get(record), key.defaultValue);
        // An absent key must stay absent after loading; the defaults live in the record and are
        // not written out.
        EXPECT_FALSE(store().HasKey(key.name));
    });
}

TEST_F(SavedKeysTest, EverySetterStoresItsKeyAtOnceAfterItsRule) {
    ForEachKey(CreateDataManager(), [&](auto& record, const auto& key) {
        // The expectation goes through the key's rule, because a setter may store something other
        // than what it was given. The current slot, for instance, starts at 4, so its sample is
        // 11, and the setter turns that into 1.
        const StoreValue stored = key.rule(Sample(key.defaultValue, key.type));
        key.set(record, Sample(key.defaultValue, key.type));
        EXPECT_EQ(key.get(record), stored);
        ExpectStored(store(), key.name, stored);
    });
}

TEST_F(SavedKeysTest, LoadingReadsEveryKeyBack) {
    DataManager& data = CreateDataManager();
    // The samples are written past the setters, and the records still hold their defaults at this
    // point. The values found after Init can therefore only come from the store.
    ForEachKey(data,
               [&](auto&, const auto& key) { Put(store(), key.name, Sample(key.defaultValue, key.type)); });
    data.Init();
    ForEachKey(data, [&](auto& record, const auto& key) {
        // The rule is left out here on purpose of the comparison: loading takes a stored value as
        // it stands, and rules apply when a setter is called.
        EXPECT_EQ(key.get(record), Sample(key.defaultValue, key.type));
    });
}

TEST_F(SavedKeysTest, BoolsReadTrueOnlyWhenGreaterThanZero) {
    DataManager& data = CreateDataManager();
    // Pairs of the stored int and the flag it must read as. The -1 row tells "greater than zero"
    // from "not zero", and the 2 row shows that a flag comes back as 1 and not as the raw number.
    const std::vector<std::pair<int, int>> storedToRead = {{2, 1}, {1, 1}, {0, 0}, {-1, 0}};
    for (auto [stored, read] : storedToRead) {
        ForEachKey(data, [&](auto&, const auto& key) {
            if (std::string(key.type) == "bool") store().SetInt(key.name, stored);
        });
        // Init runs in each round because changing the store alone does not alter records that are
        // already loaded.
        data.Init();
        ForEachKey(data, [&](auto& record, const auto& key) {
            if (std::string(key.type) == "bool") {
                // The getter hands out a flag as an int, so the expected value is wrapped as an
                // int too; variants holding different alternatives never compare equal.
                EXPECT_EQ(key.get(record), StoreValue{read}) << "holding " << stored;
            }
        });
    }
}

TEST_F(SavedKeysTest, TheGtUnlockKeyNeedsItsLeadingBlank) {
    // The name without the blank is a different key, so its 5 must be ignored and the default of 0
    // kept.
    store().SetInt("survUnlockLvl", 5);
    DataManager& data = CreateDataManager();
    EXPECT_EQ(data.gameData.GtStuntUnlockLvl(), 0);
    store().SetInt(" survUnlockLvl", 5);
    // Reloading the game record alone is enough here, as the key belongs to it.
    data.gameData.LoadGameData();
    EXPECT_EQ(data.gameData.GtStuntUnlockLvl(), 5);
}

TEST_F(SavedKeysTest, AnUnknownEnumValueFallsBackToTheDefaultWithAWarning) {
    // Values from both sides of the valid range: 7 and 4 lie above it, -1 below.
    const std::vector<std::pair<const char*, int>> corrupt = {
        {"gameMode", 7}, {"multiplayerMode", -1}, {"multiplayerEnv", 4}};
    for (auto [key, value] : corrupt) store().SetInt(key, value);
    // The capture has to exist before the DataManager does, because the warnings are logged during
    // its first load.
    LogCapture log;
    DataManager& data = CreateDataManager();
    EXPECT_EQ(data.gameData.GameMode(), GameMode::SimpleStuntMode);
    EXPECT_EQ(data.gameData.MultiplayerMode(), MPModes::Frontline);
    EXPECT_EQ(data.gameData.MultiplayerEnv(), MPEnvironment::Random);
    EXPECT_TRUE(log.Contains("saved 'gameMode' holds 7, which is no known value; using 0"));
    // One warning for each of the three corrupt keys, and none for the keys that are merely
    // absent.
    EXPECT_EQ(log.Count("which is no known value"), 3);
}

}  // namespace
}  // namespace bw::game::test
