#pragma once
// A subsystem that the frame loop drives at its fixed points (input devices, physics, tweens,
// rendering, audio). Systems are owned by the engine and called in the order they were added.
namespace bw {

class Clock;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// First thing of a frame, before any behaviour runs (input devices poll here).
    virtual void BeginFrame(const Clock&) {}
    /// After the behaviours' physics step, once per fixed step (the physics world steps here).
    virtual void PhysicsStep(const Clock&) {}
    /// With timed calls and step routines, after every behaviour's OnFrame (tweens run here).
    virtual void Animate(const Clock&) {}
    /// Last thing of a frame's updates, after the after-frame callbacks.
    virtual void Render(const Clock&) {}
    /// Just before a scene's objects are destroyed on a scene change.
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace bw
