#pragma once
// A thread of its own for a service that waits (HTTP, the ad network and analytics stand-ins): jobs
// run on it in the order given. The service's results still reach the game only through the
// engine's main-thread queue.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bw {

class NetworkThread {
public:
    NetworkThread();
    /// Runs the jobs already given, then joins.
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    /// Safe from any thread.
    void Run(std::function<void()> job);
    /// Blocks until every job given so far has run (tests and tools; never from a job).
    void WaitUntilIdle();

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after the fields it uses exist
};

}  // namespace bw
