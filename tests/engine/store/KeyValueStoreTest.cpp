// The typed store's rules, checked against every backend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "StoreValueCases.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace bw::test {
namespace {

// `Open` hands back the base type, so the cast makes sure a real SQLite store came out. Without it
// a fallback would let the suite pass while testing the memory store twice.
struct SqliteBackend {
    static std::unique_ptr<KeyValueStore> Make(const TempFolder& folder) {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(folder.StoreFile());
        EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "fell back to memory";
        return store;
    }
};

// Takes the folder without using it, so that the fixture can call `Make` the same way for both
// backends.
struct MemoryBackend {
    static std::unique_ptr<KeyValueStore> Make(const TempFolder&) { return std::make_unique<MemoryStore>(); }
};

// Any type other than SqliteBackend is named "Memory", so another backend needs a case of its own
// here.
struct BackendNames {
    template <typename Backend>
    static std::string GetName(int) {
        return std::is_same_v<Backend, SqliteBackend> ? "Sqlite" : "Memory";
    }
};

template <typename Backend>
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The order of these two matters: `store` is made from `folder`, and as members are destroyed
    // in reverse the store is closed before the folder object goes.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store = Backend::Make(folder);
};

using Backends = ::testing::Types<SqliteBackend, MemoryBackend>;
TYPED_TEST_SUITE(KeyValueStoreTest, Backends, BackendNames);

TYPED_TEST(KeyValueStoreTest, ReadsEachValueBackAsItsOwnTypeOnly) {
    // All values are written before any is read, so a write that disturbs another key is noticed.
    // `this->` is needed because the base class depends on the type parameter.
    for (const ValueCase& c : ValueCases()) SetValue(*this->store, c.name, c.value);
    for (const ValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.name);
        ExpectStored(*this->store, c.name, c.value);
    }
}

TYPED_TEST(KeyValueStoreTest, AbsentKeyGivesTheDefaults) {
    // Reading through a const reference also shows that lookups compile on a store that may not be
    // changed.
    const KeyValueStore& store = *this->store;
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 500), 500);
    EXPECT_EQ(store.GetFloat("coins"), 0.0f);
    EXPECT_EQ(store.GetFloat("coins", 0.75f), 0.75f);
    EXPECT_EQ(store.GetString("coins"), "");
    EXPECT_EQ(store.GetString("coins", "none"), "none");
}

TYPED_TEST(KeyValueStoreTest, SettingAnotherTypeReplacesTheType) {
    const std::vector<StoreValue> oneOfEach = {StoreValue{7}, StoreValue{7.5f},
                                               StoreValue{std::string("seven")}};
    for (const StoreValue& before : oneOfEach) {
        // Runs all nine pairs, including a type replaced by itself. The key is never deleted in
        // between, so each pair starts on top of the value the last one left.
        for (const StoreValue& after : oneOfEach) {
            SCOPED_TRACE("from type " + std::to_string(before.index()) + " to " +
                         std::to_string(after.index()));
            SetValue(*this->store, "level", before);
            SetValue(*this->store, "level", after);
            ExpectStored(*this->store, "level", after);
        }
    }
}

TYPED_TEST(KeyValueStoreTest, KeysAreNeverTrimmed) {
    const std::vector<std::string> keys = {" survUnlockLvl", "survUnlockLvl", "survUnlockLvl ",
                                           "\tsurvUnlockLvl", ""};
    // Each key gets its own number, 1 to 5. If spaces and tabs were trimmed, the first four would
    // share one entry holding 4, the last write, and the first read would expect 1.
    for (std::size_t i = 0; i < keys.size(); ++i) this->store->SetInt(keys[i], int(i) + 1);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(this->store->GetInt(keys[i]), int(i) + 1) << '"' << keys[i] << '"';

    this->store->DeleteKey(" survUnlockLvl");
    EXPECT_FALSE(this->store->HasKey(" survUnlockLvl"));
    // Deleting the key with the leading space must leave the one without it, still at 2.
    EXPECT_EQ(this->store->GetInt("survUnlockLvl"), 2);
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
    KeyValueStore& store = *this->store;
    store.SetInt("coins", 300);
    store.SetString("carName", "Blue");
    store.DeleteKey("coins");
    // Deleting a key that was never set must do nothing and leave the others alone.
    store.DeleteKey("neverSet");
    EXPECT_FALSE(store.HasKey("coins"));
    // The default of -1 differs from both the old value 300 and the usual default 0, so it can
    // only come from the key being absent.
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("carName"), "Blue");
}

TYPED_TEST(KeyValueStoreTest, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
    KeyValueStore& store = *this->store;
    for (const ValueCase& c : ValueCases()) SetValue(store, c.name, c.value);
    store.DeleteAll();
    for (const ValueCase& c : ValueCases()) EXPECT_FALSE(store.HasKey(c.name)) << c.name;

    // Writing after the wipe shows that only the entries went, and not whatever the backend needs
    // to hold new ones.
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
}

TYPED_TEST(KeyValueStoreTest, NotANumberIsRefusedAndTheKeyKeepsItsValue) {
    this->store->SetFloat("volume", 0.5f);
    LogCapture log;
    // The key already holds 0.5, so the test can tell a refused write from one that clears or
    // replaces the value.
    this->store->SetFloat("volume", std::nanf(""));
    EXPECT_EQ(this->store->GetFloat("volume"), 0.5f);
    EXPECT_TRUE(log.Contains("refused to save NaN under 'volume'"));
}

}  // namespace
}  // namespace bw::test
