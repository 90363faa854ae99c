#pragma once
// Scenery: scrolls the texture of its first material, by speedX and speedY (halved once at the
// start) of the texture per second, on the physics step. Without a first material it does nothing.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw {
class Material;
}

namespace bw::game {

class MovingAero final : public Behaviour {
public:
    float speedX = 0, speedY = -0.4f;                     // texture offset per second, before halving
    float curX = 0, curY = 0;                             // working: the offset so far
    std::vector<std::shared_ptr<bw::Material>> Material;  // only the first is used

    static void Describe(FieldTable<MovingAero>& t);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace bw::game
