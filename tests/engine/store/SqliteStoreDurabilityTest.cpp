// A write whose setter returned is on the disk: a killed game loses none of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreValueCases.h"
#include "TempFolder.h"
#include "engine/store/SqliteStore.h"

namespace bw::test {
namespace {

// Write number i, as it is stored under key "w<i>": the types take turns.
StoreValue WrittenValue(int i) {
    switch (i % 3) {
        case 0:
            return i;
        case 1:
            return float(i) * 0.37f;
        default:
            return "lap " + std::to_string(i);
    }
}

std::string WrittenKey(int i) {
    return "w" + std::to_string(i);
}

struct KillCase {
    const char* name;
    bool parentKillsMidway;  // else the writer kills itself right after its last write returns
};

class SqliteStoreDurability : public ::testing::TestWithParam<KillCase> {};

constexpr int kWrites = 300;

// The child reports each index through the pipe only after its setter returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd, bool endless) {
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    if (!dynamic_cast<SqliteStore*>(store.get())) _exit(3);
    for (int i = 0; endless || i < kWrites; ++i) {
        SetValue(*store, WrittenKey(i), WrittenValue(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
    raise(SIGKILL);
    _exit(5);
}

TEST_P(SqliteStoreDurability, EveryWriteThatReturnedSurvivesSigkill) {
    TempFolder folder;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(pipeFds[0]);
        WriteUntilKilled(folder.StoreFile(), pipeFds[1], GetParam().parentKillsMidway);
    }
    close(pipeFds[1]);

    int returned = 0;
    for (int index; read(pipeFds[0], &index, sizeof index) == sizeof index;) {
        returned = index + 1;
        if (GetParam().parentKillsMidway && returned == kWrites) kill(writer, SIGKILL);
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;
    ASSERT_GE(returned, kWrites);

    std::unique_ptr<KeyValueStore> reopened = SqliteStore::Open(folder.StoreFile());
    ASSERT_NE(dynamic_cast<SqliteStore*>(reopened.get()), nullptr);
    for (int i = 0; i < returned; ++i) {
        SCOPED_TRACE(WrittenKey(i));
        ExpectStored(*reopened, WrittenKey(i), WrittenValue(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Kills, SqliteStoreDurability,
                         ::testing::Values(KillCase{"KilledRightAfterItsLastWrite", false},
                                           KillCase{"KilledWhileWriting", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
