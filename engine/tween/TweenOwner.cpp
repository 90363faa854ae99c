/*
 * Ties a tween to an owner's life through a weak watch, which notices destruction without
 * preventing it.
 */
#include "engine/tween/TweenOwner.h"

#include "engine/core/SceneObject.h"

namespace bw {

TweenOwner::TweenOwner(const SceneObject& object)
    : life_(object.Life().Watch()), object_(&object), watched_(true) {}

TweenOwner::TweenOwner(const Behaviour& behaviour)
    : life_(behaviour.Life().Watch()), object_(&behaviour.object()), behaviour_(&behaviour), watched_(true) {}

}  // namespace bw
