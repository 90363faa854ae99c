#pragma once
// Resumes step routines whose waits are over, once per frame, in the order they were started.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace bw {

class Behaviour;
class Clock;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(const Behaviour& owner);
    size_t Count() const { return routines_.size(); }

    void Run();

private:
    void Resume(RoutineState& state);
    bool WaitIsOver(const RoutineState& state) const;
    void Finish(RoutineState& state);

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace bw
