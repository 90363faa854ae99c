/*
 * Runs the game: it owns the active scene and a second, kept one, steps the frame and takes
 * behaviours through creation, activation and destruction. New trees, from CreateObject, PlaceCopy
 * or a scene load, are first linked to their scene and then passed to BringToLife. Activate and
 * Deactivate keep runList_ in step with what is active, and RunPhase calls the behaviours listed
 * there. Destroy only queues; RunFrame empties the queue after rendering, then swaps in a
 * requested scene, and compacts the run list last.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/DocumentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace bw {
namespace {
Engine* g_current = nullptr;
std::uint64_t g_enginesMade = 0;

// Snapshots let callbacks add, remove or reparent while a cascade walks a tree.
std::vector<Handle<SceneObject>> SubtreePreOrder(SceneObject& root) {
    // Children are pushed in reverse so that the first one is popped first: a root with children A
    // and B, where A has child A1, gives root, A, A1, B.
    std::vector<Handle<SceneObject>> out;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        out.emplace_back(o);
        const auto& kids = o->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

std::vector<Handle<Behaviour>> BehavioursOf(const SceneObject& o) {
    std::vector<Handle<Behaviour>> out;
    for (const auto& b : o.Behaviours()) out.emplace_back(b.get());
    return out;
}
}  // namespace

Engine::Engine(EngineSettings settings)
    : assets_(std::move(settings.assetsRoot)),
      activeScene_(std::make_unique<Scene>("Untitled", -1)),
      keptScene_(std::make_unique<Scene>("KeptAcrossLoads", -1)),
      serial_(++g_enginesMade) {
    assert(!g_current && "only one Engine may exist at a time");
    g_current = this;
    scenes_.active_ = activeScene_.get();
}

Engine::~Engine() {
    // Tear down without callbacks: the game is over, nothing it does now can matter.
    ++systemsVersion_;  // a system torn down must not be found by those torn down after it
    // Systems go before the scenes, and g_current is cleared last, so Engine::Current() still
    // works in the destructors that run here.
    systems_.clear();
    activeScene_.reset();
    keptScene_.reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no Engine exists");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

std::unique_ptr<SceneObject> Engine::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    auto owned = NewObject(std::move(name));
    SceneObject& object = *owned;
    // A parent that is not in a scene yet gives none to inherit, so the active scene is used.
    Scene& scene = parent && parent->scene_ ? *parent->scene_ : *activeScene_;
    object.scene_ = &scene;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        scene.roots_.push_back(std::move(owned));
    }
    BringToLife(object);
    return object;
}

SceneObject* Engine::Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    Transform::Pose pose{position, rotation, {}};
    return PlaceCopy(source, parent, &pose);
}

SceneObject* Engine::Instantiate(const Template& source, SceneObject* parent) {
    return PlaceCopy(source, parent, nullptr);
}

SceneObject* Engine::PlaceCopy(const Template& source, SceneObject* parent,
                               const Transform::Pose* worldPose) {
    std::string error;
    std::unique_ptr<SceneObject> root = DocumentLoader::BuildTemplate(*this, source, error);
    if (!root) {
        Log::Error(error);
        return nullptr;
    }
    SceneObject& placed = *root;
    Scene& scene = parent && parent->scene_ ? *parent->scene_ : *activeScene_;
    // Loaded objects have no scene until now; each one in the copy needs it, not just the root.
    for (auto& o : SubtreePreOrder(placed)) o->scene_ = &scene;
    if (parent) {
        placed.parent_ = parent;
        parent->children_.push_back(std::move(root));
    } else {
        scene.roots_.push_back(std::move(root));
    }
    // Placed before it comes to life, so its OnCreated sees where it stands.
    if (worldPose) placed.transform().SetPositionAndRotation(worldPose->position, worldPose->rotation);
    BringToLife(placed);
    return &placed;
}

// ---- lifecycle ----------------------------------------------------------------------------

bool Engine::IsDispatchingInto(const SceneObject& object) const {
    // True when the callback now running belongs to this object or to one below it. Freeing the
    // tree then would delete the behaviour whose method is still on the stack.
    if (!dispatching_) return false;
    const SceneObject& running = dispatching_->object();
    return &running == &object || running.IsChildOf(object);
}

void Engine::BringToLife(SceneObject& root) {
    SceneObject* parent = root.parent_;
    // Effective activity must be settled for the tree first, because ActivateTree skips objects
    // that are not active in the hierarchy. A root without a parent counts as having an active
    // one.
    root.RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    ActivateTree(root);
}

void Engine::ActivateTree(SceneObject& root) {
    for (auto& object : SubtreePreOrder(root)) {
        for (auto& b : BehavioursOf(*object)) {
            // Leaves only this object's behaviours; the objects after it check their own flag.
            if (!object || !object->activeInHierarchy_) break;  // a callback deactivated it again
            if (b) Activate(*b);
        }
    }
}

// Does not look at the activity flags; DestroyNow clears them before calling. Routines are stopped
// for each behaviour, even one that was not activated, while OnDeactivated goes only to those that
// were.
void Engine::DeactivateTree(SceneObject& root) {
    for (auto& object : SubtreePreOrder(root)) {
        if (!object) continue;
        for (auto& b : BehavioursOf(*object)) {
            if (!b) continue;
            routines_.StopAllOf(*b);
            Deactivate(*b);
        }
    }
}

// OnCreated runs once, even for a disabled behaviour, as soon as its object is active; OnActivated
// runs each time it becomes active. Both flags are set before their callback, so a nested call
// from inside it cannot run the same callback twice.
void Engine::Activate(Behaviour& b) {
    SceneObject& o = b.object();
    if (!o.activeInHierarchy_ || b.destroyPending_) return;
    if (!b.created_) {
        b.created_ = true;
        Dispatch(b, [](Behaviour& x) { x.OnCreated(); });
    }
    // Checked again because OnCreated may have disabled the behaviour, activated it or switched
    // its object off.
    if (b.enabled_ && !b.activated_ && o.activeInHierarchy_) {
        b.activated_ = true;
        runList_.Add(b);
        Dispatch(b, [](Behaviour& x) { x.OnActivated(); });
    }
}

// Does nothing unless Activate went all the way through, so each OnDeactivated answers an earlier
// OnActivated.
void Engine::Deactivate(Behaviour& b) {
    if (!b.activated_) return;
    b.activated_ = false;
    runList_.Remove(b);
    Dispatch(b, [](Behaviour& x) { x.OnDeactivated(); });
}

// ---- destruction --------------------------------------------------------------------------

void Engine::Destroy(SceneObject& object) {
    // A second request is ignored, so an object is queued once. The queue holds a handle, which
    // reads as null if the object is gone before the flush.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    objectsToDestroy_.emplace_back(&object);
}

void Engine::Destroy(Behaviour& behaviour) {
    if (behaviour.destroyPending_) return;
    behaviour.destroyPending_ = true;
    behavioursToDestroy_.emplace_back(&behaviour);
}

void Engine::DestroyNow(SceneObject& object) {
    if (!object.Life().Alive()) return;
    if (IsDispatchingInto(object)) {
        Log::Warning("destroy of '" + object.name + "' from its own callback waits for the end of the frame");
        Destroy(object);
        return;
    }
    object.destroyPending_ = true;
    if (object.activeInHierarchy_) {
        // The flags are cleared throughout the tree before any callback runs, so OnDeactivated
        // sees it all as inactive and Activate refuses to start anything in it.
        for (auto& o : SubtreePreOrder(object))
            if (o) o->activeInHierarchy_ = false;
        DeactivateTree(object);
    }
    for (auto& o : SubtreePreOrder(object))
        if (o) EndLife(*o);
    // Take the tree out of its container; it is freed when `owned` goes.
    auto* siblings = object.parent_  ? &object.parent_->children_
                     : object.scene_ ? &object.scene_->roots_
                                     : nullptr;
    // With neither parent nor scene, someone else owns the object, so its life has ended but its
    // memory is not freed here.
    if (!siblings) return;
    // Moving the pointer out leaves a null entry, which erase_if then removes. The object is freed
    // on return, when the sibling list is already whole again.
    std::unique_ptr<SceneObject> owned;
    for (auto& sibling : *siblings)
        if (sibling.get() == &object) owned = std::move(sibling);
    std::erase_if(*siblings, [](const auto& sibling) { return !sibling; });
}

void Engine::DestroyNow(Behaviour& b) {
    if (!b.Life().Alive()) return;
    if (dispatching_ == &b) {
        Destroy(b);
        return;
    }
    b.destroyPending_ = true;
    routines_.StopAllOf(b);
    Deactivate(b);
    EndLife(b);
    auto& list = b.object().behaviours_;
    std::unique_ptr<Behaviour> owned;
    for (auto& x : list)
        if (x.get() == &b) owned = std::move(x);
    std::erase_if(list, [](const auto& x) { return !x; });
}

// Handles this object only; DestroyNow calls it for each one in the tree. Behaviours end first, so
// the object is still alive during their OnDestroyed.
void Engine::EndLife(SceneObject& object) {
    for (auto& b : BehavioursOf(object))
        if (b) EndLife(*b);
    object.life_.End();
}

void Engine::EndLife(Behaviour& b) {
    routines_.StopAllOf(b);
    timedCalls_.CancelAll(b);
    runList_.Remove(b);
    // A behaviour that never had OnCreated gets no OnDestroyed. Clearing the flag first keeps the
    // callback from running twice.
    if (b.created_) {
        b.created_ = false;
        Dispatch(b, [](Behaviour& x) { x.OnDestroyed(); });
    }
    routines_.StopAllOf(b);  // OnDestroyed may have started one
    timedCalls_.CancelAll(b);
    b.life_.End();
}

void Engine::FlushDestroys() {
    // Destroys requested by the destroyed objects' own callbacks are handled in the same pass.
    while (!objectsToDestroy_.empty() || !behavioursToDestroy_.empty()) {
        // The lists are moved to locals because the callbacks below may queue more, which would
        // upset a loop over the members. Those new requests are picked up by the next turn of the
        // outer loop.
        auto behaviours = std::move(behavioursToDestroy_);
        auto objects = std::move(objectsToDestroy_);
        behavioursToDestroy_.clear();
        objectsToDestroy_.clear();
        for (auto& b : behaviours)
            if (b) DestroyNow(*b);
        for (auto& o : objects)
            if (o) DestroyNow(*o);
    }
}

// ---- finding ------------------------------------------------------------------------------

SceneObject* Engine::FindObject(std::string_view name) const {
    // The active scene is searched before the kept one and inactive objects are skipped. Each call
    // walks the trees and snapshots them, so the cost grows with the scene.
    for (Scene* s : {activeScene_.get(), keptScene_.get()})
        for (const auto& root : s->Roots())
            for (auto& o : SubtreePreOrder(*root))
                if (o->ActiveInHierarchy() && o->name == name) return o.Get();
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (Scene* s : {activeScene_.get(), keptScene_.get()})
        for (const auto& root : s->Roots())
            for (auto& o : SubtreePreOrder(*root))
                if (o->ActiveInHierarchy() && o->tag == tag) found.push_back(o.Get());
    return found;
}

// ---- scenes -------------------------------------------------------------------------------

void Engine::ApplyPendingSceneLoad() {
    if (!scenes_.pending_) return;
    // Taken out first, so that a load requested by a callback during this one is left for the next
    // frame.
    std::unique_ptr<SceneManager::Request> request = std::move(scenes_.pending_);
    std::string error;
    auto scene = std::make_unique<Scene>(request->name, request->buildIndex);
    // The new scene is built in full before the old one is touched; if that fails, the game goes
    // on in the old scene.
    bool built = request->isFile
                     ? DocumentLoader::BuildSceneFile(*this, request->documentPath, *scene, error)
                     : DocumentLoader::BuildSceneAsset(*this, request->documentPath, *scene, error);
    if (!built) {
        Log::Error(error);
        // isDone is set on failure too, so code waiting for it does not wait for ever; it must
        // look at failed as well.
        request->load->failed = request->load->isDone = true;
        return;
    }
    ForEachSystem([&](EngineSystem& s) { s.SceneUnloading(*activeScene_); });
    while (!activeScene_->roots_.empty()) DestroyNow(*activeScene_->roots_.front());
    activeScene_ = std::move(scene);
    scenes_.active_ = activeScene_.get();
    for (const auto& root : activeScene_->roots_)
        for (auto& o : SubtreePreOrder(*root)) o->scene_ = activeScene_.get();
    // Handles, because an OnCreated may add or destroy roots while the loop below runs.
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : activeScene_->roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) BringToLife(*root);
    assets_.UnloadUnused();
    request->load->isDone = true;
    Log::Info("scene loaded: " + activeScene_->name);
}

// ---- the frame ----------------------------------------------------------------------------

template <class Callback>
void Engine::ForEachSystem(Callback callback) {
    const size_t count =
        systems_.size();  // systems added meanwhile (a first tween, say) join at the next phase
    // Goes by index because a callback may add a system and so move the list's storage.
    for (size_t i = 0; i < count; ++i) callback(*systems_[i]);
}

template <class Callback>
void Engine::RunPhase(RunList::Phase phase, Callback callback) {
    const std::vector<Behaviour*>& listed = runList_.Listed(phase);
    const bool startIfNeeded = phase != RunList::kAfterFrame;
    const size_t count = listed.size();  // behaviours that join during the phase wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = listed[i];
        // Behaviours that leave during a frame leave a null in their slot, so the indices of the
        // others hold until Compact.
        if (!b) continue;
        if (!b->started_) {
            // A behaviour activated after the frame phase, by a timed call for example, gets no
            // OnAfterFrame yet; its OnFirstFrame comes in the next frame, before any other phase
            // callback.
            if (!startIfNeeded) continue;
            b->started_ = true;
            Dispatch(*b, [](Behaviour& x) { x.OnFirstFrame(); });
            if (listed[i] != b) continue;  // it switched itself off in its first frame
        }
        if (b->idlePhases_ & RunList::Bit(phase)) {
            runList_.Leave(*b, phase);  // its last call here reached the empty base version
            continue;
        }
        Dispatch(*b, callback);
    }
}

void Engine::RunFrame(double realSeconds) {
    const int physicsSteps = clock_.BeginFrame(realSeconds);
    ForEachSystem([this](EngineSystem& s) { s.BeginFrame(clock_); });
    mainThread_.Drain();

    // There may be no step or several in one frame, as the clock decides. Behaviours act before
    // the systems in each step, so what they change counts in that same step.
    for (int step = 0; step < physicsSteps; ++step) {
        clock_.SetInPhysicsStep(true);
        RunPhase(RunList::kPhysicsStep, [](Behaviour& b) { b.OnPhysicsStep(); });
        ForEachSystem([this](EngineSystem& s) { s.PhysicsStep(clock_); });
        clock_.SetInPhysicsStep(false);
    }

    RunPhase(RunList::kFrame, [](Behaviour& b) { b.OnFrame(); });
    timedCalls_.Run();
    routines_.Run();
    ForEachSystem([this](EngineSystem& s) { s.Animate(clock_); });
    RunPhase(RunList::kAfterFrame, [](Behaviour& b) { b.OnAfterFrame(); });
    ForEachSystem([this](EngineSystem& s) { s.Render(clock_); });

    FlushDestroys();
    ApplyPendingSceneLoad();
    // Safe for the indices only here, when no phase is going through the list.
    runList_.Compact();
}

void Engine::RunFrames(int count, double secondsPerFrame) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame(secondsPerFrame);
}

void Engine::RunFor(double seconds, double secondsPerFrame) {
    // Rounds up to whole frames: 0.25 seconds at 0.1 is 2.5 and runs 3. The small subtraction
    // keeps a quotient that rounding pushed just above 10 from becoming 11 frames. secondsPerFrame
    // must be above zero.
    RunFrames(int(std::ceil(seconds / secondsPerFrame - 1e-6)), secondsPerFrame);
}

}  // namespace bw
