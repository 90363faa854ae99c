#pragma once
// Something agents walk around: boxes in the object's local space, placed by its world transform,
// cut out of the walkable ground (with the agent's radius kept clear) when the mesh is built.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavGeometry.h"

namespace bw {

class NavObstacle final : public Behaviour {
public:
    std::vector<NavBox> boxes{NavBox{}};  // local; by default one unit box, sized by the object's scale

    static void Describe(FieldTable<NavObstacle>& t) { t.Field("boxes", &NavObstacle::boxes); }

    /// Adds this obstacle, placed in the world, to `geometry`.
    void AddTo(NavGeometry& geometry) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace bw
