/*
 * Drives coroutines as step routines: each await_suspend writes into the routine's shared state
 * what it is waiting for, and Run later reads that to decide whether to resume it. Start runs the
 * first part at once, before it returns. Every ending, whether the body returns, is stopped or
 * loses its owner, goes through Finish, which marks the state done and destroys the coroutine
 * frame; Run then drops the entry from the list.
 */
#include "engine/core/RoutineRunner.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace bw {

// Rethrows the current exception only to read its text, then swallows it, so that resume() returns
// normally to Resume.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("step routine ended by an error: " + what);
}

void RoutineHandle::await_suspend(Routine::CoHandle h) const {
    h.promise().state->wait = RoutineWait::Routine;
    h.promise().state->awaited = state_.lock();
}

void WaitSeconds::await_suspend(Routine::CoHandle h) const {
    h.promise().state->wait = RoutineWait::ScaledSeconds;
    h.promise().state->waitUntil = seconds;  // made absolute by the runner once the body suspends
}

void WaitRealSeconds::await_suspend(Routine::CoHandle h) const {
    h.promise().state->wait = RoutineWait::RealSeconds;
    h.promise().state->waitUntil = seconds;
}

void NextFrame::await_suspend(Routine::CoHandle h) const {
    h.promise().state->wait = RoutineWait::NextFrame;
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    h.promise().state->wait = RoutineWait::Condition;
    h.promise().state->condition = condition;
}

RoutineRunner::~RoutineRunner() {
    for (auto& r : routines_) Finish(*r);
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    state->handle.promise().state = state.get();
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::Resume(RoutineState& state) {
    state.wait = RoutineWait::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) {
        Finish(state);
        return;
    }
    if (state.done) {  // stopped from inside its own body
        Finish(state);
        return;
    }
    state.suspendedFrame = clock_.FrameCount();
    // The await left a plain duration here, and adding the clock makes it a deadline: 2 seconds
    // awaited at time 10 gives 12.
    if (state.wait == RoutineWait::ScaledSeconds) state.waitUntil += clock_.Time();
    if (state.wait == RoutineWait::RealSeconds) state.waitUntil += clock_.RealTime();
}

void RoutineRunner::Finish(RoutineState& state) {
    state.done = true;
    // A running coroutine must not be destroyed, so a routine that stops itself is only marked
    // here, and Resume calls Finish again once it has suspended. Clearing the handle keeps a
    // repeated call from destroying the frame twice.
    if (state.handle && !state.running) {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    Finish(*state);  // a routine stopping itself is finished when its body next suspends
    state->done = true;
}

void RoutineRunner::StopAllOf(const Behaviour& owner) {
    for (auto& r : routines_)
        if (!r->done && r->owner.Get() == &owner) Stop(r);
}

bool RoutineRunner::WaitIsOver(const RoutineState& s) const {
    // Holds a routine back until a later frame than the one it suspended in, so even a wait of
    // zero seconds costs one frame.
    if (clock_.FrameCount() <= s.suspendedFrame) return false;
    switch (s.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::ScaledSeconds:
            return clock_.Time() >= s.waitUntil;
        case RoutineWait::RealSeconds:
            return clock_.RealTime() >= s.waitUntil;
        case RoutineWait::Routine:
            return !s.awaited || s.awaited->done;
        case RoutineWait::Condition:
            return !s.condition || s.condition();
    }
    return true;
}

void RoutineRunner::Run() {
    const size_t count = routines_.size();  // routines started meanwhile run their first part only
    for (size_t i = 0; i < count; ++i) {
        // A copied pointer, because a resumed body may call Start, whose push_back can move the
        // vector's storage.
        std::shared_ptr<RoutineState> r = routines_[i];
        if (r->done) continue;
        if (!r->owner) {
            Stop(r);
            continue;
        }
        if (WaitIsOver(*r)) Resume(*r);
    }
    std::erase_if(routines_, [](const auto& r) { return r->done && !r->handle; });
}

}  // namespace bw
