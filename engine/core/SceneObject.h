#pragma once
// A scene object: a named, tagged node of a scene's tree with a transform and behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourKind.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfoOf.h"

namespace bw {

class Engine;
class Scene;

class SceneObject {
public:
    std::string name;
    std::string tag = "Untagged";

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }
    const LifeToken& Life() const { return life_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// (De)activates this object and raises the activation callbacks down its subtree.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    SceneObject* Root();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// A direct child by name, or a path of names such as "Body/Wheels/FrontLeft".
    SceneObject* FindChild(std::string_view path) const;
    /// Moves this object under `newParent` (nullptr: to the scene's roots); by default its world
    /// placement stays, otherwise its local placement does.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    void Detach(bool keepWorldPlacement = true) { SetParent(nullptr, keepWorldPlacement); }
    bool IsChildOf(const SceneObject& ancestor) const;

    /// Keeps this object's tree alive when another scene loads (applies to its root).
    void KeepAcrossSceneLoads();

    template <class T>
    T& Add() {
        auto owned = std::make_unique<T>();
        T& added = *owned;
        Attach(std::move(owned), TypeInfoOf<T>());
        return added;
    }
    /// The first behaviour of type T (or derived) on this object.
    template <class T>
    T* Get() const {
        for (const auto& b : behaviours_)
            if (auto* t = AsKind<T>(*b); t && !b->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& b : behaviours_)
            if (auto* t = AsKind<T>(*b); t && !b->destroyPending_) found.push_back(t);
        return found;
    }
    /// This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class Scene;
    friend class DocumentLoader;
    SceneObject(Engine& engine, std::string objectName);

    void Attach(std::unique_ptr<Behaviour> behaviour, const TypeInfo& type);
    void Reparent(SceneObject* newParent);
    void RefreshActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetAll<T>()) found.push_back(t);
        for (const auto& c : children_) c->CollectInChildren(found, includeInactive);
    }

    Engine* engine_;
    Scene* scene_ = nullptr;  // null until the object joins a scene
    SceneObject* parent_ = nullptr;
    Transform transform_{*this};
    LifeToken life_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once live in a scene and every ancestor is active
    bool destroyPending_ = false;
};

}  // namespace bw
