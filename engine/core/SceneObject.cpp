/*
 * Maintains the object tree and the activity state that follows from it. A parent, or the scene
 * for a root, owns its objects through unique_ptr, so moving one means moving that pointer between
 * vectors and then correcting scene_ in the whole subtree. SetActive and SetParent first recompute
 * activeInHierarchy_ for the subtree and then call the engine's ActivateTree or DeactivateTree,
 * only when this object's own effective state changed.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace bw {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {}

// Members are destroyed in reverse order of declaration: this object's behaviours first, then its
// children, then the life token and the transform.
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Follows the first child that matches each part and never backtracks to a sibling of the same
// name. An empty path gives nullptr, and a trailing slash is ignored: "Body/" finds "Body".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_ && scene_ != nullptr && !destroyPending_;
    for (const auto& c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool wasActive = activeInHierarchy_;
    // Under an inactive parent the effective state stays false, so only activeSelf_ changes and
    // neither engine call follows.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (wasActive && !activeInHierarchy_) engine_->DeactivateTree(*this);
    if (!wasActive && activeInHierarchy_) engine_->ActivateTree(*this);
}

void SceneObject::Reparent(SceneObject* newParent) {
    // Must be picked while parent_ still names the old parent.
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<SceneObject> self;
    for (auto& s : from)
        if (s.get() == this) self = std::move(s);
    std::erase_if(from, [](const auto& s) { return !s; });
    parent_ = newParent;
    transform_.MarkReparented();
    Scene* scene = newParent ? newParent->scene_ : scene_;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    if (scene != scene_) {
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene_ = scene;
            for (const auto& c : o->children_) stack.push_back(c.get());
        }
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Error("cannot put '" + name + "' under its own descendant '" + newParent->name + "'");
        return;
    }
    if (!scene_) return;  // still being built by a document loader
    // Read before the move, while the transform still sits under the old parent.
    Transform::Pose world = transform_.WorldPose();
    Reparent(newParent);
    if (keepWorldPlacement) {
        transform_.SetPositionAndRotation(world.position, world.rotation);
        // World scale 6 under a parent scale of 2 becomes local 3; on an axis where the parent's
        // scale is 0 the world value is used as it is.
        Vec3 parentScale = newParent ? newParent->transform_.LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(world.scale.x, parentScale.x), div(world.scale.y, parentScale.y),
                                  div(world.scale.z, parentScale.z)});
    }
    bool wasActive = activeInHierarchy_;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (wasActive && !activeInHierarchy_) engine_->DeactivateTree(*this);
    if (!wasActive && activeInHierarchy_) engine_->ActivateTree(*this);
}

void SceneObject::KeepAcrossSceneLoads() {
    if (parent_) {
        Log::Warning("'" + name + "' is not a root object: its root '" + Root()->name +
                     "' is kept across scene loads");
        Root()->KeepAcrossSceneLoads();
        return;
    }
    Scene& kept = engine_->KeptScene();
    if (scene_ == &kept || !scene_) return;
    auto& roots = scene_->roots_;
    // The check above ensures that this appends to a different vector from the one being walked.
    for (auto& r : roots)
        if (r.get() == this) kept.roots_.push_back(std::move(r));
    std::erase_if(roots, [](const auto& r) { return !r; });
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = &kept;
        for (const auto& c : o->children_) stack.push_back(c.get());
    }
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, const TypeInfo& type) {
    // Gives the behaviour its object, type and owner before Activate receives it; on an inactive
    // object it is attached without being activated.
    Behaviour& b = *behaviour;
    b.object_ = this;
    b.type_ = &type;
    behaviours_.push_back(std::move(behaviour));
    ++engine_->behavioursAttached_;
    if (activeInHierarchy_) engine_->Activate(b);
}

}  // namespace bw
