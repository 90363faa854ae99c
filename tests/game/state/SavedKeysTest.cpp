// Every saved field in one table: its key, its value when the key is absent, and what its setter writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/core/Log.h"

namespace bw::game::test {
namespace {

// Bools appear as the integers 1 and 0, enumerations as their integer value, as the store holds them.
struct KeyCase {
    const char* key;
    StoreValue absent;  // the field's value when the key is absent
    StoreValue sample;  // a non-default value: set through the setter, expected under the key as is
    StoreValue (*get)(DataManager&);
    void (*set)(DataManager&, const StoreValue&);
    bool isBool = false;
};

int AsInt(const StoreValue& v) { return std::get<int>(v); }
float AsFloat(const StoreValue& v) { return std::get<float>(v); }

// Each row names its property once; these write the getter and setter around it.
#define BW_INT(key, absent, sample, record, property)                                              \
    KeyCase{key, StoreValue{absent}, StoreValue{sample},                                           \
            [](DataManager& m) { return StoreValue{static_cast<int>(m.record.property())}; },      \
            [](DataManager& m, const StoreValue& v) { m.record.property(AsInt(v)); }}
#define BW_BOOL(key, absent, record, property)                                                     \
    KeyCase{key, StoreValue{absent ? 1 : 0}, StoreValue{absent ? 0 : 1},                           \
            [](DataManager& m) { return StoreValue{m.record.property() ? 1 : 0}; },                \
            [](DataManager& m, const StoreValue& v) { m.record.property(AsInt(v) > 0); }, true}
#define BW_FLOAT(key, absent, sample, record, property)                                            \
    KeyCase{key, StoreValue{absent}, StoreValue{sample},                                           \
            [](DataManager& m) { return StoreValue{m.record.property()}; },                        \
            [](DataManager& m, const StoreValue& v) { m.record.property(AsFloat(v)); }}
#define BW_ENUM(key, sample, record, property, Enum)                                               \
    KeyCase{key, StoreValue{0}, StoreValue{sample},                                                \
            [](DataManager& m) { return StoreValue{static_cast<int>(m.record.property())}; },      \
            [](DataManager& m, const StoreValue& v) { m.record.property(static_cast<Enum>(AsInt(v))); }}

const std::vector<KeyCase>& Keys() {
    static const std::vector<KeyCase> keys = {
        BW_INT("camplvlvno", 0, 3, gameData, SimpleStuntLvlNo),
        BW_INT("campunlocklvl", 0, 4, gameData, SimpleStuntUnlockLvl),
        BW_INT("surlvlno", 0, 5, gameData, GTStuntLvlNo),
        BW_INT(" survUnlockLvl", 0, 6, gameData, GtStuntUnlockLvl),
        BW_INT("multiplayerlvlno", 0, 7, gameData, MultiplayerLvlNo),
        BW_INT("multiplayerunlockedlevel", 0, 8, gameData, MultiplayerUnlockLvl),
        BW_INT("parkinglvlno", 0, 9, gameData, ParkingLvlNo),
        BW_INT("parkingunlockedlevel", 0, 10, gameData, ParkingUnlockLvl),
        BW_INT("gtmoderewardadcount", 0, 2, gameData, GtModeUnlockedVideoAdCount),
        BW_INT("mpmoderewardadcount", 0, 1, gameData, MpModeUnlockedVideoAdCount),
        BW_INT("parkingmoderewardadcount", 0, 2, gameData, ParkingModeUnlockedVideoAdCount),
        BW_INT("mpCoins", 0, -40, gameData, MPCoin),
        BW_INT("moderncoin", 0, 12, gameData, ModernCoin),
        BW_INT("firstimeOpen", 0, 1, gameData, FirstimeOpen),
        BW_INT("lastFaildLvlRand", -1, 13, gameData, LastFaildLvlRand),
        BW_INT("levelRestartNo", -1, 14, gameData, Restartedlvlno),
        BW_INT("ratedthisgame", 0, 1, gameData, RatedThisGame),
        BW_ENUM("multiplayerMode", 3, gameData, MultiplayerMode, MPModes),
        BW_ENUM("multiplayerEnv", 2, gameData, MultiplayerEnv, MPEnvironment),
        BW_ENUM("gameMode", 3, gameData, GameMode, GameMode),
        BW_BOOL("randomselection", false, gameData, Randomselection),
        BW_BOOL("hasfailedmatch", false, gameData, Hasfailedmatch),
        BW_BOOL("shouldIncreaseDifficulty", false, gameData, ShouldIncreaseDifficulty),
        BW_INT("gamedifficulty", 0, 2, gameData, DifficultyLevel),

        KeyCase{"playerName", StoreValue{std::string("DeathStriker")}, StoreValue{std::string("Nemo")},
                [](DataManager& m) { return StoreValue{m.playerData.PlayerName()}; },
                [](DataManager& m, const StoreValue& v) { m.playerData.PlayerName(std::get<std::string>(v)); }},
        BW_INT("playerLevel", 0, 3, playerData, PlayerLevel),
        BW_INT("playerCurrentXP", 0, 250, playerData, PlayerCurrentXP),
        BW_INT("playerMaximumXP", 5000, 6000, playerData, PlayerMaximumXP),
        BW_INT("AMOinjectionAmo", 0, 4, playerData, InjectionAmo),
        BW_BOOL("autofiremode", true, playerData, Autofiremode),
        BW_FLOAT("menumusicVolume", 0.7f, 0.25f, playerData, MenuMusicVolume),
        BW_FLOAT("gameplaymusicVolume", 0.078f, 0.5f, playerData, GameplaymusicVolume),
        BW_FLOAT("sfxVolume", -20.0f, -6.5f, playerData, SfxVolume),
        BW_FLOAT("sensitivity", 1.7f, 2.25f, playerData, Sensitivity),
        BW_FLOAT("voiceoverVolume", 0.3f, 0.9f, playerData, VoiceoverVolume),

        BW_INT("selectedItem1", 0, 11, weaponStoreData, SelectedItem1),
        BW_INT("selectedItem2", 1, 12, weaponStoreData, SelectedItem2),
        BW_INT("selectedItem3", 2, 13, weaponStoreData, SelectedItem3),
        BW_INT("selectedItem4", 3, 14, weaponStoreData, SelectedItem4),
        BW_INT("lastusedslot", 4, 2, weaponStoreData, LastUsedSlot),
        BW_INT("trialWeapon", -1, 5, weaponStoreData, TrialWeapon),
        BW_INT("secondaryWeapon", 6, 8, weaponStoreData, SecondaryWeapon),
        BW_INT("grenadeAmount", 3, 1, weaponStoreData, GrenadeAmount),
    };
    return keys;
}

#undef BW_INT
#undef BW_BOOL
#undef BW_FLOAT
#undef BW_ENUM

// The entry under `key` has exactly the type and value of `expected`.
void ExpectStored(const KeyValueStore& store, const char* key, const StoreValue& expected) {
    ASSERT_TRUE(store.HasKey(key));
    std::visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) {
            EXPECT_EQ(store.GetInt(key, v + 1), v);
        } else if constexpr (std::is_same_v<V, float>) {
            EXPECT_EQ(store.GetFloat(key, v + 1), v);
        } else {
            EXPECT_EQ(store.GetString(key, v + "?"), v);
        }
    }, expected);
}

