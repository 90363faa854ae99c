/*
 * Calls the pickup's hit method directly, without a car or a collision, and looks at which of its
 * children are active afterwards. A hit shows the burst and hides the bottles, while the pickup
 * object itself stays active.
 */
#include <gtest/gtest.h>

#include "game/track/NOSCylinder.h"
#include "tests/game/track/CarEffectsFixture.h"

namespace bw::game::test {
namespace {

using NOSCylinderTest = CarEffectsTest;

TEST_F(NOSCylinderTest, APickupSwapsTheBottlesForTheBurstAndStaysForTheNextLap) {
    SceneObject& pickup = Spawn(R"({"object": {"name": "NOS", "tag": "AutoBoost", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "NOSCylinder", "fields": {"nosParticles": "burst", "nosBottles": "bottles"}}],
      "children": [{"id": "burst", "name": "Burst", "active": false}, {"id": "bottles", "name": "Bottles"}]}})");
    NOSCylinder& cylinder = *pickup.Get<NOSCylinder>();

    // Nothing is put back between the laps, so the second hit meets a burst already shown and
    // bottles already hidden and must leave them so.
    for (int lap = 0; lap < 2; ++lap) {
        cylinder.PlayerNOSHitPartiles();
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        EXPECT_TRUE(pickup.FindChild("Burst")->ActiveSelf()) << "lap " << lap;
        EXPECT_FALSE(pickup.FindChild("Bottles")->ActiveSelf()) << "lap " << lap;
        EXPECT_TRUE(pickup.ActiveSelf()) << "the pickup volume stays";
    }
}

TEST_F(NOSCylinderTest, WithoutItsPartsAPickupDoesNothing) {
    SceneObject& pickup = Spawn(R"({"object": {"name": "NOS", "components": [{"type": "NOSCylinder"}]}})");
    // Neither field is set, so the call has no burst to show and no bottles to hide.
    pickup.Get<NOSCylinder>()->PlayerNOSHitPartiles();
    EXPECT_TRUE(pickup.ActiveSelf());
}

}  // namespace
}  // namespace bw::game::test
