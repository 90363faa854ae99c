#pragma once
// Calls of a behaviour's registered methods by name after a delay of scaled time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace bw {

class Behaviour;
class Clock;

class TimedCalls {
public:
    explicit TimedCalls(const Clock& clock) : clock_(clock) {}

    /// Returns false (and logs) when the behaviour's type has no method of that name.
    bool Schedule(Behaviour& owner, std::string_view method, float delaySeconds, float intervalSeconds);
    void Cancel(const Behaviour& owner, std::string_view method);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view method) const;
    bool IsAnyPending(const Behaviour& owner) const;
    size_t Count() const { return calls_.size(); }

    /// Runs every call that is due, earliest first; calls scheduled meanwhile wait for their time.
    void Run();

private:
    struct Call {
        Handle<Behaviour> owner;
        const Behaviour* key;  // identity for cancel, valid while owner lives
        std::string method;
        double dueTime;
        float intervalSeconds;  // < 0: once
        unsigned long order;
        bool cancelled = false;
    };
    const Clock& clock_;
    std::vector<std::shared_ptr<Call>> calls_;
    unsigned long nextOrder_ = 0;
};

}  // namespace bw
