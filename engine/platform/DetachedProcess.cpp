/*
 * Spawns a helper program and leaves a detached thread to collect it, so the result tells whether
 * the spawn succeeded and not how the helper fared.
 */
#include "engine/platform/DetachedProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace bw {

bool StartDetached(const std::string& program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The store database and sockets stay ours.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno, so strerror is given that
    // result.
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("Could not start " + program + ": " + std::strerror(error));
        return false;
    }
    // Waiting on a thread of its own touches no process-wide signal setting.
    try {
        std::thread([pid] {
            // A signal can cut the wait short with the child still uncollected, so EINTR tries
            // again.
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        Log::Warning("Started " + program + " but cannot wait for it (" + e.what() + "); it stays a zombie");
    }
    return true;
}

}  // namespace bw
