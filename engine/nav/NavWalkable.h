#pragma once
// Ground that agents may walk on: boxes (their tops, below the slope limit) and triangles in the
// object's local space, placed by its world transform when the navigation mesh is built.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavGeometry.h"

namespace bw {

class NavWalkable final : public Behaviour {
public:
    std::vector<NavBox> boxes{NavBox{}};  // local; by default one unit box, sized by the object's scale
    /// Local corners, three per triangle, each ordered so that (b - a) x (c - a) points to its walkable side.
    std::vector<Vec3> triangles;

    static void Describe(FieldTable<NavWalkable>& t) {
        t.Field("boxes", &NavWalkable::boxes);
        t.Field("triangles", &NavWalkable::triangles);
    }

    /// Adds this ground, placed in the world, to `geometry`.
    void AddTo(NavGeometry& geometry) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace bw
