#pragma once
// What a tween belongs to: the scene object or behaviour it animates, or the one a plain value
// tween was given. The tween ends silently once its owner is destroyed, and Tweens::StopAllOf
// finds it by its owner.
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

namespace bw {

class Behaviour;
class SceneObject;

class TweenOwner {
public:
    /// Nobody: the tween lives until it ends or is stopped.
    TweenOwner() = default;
    TweenOwner(const SceneObject& object);
    TweenOwner(const Behaviour& behaviour);
    /// An empty handle is an owner already gone: the tween ends at its first step.
    template <class T>
    requires std::is_base_of_v<Behaviour, T> || std::is_same_v<T, SceneObject> TweenOwner(
        const Handle<T>& handle) {
        if (T* target = handle.Get()) *this = TweenOwner(*target);
        watched_ = true;
    }

    bool Alive() const { return !watched_ || !life_.expired(); }
    /// True for the owner's object, and for the object of an owning behaviour.
    bool Is(const SceneObject& object) const { return object_ == &object && Alive(); }
    bool Is(const Behaviour& behaviour) const { return behaviour_ == &behaviour && Alive(); }

private:
    std::weak_ptr<char> life_;
    const SceneObject* object_ = nullptr;
    const Behaviour* behaviour_ = nullptr;
    bool watched_ = false;  // false: no owner, always alive
};

}  // namespace bw
