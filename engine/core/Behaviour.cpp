/*
 * Forwards a behaviour's requests to the engine reached through its scene object: activation,
 * timed calls and routines. Each call passes the behaviour itself, so cancelling affects its own
 * calls and routines. The owning object must be set first, so constructors cannot use these
 * methods.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {

Transform& Behaviour::transform() const {
    return object_->transform();
}
Engine& Behaviour::engine() const {
    return object_->engine();
}
const Clock& Behaviour::clock() const {
    return object_->engine().clock();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && object_->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not raise the callbacks twice.
    if (enabled_ == enabled) return;
    // Changed before the engine is told, so IsActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = enabled;
    if (enabled) {
        engine().Activate(*this);
    } else {
        engine().Deactivate(*this);
    }
}

void Behaviour::CallLater(std::string_view method, float delaySeconds) {
    engine().timedCalls().Schedule(*this, method, delaySeconds, -1.0f);
}

void Behaviour::CallRepeating(std::string_view method, float delaySeconds, float intervalSeconds) {
    // CallLater passes -1 for a single call; raising negative intervals to 0 keeps a repeating
    // call from being taken for one.
    engine().timedCalls().Schedule(*this, method, delaySeconds, std::max(0.0f, intervalSeconds));
}

void Behaviour::CancelCall(std::string_view method) {
    engine().timedCalls().Cancel(*this, method);
}
void Behaviour::CancelAllCalls() {
    engine().timedCalls().CancelAll(*this);
}
bool Behaviour::IsCallPending(std::string_view method) const {
    return engine().timedCalls().IsPending(*this, method);
}
bool Behaviour::IsAnyCallPending() const {
    return engine().timedCalls().IsAnyPending(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) {
        Log::Warning("step routine not started: '" + object_->name + "' is inactive");
        // The empty handle refers to no routine.
        return {};
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    engine().routines().Stop(routine.State());
}
void Behaviour::StopAllRoutines() {
    engine().routines().StopAllOf(*this);
}

}  // namespace bw