void Put(KeyValueStore& store, const char* key, const StoreValue& value) {
    std::visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) store.SetInt(key, v);
        else if constexpr (std::is_same_v<V, float>) store.SetFloat(key, v);
        else store.SetString(key, v);
    }, value);
}

using SavedKeysTest = StateFixture;

TEST_F(SavedKeysTest, AbsentKeysGiveTheDefaultsAndLoadingWritesNothing) {
    DataManager& data = CreateDataManager();
    for (const KeyCase& c : Keys()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(data), c.absent);
        EXPECT_FALSE(store().HasKey(c.key));
    }
}

TEST_F(SavedKeysTest, EverySetterWritesItsKeyAtOnce) {
    DataManager& data = CreateDataManager();
    for (const KeyCase& c : Keys()) {
        SCOPED_TRACE(c.key);
        c.set(data, c.sample);
        EXPECT_EQ(c.get(data), c.sample);
        ExpectStored(store(), c.key, c.sample);
    }
}

TEST_F(SavedKeysTest, LoadingReadsEveryKeyBack) {
    for (const KeyCase& c : Keys()) Put(store(), c.key, c.sample);
    DataManager& data = CreateDataManager();
    for (const KeyCase& c : Keys()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(data), c.sample);
    }
}

TEST_F(SavedKeysTest, BoolsReadTrueOnlyWhenGreaterThanZero) {
    DataManager& data = CreateDataManager();
    const std::vector<std::pair<int, int>> storedToRead = {{2, 1}, {1, 1}, {0, 0}, {-1, 0}};
    for (auto [stored, read] : storedToRead) {
        for (const KeyCase& c : Keys())
            if (c.isBool) store().SetInt(c.key, stored);
        data.Init();
        for (const KeyCase& c : Keys()) {
            if (!c.isBool) continue;
            SCOPED_TRACE(std::string(c.key) + " holding " + std::to_string(stored));
            EXPECT_EQ(c.get(data), StoreValue{read});
        }
    }
}

TEST_F(SavedKeysTest, TheGtUnlockKeyNeedsItsLeadingBlank) {
    store().SetInt("survUnlockLvl", 5);
    DataManager& data = CreateDataManager();
    EXPECT_EQ(data.gameData.GtStuntUnlockLvl(), 0);
    store().SetInt(" survUnlockLvl", 5);
    data.gameData.LoadGameData();
    EXPECT_EQ(data.gameData.GtStuntUnlockLvl(), 5);
}

TEST_F(SavedKeysTest, AnUnknownEnumValueFallsBackToTheDefaultWithAWarning) {
    const std::vector<std::pair<const char*, int>> corrupt = {
        {"gameMode", 7}, {"multiplayerMode", -1}, {"multiplayerEnv", 4}};
    for (auto [key, value] : corrupt) store().SetInt(key, value);
    LogCapture log;
    DataManager& data = CreateDataManager();
    EXPECT_EQ(data.gameData.GameMode(), GameMode::SimpleStuntMode);
    EXPECT_EQ(data.gameData.MultiplayerMode(), MPModes::Frontline);
    EXPECT_EQ(data.gameData.MultiplayerEnv(), MPEnvironment::Random);
    EXPECT_TRUE(log.Contains("saved 'gameMode' holds 7, which is no known value; using 0"));
    EXPECT_EQ(log.Count("which is no known value"), 3);
}

}  // namespace
}  // namespace bw::game::test
