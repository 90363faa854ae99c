// Coins: DebitMPCoins adds, CreditMPCoins takes away, and the top bar hears of every change.
#include <gtest/gtest.h>

#include <climits>

#include "StateFixture.h"
#include "engine/core/Log.h"
#include "game/menus/TopBar.h"
#include "game/state/CashManager.h"

namespace bw::game::test {
namespace {

// Counts the coin notifications of one test. TopBar::onUpdateCoins is a static event that outlives
// this object, and the attached lambda holds `this`, so the destructor has to detach it; otherwise
// a coin change in a later test would write to a destroyed counter.
class CashManagerTest : public StateFixture {
protected:
    CashManagerTest() {
        listener = TopBar::onUpdateCoins.Attach([this] { ++updates; });
    }
    ~CashManagerTest() override { TopBar::onUpdateCoins.Detach(listener); }

    Notification<>::ListenerId listener;
    int updates = 0;
};

struct CoinCase {
    const char* name;
    int balance;
    void (*operation)(int);
    int amount;
    int balanceAfter;
};

class CoinOperationTest : public CashManagerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinOperationTest, ChangesStoresAndNotifiesOnce) {
    const CoinCase& c = GetParam();
    // The balance goes in first because the DataManager loads the store when it is made; set
    // afterwards, the operation would start from the default.
    store().SetInt("mpCoins", c.balance);
    CreateDataManager();

    c.operation(c.amount);
    EXPECT_EQ(CashManager::CheckMPCoins(), c.balanceAfter);
    EXPECT_EQ(store().GetInt("mpCoins", 0), c.balanceAfter);
    EXPECT_EQ(updates, 1);
}

// Near the limits the plain sum would overflow an int: INT_MAX - 10 + 100 is expected to stop at
// INT_MAX. The last row takes INT_MIN away from 0, which gives one more than INT_MAX, and INT_MIN
// has no positive int to negate to.
INSTANTIATE_TEST_SUITE_P(
    Table, CoinOperationTest,
    ::testing::Values(CoinCase{"debitAdds", 50, &CashManager::DebitMPCoins, 100, 150},
                      CoinCase{"creditTakesAway", 50, &CashManager::CreditMPCoins, 100, -50},
                      CoinCase{"debitStopsAtTheTop", INT_MAX - 10, &CashManager::DebitMPCoins, 100, INT_MAX},
                      CoinCase{"creditStopsAtTheBottom", INT_MIN + 10, &CashManager::CreditMPCoins, 100,
                               INT_MIN},
                      CoinCase{"creditOfTheLowestAmount", 0, &CashManager::CreditMPCoins, INT_MIN, INT_MAX}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST_F(CashManagerTest, WithoutSavedStateNothingChangesAndNothingIsRaised) {
    LogCapture log;
    CashManager::DebitMPCoins(100);
    CashManager::CreditMPCoins(10);
    EXPECT_EQ(CashManager::CheckMPCoins(), 0);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(store().HasKey("mpCoins"));
    // Three calls ran without a DataManager, but only the two changes log; the query answers 0
    // without this message.
    EXPECT_EQ(log.Count("CashManager: no DataManager"), 2);
}

}  // namespace
}  // namespace bw::game::test
