// A purchase is never half done: the game is killed before every change the purchase makes to the
// database's files, and after its last, and each time the next start reads either the state from
// before the press or the whole purchase.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempFolder.h"
#include "tests/game/garage/GarageFixture.h"
#include "tests/game/garage/KillingVfs.h"

namespace bw::game::test {
namespace {

constexpr int kNoKill = 1 << 30;

class PurchaseKill : public GarageFixture {
protected:
    /// Forks a game that opens the garage on the database, steps to car 4 (500 coins) and presses
    /// Buy, killed before file change number `killBefore` of the press; returns the changes the
    /// press made when it was not killed, -1 when it was.
    int BuyInAChild(const std::filesystem::path& storeFile, int killBefore) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            bw::test::KillingVfs::Install();
            StoreService::Install(engine, SqliteStore::Open(storeFile));
            if (!dynamic_cast<SqliteStore*>(&store())) _exit(3);
            LoadAndOpen();
            for (int car = 1; car <= 4; ++car) Press("Next");
            if (TurntableModel() != "Model4") _exit(4);
            bw::test::KillingVfs::Arm(killBefore);
            Press("Buy");
            const int changes = bw::test::KillingVfs::Changes();
            if (killBefore == changes + 1) raise(SIGKILL);  // killed right after the press
            if (write(report[1], &changes, sizeof changes) != sizeof changes) _exit(5);
            _exit(HasFailure() ? 6 : 0);
        }
        close(report[1]);
        int changes = -1;
        if (read(report[0], &changes, sizeof changes) != sizeof changes) changes = -1;
        close(report[0]);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
        return killed ? -1 : changes;
    }

    /// A copy of the seeded database in a folder of its own, for one child.
    std::filesystem::path Copy(const bw::test::TempFolder& into) const {
        std::filesystem::copy_file(seed.StoreFile(), into.StoreFile());
        return into.StoreFile();
    }

    bw::test::TempFolder seed;
};

struct Saved {
    int coins, car4, slot3, lastUsedSlot;
    bool operator==(const Saved&) const = default;
};

Saved ReadSaved(KeyValueStore& saved) {
    return {saved.GetInt("mpCoins", -1), saved.GetInt("4", -1), saved.GetInt("selectedItem3", -1),
            saved.GetInt("lastusedslot", -1)};
}

TEST_F(PurchaseKill, EveryKillDuringAPurchaseLeavesTheOldStateOrTheWholePurchase) {
    SqliteStore::Open(seed.StoreFile())->SetInt("mpCoins", 500);
    // Each child opens the garage first (the defaults, then the slot moved to 2) and then buys.
    const Saved before{500, 0, 2, 2};
    const Saved after{0, 1, 4, 3};
    const int changes = [&] {
        bw::test::TempFolder probe;
        return BuyInAChild(Copy(probe), kNoKill);
    }();
    ASSERT_GT(changes, 0) << "the purchase changes the files";

    int sawBefore = 0, sawAfter = 0;
    for (int killBefore = 1; killBefore <= changes + 1; ++killBefore) {
        SCOPED_TRACE("killed before change " + std::to_string(killBefore) + " of " + std::to_string(changes));
        bw::test::TempFolder run;
        EXPECT_EQ(BuyInAChild(Copy(run), killBefore), -1) << "the child was killed";
        std::unique_ptr<KeyValueStore> reopened = SqliteStore::Open(run.StoreFile());
        ASSERT_NE(dynamic_cast<SqliteStore*>(reopened.get()), nullptr) << "the store opens as it is";
        const Saved saved = ReadSaved(*reopened);
        EXPECT_TRUE(saved == before || saved == after)
            << "coins " << saved.coins << ", car 4 " << saved.car4 << ", slot 3 " << saved.slot3
            << ", current slot " << saved.lastUsedSlot;
        sawBefore += saved == before;
        sawAfter += saved == after;
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0) << "at least the kill after the press keeps the purchase";
}

}  // namespace
}  // namespace bw::game::test
