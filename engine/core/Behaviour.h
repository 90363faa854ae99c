#pragma once
// A behaviour is what gives a scene object life: the engine calls it at fixed moments of its life
// and of every frame. Everything attached to a scene object is a behaviour (game code, colliders,
// cameras, audio sources); the order of the calls is one table in docs/architecture.md.
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunList.h"

namespace bw {

class Clock;
class Engine;
class SceneObject;
class Transform;
struct TypeInfo;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const Clock& clock() const;
    const TypeInfo& Type() const { return *type_; }
    const LifeToken& Life() const { return life_; }

    bool IsEnabled() const { return enabled_; }
    /// Enabling or disabling raises the activation callbacks when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Calls the registered method `method` on this behaviour after `delaySeconds` of scaled time.
    /// An unregistered name logs an error and schedules nothing.
    void CallLater(std::string_view method, float delaySeconds);
    /// As CallLater, then again every `intervalSeconds` until cancelled.
    void CallRepeating(std::string_view method, float delaySeconds, float intervalSeconds);
    void CancelCall(std::string_view method);
    void CancelAllCalls();
    bool IsCallPending(std::string_view method) const;
    bool IsAnyCallPending() const;

    /// Runs the routine's first part now; an inactive object starts nothing (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    /// Once, when the object first exists active in its scene (at creation, or at its first activation).
    virtual void OnCreated() {}
    /// Whenever the behaviour becomes enabled and its object active in the hierarchy.
    virtual void OnActivated() {}
    /// Whenever it stops being enabled and active (also just before it is destroyed).
    virtual void OnDeactivated() {}
    /// Once, just before its first physics step or every-frame call, while enabled and active.
    virtual void OnFirstFrame() {}
    // The three per-frame callbacks: a type that does not override one reaches these, which tell
    // the engine to take the behaviour out of that phase's run list.
    /// At the fixed physics rate, before the physics world steps.
    virtual void OnPhysicsStep() { idlePhases_ |= RunList::Bit(RunList::kPhysicsStep); }
    virtual void OnFrame() { idlePhases_ |= RunList::Bit(RunList::kFrame); }
    /// Every frame, after every behaviour's OnFrame and after timed calls, routines and tweens.
    virtual void OnAfterFrame() { idlePhases_ |= RunList::Bit(RunList::kAfterFrame); }
    /// When it or its object is destroyed (only if OnCreated ran).
    virtual void OnDestroyed() {}

private:
    friend class Engine;
    friend class RunList;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    LifeToken life_;

    std::array<int, RunList::kPhaseCount> runSlots_{-1, -1, -1};  // its slot in each phase's list, or -1
    std::uint8_t idlePhases_ = 0;  // RunList::Bit of each phase whose callback its type leaves empty
    bool listed_ = false;          // in the engine's run list: enabled, active and created
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool activated_ = false;  // OnActivated ran without a matching OnDeactivated
    bool destroyPending_ = false;
};

}  // namespace bw
