#pragma once
// A highlight running around a frame: from corner to corner at a steady pace, wrapping from the
// last corner to the first; it carries on from the corner it was heading for when shown again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class TrailHighlighter final : public Behaviour {
public:
    std::vector<Handle<Transform>> cornerPositions;
    Handle<Transform> trailObject1;
    int currentCornerIndex = 0;  // working: the corner being moved to
    float movespeed = 1;         // seconds per side

    static void Describe(FieldTable<TrailHighlighter>& t) {
        t.Field("cornerPositions", &TrailHighlighter::cornerPositions);
        t.Field("trailObject1", &TrailHighlighter::trailObject1);
        t.Field("currentCornerIndex", &TrailHighlighter::currentCornerIndex);
        t.Field("movespeed", &TrailHighlighter::movespeed);
    }

protected:
    void OnActivated() override { MoveToCorner(); }
    void OnDeactivated() override;

private:
    void MoveToCorner();
};

}  // namespace bw::game
