/*
 * Pins the software rasteriser's threads one to a CPU. SpreadRasteriserThreads finds them by name
 * under /proc, compares their number with the CPUs this process may use, and sets each thread's
 * affinity if the two match. It sees only the threads that exist when it is called, so the
 * rasteriser must have started them by then.
 */
#include "engine/render/RasteriserThreads.h"

#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace bw {
namespace {

constexpr const char* kThreadNamePrefix = "llvmpipe-";  // how the software rasteriser names its threads

std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    // On failure the list stays empty, which matches no positive thread count, so nothing is
    // pinned.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

// The rasteriser's threads of this process, ordered by the number in their names.
std::vector<std::pair<int, pid_t>> RasteriserThreadIds() {
    std::vector<std::pair<int, pid_t>> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        // A thread can end between the listing and this read; its name then cannot be read and it
        // is skipped. rfind from position 0 tests for the prefix at the start only.
        if (!std::getline(comm, name) || name.rfind(kThreadNamePrefix, 0) != 0) continue;
        try {
            // The number is compared as an integer, so thread 2 sorts before thread 10, which it
            // would not as text. The directory's name is the thread's id.
            threads.emplace_back(std::stoi(name.substr(std::string(kThreadNamePrefix).size())),
                                 pid_t(std::stol(task.path().filename().string())));
        } catch (const std::exception&) {
            // a thread of that prefix without a number is not one of the rasteriser's
        }
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

}  // namespace

std::vector<int> RasteriserThreadCpus(int threads, const std::vector<int>& allowedCpus) {
    // Two threads with CPUs {2, 3} get 2 and 3; two threads with four CPUs get an empty list.
    if (threads <= 0 || threads != int(allowedCpus.size())) return {};
    return allowedCpus;
}

int SpreadRasteriserThreads() {
    const auto threads = RasteriserThreadIds();
    const std::vector<int> cpus = RasteriserThreadCpus(int(threads.size()), AllowedCpus());
    int placed = 0;
    // `cpus` is either empty or as long as `threads`, so the same index is valid in both.
    for (std::size_t i = 0; i < cpus.size(); ++i) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpus[i], &set);
        // Given a thread id, Linux changes that one thread and not the whole process. A thread
        // that has ended meanwhile fails here and is not counted.
        if (sched_setaffinity(threads[i].second, sizeof set, &set) == 0) ++placed;
    }
    if (placed > 0)
        Log::Info("Renderer: " + std::to_string(placed) + " rasteriser threads held to a CPU each");
    else if (!cpus.empty())
        Log::Warning("Renderer: the rasteriser threads could not be held to their CPUs");
    return placed;
}

}  // namespace bw
