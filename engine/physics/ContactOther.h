#pragma once
// The other party of a trigger or collision contact, as a listener hears it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace bw {

class Collider;
class RigidBody;

struct ContactOther {
    Handle<Collider> collider;   // empty once it is destroyed
    Handle<SceneObject> object;  // the collider's own object
    Handle<RigidBody> body;      // the body the collider moves with; empty when it is static
    std::string tag;             // the object's tag when the contact was seen, kept after the object is gone
};

}  // namespace bw
