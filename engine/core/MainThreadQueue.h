#pragma once
// Worker threads (ad network, analytics, HTTP) hand results to the game through this queue; the
// frame loop drains it once per frame on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace bw {

class MainThreadQueue {
public:
    /// Safe from any thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }

    /// Main thread only. Work posted while draining runs next frame.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& work : batch) work();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace bw
