/*
 * Jobs pass through a mutex-guarded queue to one worker loop, which sleeps on wake_ and signals
 * idle_ once the queue is drained.
 */
#include "engine/net/NetworkThread.h"

namespace bw {

NetworkThread::NetworkThread() : thread_([this] { Loop(); }) {}

NetworkThread::~NetworkThread() {
    {
        // Without the lock, Loop could miss both the flag and the notify, and join would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void NetworkThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void NetworkThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // The last job leaves the queue before it runs; busy_ covers that gap.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void NetworkThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to run
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked so that Run can queue more meanwhile, even from the job.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace bw
