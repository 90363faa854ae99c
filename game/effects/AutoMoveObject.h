#pragma once
// An object bobbing up and down without end: up by the offset's height, then down by it, each leg
// measured from where it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Vec3.h"

namespace bw::game {

class AutoMoveObject final : public Behaviour {
public:
    Vec3 moveOffset{0, 1, 0};  // only the height is used
    float time = 2;            // seconds per leg

    static void Describe(FieldTable<AutoMoveObject>& t) {
        t.Field("moveOffset", &AutoMoveObject::moveOffset);
        t.Field("time", &AutoMoveObject::time);
    }

protected:
    void OnFirstFrame() override { Move(1); }

private:
    void Move(float direction);
};

}  // namespace bw::game
