#pragma once
// A follow camera, on the camera's object: every frame, after everything has moved, it glides toward
// a place distanceMetres behind its target along the target's heading and heightMetres above it,
// and turns to look at a point lookAtHeightMetres above the target. It starts from wherever the
// camera is, so switching to it from another rig glides rather than cuts.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {

class ChaseFollow final : public Behaviour {
public:
    Handle<Transform> target;      // what the camera follows; empty: it stays where it is
    float distanceMetres = 4;      // behind the target, along the ground
    float heightMetres = 2;        // above the target's origin
    float lookAtHeightMetres = 1;  // the point looked at, above the target's origin
    float positionSmoothing = 4;   // per second, how fast the camera closes on its place; 0: at once
    float rotationSmoothing = 8;   // per second, how fast it turns to look at the target; 0: at once

    static void Describe(FieldTable<ChaseFollow>& t);

    /// Where the camera goes once smoothing has caught up.
    Vec3 RestingPosition() const;

protected:
    void OnAfterFrame() override;

private:
    Vec3 lastHeading_ = Vec3::Forward();  // a target pointing straight up or down keeps the last one
};

}  // namespace bw
