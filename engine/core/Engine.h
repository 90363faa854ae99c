#pragma once
// The engine: owns the clock, the scenes and their objects, the run list of behaviours, timed
// calls, step routines and the systems, and runs the frame loop (RunFrame) in one place.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AssetRoot.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RunList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimedCalls.h"

namespace bw {

class Template;

struct EngineSettings {
    std::filesystem::path assetsRoot = AssetRoot::Default();
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (one at a time); game code reaches its services through it.
    static Engine& Current();
    static bool Exists();

    Clock& clock() { return clock_; }
    AssetStore& assets() { return assets_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    SceneManager& scenes() { return scenes_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    RoutineRunner& routines() { return routines_; }

    /// A new empty object, active, at the origin of its parent (or at the root of the active scene).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A copy of a template at a world position and rotation; nullptr (logged) if it does not load.
    SceneObject* Instantiate(const Template& source, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    /// A copy of a template with the placement written in it, under `parent`.
    SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

    /// Destroys at the end of the frame: the object (with its subtree) or one behaviour.
    void Destroy(SceneObject& object);
    void Destroy(Behaviour& behaviour);
    /// Destroys now. From inside the object's own callbacks it falls back to the end of the frame.
    void DestroyNow(SceneObject& object);
    void DestroyNow(Behaviour& behaviour);

    /// Searches the active scene and the objects kept across loads, active objects only.
    SceneObject* FindObject(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindFirst() const {
        for (Scene* s : {&scenes_.ActiveScene(), keptScene_.get()})
            for (const auto& root : s->Roots())
                if (T* t = root->GetInChildren<T>()) return t;
        return nullptr;
    }

    /// Systems are driven at the frame loop's fixed points, in the order added.
    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& added = *system;
        systems_.push_back(std::move(system));
        ++systemsVersion_;
        return added;
    }
    /// The first system that is an S, or null. Behaviours ask this every frame or step, so the
    /// answer is kept per type until a system is added (or another engine asks).
    template <class S>
    S* GetSystem() const {
        struct Answer {
            std::uint64_t engine = 0, version = 0;
            S* system = nullptr;
        };
        static Answer kept;  // main thread only, like all game code
        if (kept.engine == serial_ && kept.version == systemsVersion_) return kept.system;
        kept = {serial_, systemsVersion_, nullptr};
        for (const auto& s : systems_)
            if (auto* found = dynamic_cast<S*>(s.get())) {
                kept.system = found;
                break;
            }
        return kept.system;
    }

    /// Calls into a behaviour from a system (physics reports, UI listeners): while the call runs,
    /// an immediate destroy of the behaviour's own object waits for the end of the frame.
    template <class Callback>
    void CallInto(Behaviour& behaviour, Callback callback) {
        Dispatch(behaviour, callback);
    }

    /// One frame of `realSeconds`; the whole frame order lives in this function.
    void RunFrame(double realSeconds);
    void RunFrames(int count, double secondsPerFrame = Clock::kHeadlessFrameSeconds);
    /// Runs whole frames until `seconds` of real time have passed.
    void RunFor(double seconds, double secondsPerFrame = Clock::kHeadlessFrameSeconds);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    size_t RunningBehaviourCount() const { return runList_.Count(); }
    /// How many behaviours have been attached to objects so far: an answer worked out from which
    /// behaviours some objects hold stays good while this stands still (removing one adds no kind).
    std::uint64_t BehavioursAttached() const { return behavioursAttached_; }
    Scene& KeptScene() const { return *keptScene_; }

private:
    friend class SceneObject;
    friend class Behaviour;

    // Lifecycle, in docs/architecture.md order.
    void BringToLife(SceneObject& root);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void ActivateTree(SceneObject& root);
    void DeactivateTree(SceneObject& root);
    void EndLife(SceneObject& object);
    void EndLife(Behaviour& b);
    template <class Callback>
    void Dispatch(Behaviour& b, Callback callback) {
        Behaviour* outer = std::exchange(dispatching_, &b);
        callback(b);
        dispatching_ = outer;
    }
    template <class Callback>
    void RunPhase(RunList::Phase phase, Callback callback);
    template <class Callback>
    void ForEachSystem(Callback callback);
    bool IsDispatchingInto(const SceneObject& object) const;

    void FlushDestroys();
    void ApplyPendingSceneLoad();
    std::unique_ptr<SceneObject> NewObject(std::string name);
    SceneObject* PlaceCopy(const Template& source, SceneObject* parent, const Transform::Pose* worldPose);
    friend class DocumentLoader;

    Clock clock_;
    AssetStore assets_;
    MainThreadQueue mainThread_;
    TimedCalls timedCalls_{clock_};
    RoutineRunner routines_{clock_};
    SceneManager scenes_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;  // objects kept across scene loads
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    const std::uint64_t serial_;        // tells this engine from an earlier one at the same address
    std::uint64_t systemsVersion_ = 0;  // changes whenever the systems do
    std::uint64_t behavioursAttached_ = 0;

    RunList runList_;  // enabled, active and created behaviours, per phase
    std::vector<Handle<SceneObject>> objectsToDestroy_;
    std::vector<Handle<Behaviour>> behavioursToDestroy_;
    Behaviour* dispatching_ = nullptr;  // the behaviour whose callback is running
    bool quitRequested_ = false;
};

}  // namespace bw
