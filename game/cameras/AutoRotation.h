#pragma once
// A constant spin about the object's own axes, on scaled time (it stands still while paused).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Vec3.h"

namespace bw::game {

class AutoRotation final : public Behaviour {
public:
    Vec3 rotateDegreesPerSecond;  // Euler degrees per second

    static void Describe(FieldTable<AutoRotation>& t) {
        t.Field("rotateDegreesPerSecond", &AutoRotation::rotateDegreesPerSecond);
    }

protected:
    void OnFrame() override;
};

}  // namespace bw::game
