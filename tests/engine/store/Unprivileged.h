#pragma once
// Permissions do not hold back root, and tests may run as root (containers, CI). A check that needs an
// unwritable file runs in a child process as the unprivileged user "nobody" then; otherwise in place.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace bw::test {

/// Runs `check` without the right to write other users' files; returns what it returned (its
/// failure text, empty on success).
inline std::string RunUnprivileged(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe to the unprivileged child";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        constexpr uid_t kNobody = 65534;
        std::string failure =
            (setgid(kNobody) == 0 && setuid(kNobody) == 0) ? check() : "cannot become nobody";
        [[maybe_unused]] ssize_t written = write(pipeEnds[1], failure.data(), failure.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the unprivileged child crashed";
    return failure;
}

/// Lets "nobody" reach the test's folder, which mkdtemp made private.
inline void OpenToEveryone(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::all);
}

}  // namespace bw::test
