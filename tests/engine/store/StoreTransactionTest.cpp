// A group of writes reaches the database whole or not at all; an inner group joins the outer one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTransaction.h"

namespace bw::test {
namespace {

// The moment the writer dies. After the inner group the outer one is still open, so only the last
// moment comes after a commit.
enum class KillAt { InsideTheInnerGroup, AfterTheInnerGroup, AfterTheOuterGroup };

struct GroupCase {
    const char* name;
    KillAt killAt;
    bool kept;  // whether the next start reads the group's writes
};

class StoreTransactionKill : public ::testing::TestWithParam<GroupCase> {};

// The child dies at the chosen moment and the parent reads what is left. Coins start at 500 and
// are set to 0 in the group, so 500 means that nothing was kept and 0 that the group was.
TEST_P(StoreTransactionKill, AKilledGameKeepsAllOfTheOutermostGroupOrNoneOfIt) {
    TempFolder folder;
    // This store is closed at the end of the statement, before the fork, because an SQLite
    // connection must not be carried into a child process.
    SqliteStore::Open(folder.StoreFile())->SetInt("coins", 500);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(folder.StoreFile());
        {
            StoreTransaction outer(*store);
            store->SetInt("coins", 0);
            {
                StoreTransaction inner(*store);
                store->SetInt("car", 1);
                // The exit code ends the child without a signal, so the parent's check for SIGKILL
                // fails and prints the status.
                if (store->GetInt("coins") != 0 || store->GetInt("car") != 1)
                    _exit(3);  // reads see the group
                if (GetParam().killAt == KillAt::InsideTheInnerGroup) raise(SIGKILL);
            }
            // The inner group has ended here, yet its car must be lost too: leaving an inner group
            // commits nothing by itself.
            if (GetParam().killAt == KillAt::AfterTheInnerGroup) raise(SIGKILL);
            store->SetString("slot", "3");
        }
        // Reached only in the case that dies after the outer group; leaving that scope has just
        // committed all three writes.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;

    std::unique_ptr<KeyValueStore> reopened = SqliteStore::Open(folder.StoreFile());
    EXPECT_EQ(reopened->GetInt("coins"), GetParam().kept ? 0 : 500);
    EXPECT_EQ(reopened->HasKey("car"), GetParam().kept);
    // The slot is written after the inner group ends, so finding "3" shows that the outer group
    // went on to its own end.
    EXPECT_EQ(reopened->GetString("slot"), GetParam().kept ? "3" : "");
}

INSTANTIATE_TEST_SUITE_P(Kills, StoreTransactionKill,
                         ::testing::Values(GroupCase{"InsideTheInnerGroup", KillAt::InsideTheInnerGroup,
                                                     false},
                                           GroupCase{"AfterTheInnerGroup", KillAt::AfterTheInnerGroup, false},
                                           GroupCase{"AfterTheOuterGroup", KillAt::AfterTheOuterGroup, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The value is read while the group is still open: a memory store does not hold writes back until
// the group ends.
TEST(StoreTransaction, InMemoryWritesTakeEffectAtOnce) {
    MemoryStore store;
    StoreTransaction group(store);
    store.SetInt("coins", 7);
    EXPECT_EQ(store.GetInt("coins"), 7);
}

}  // namespace
}  // namespace bw::test
