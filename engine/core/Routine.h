#pragma once
// Step routines: C++ coroutines that a behaviour starts and that wait on the engine's clock.
//
//   Routine Countdown() {
//       for (int i = 3; i > 0; --i) { ShowNumber(i); co_await WaitSeconds{1}; }
//       co_await NextFrame{};
//   }
//   StartRoutine(Countdown());
//
// The body runs at once up to its first wait. Waits end at the earliest in the routine phase of a
// later frame. A routine stops when it returns, when stopped by handle or all at once, and when its
// behaviour's object becomes inactive or is destroyed; a routine waiting on a stopped one goes on.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace bw {

class Behaviour;
struct RoutineState;

/// The return type of a step routine body.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    explicit Routine(CoHandle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();  // never started
    }
    CoHandle Release() { return std::exchange(handle_, {}); }

private:
    CoHandle handle_;
};

enum class RoutineWait { None, NextFrame, ScaledSeconds, RealSeconds, Routine, Condition };

struct RoutineState {
    Routine::CoHandle handle;
    Handle<Behaviour> owner;
    RoutineWait wait = RoutineWait::None;
    double waitUntil = 0;     // clock time (scaled or real) when the wait ends
    long suspendedFrame = 0;  // waits end at the earliest on a later frame
    std::shared_ptr<RoutineState> awaited;
    std::function<bool()> condition;
    bool running = false;  // inside its body right now
    bool done = false;
};

/// A handle on a started routine; it can be awaited by another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& s) : state_(s) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

/// Waits for this many seconds of scaled time (held still while the game is paused).
struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const {}
};

/// Waits for this many seconds of real time; the time scale does not slow it.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const {}
};

/// Waits until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const {}
};

/// Waits until the condition holds, checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const {}
};

}  // namespace bw
