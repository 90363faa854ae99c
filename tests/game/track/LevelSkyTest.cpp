// A level's time of day set on the gameplay scene's sky and sun.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Atmosphere.h"
#include "engine/render/DirectionalLight.h"
#include "game/track/LevelSky.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

using LevelSkyTest = TrackTest;

// The sea sky is still switched off when the level starts (the controller shows it a step later).
constexpr const char* kScene = R"({"object": {"name": "World", "children": [
    {"name": "Sun", "rotation": [42, -35, 0], "components": [{"type": "DirectionalLight"}]},
    {"id": "seaSky", "name": "SeaSky", "active": false, "components": [{"type": "Atmosphere"}]},
    {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"seaSkybox": "seaSky"}}]},
    {"name": "Level", "components": [{"type": "LevelSky", "fields": {
        "skyHorizonColor": [1, 0.6, 0.3, 1], "fogEndMetres": 700, "sunlightIntensity": 0.7,
        "sunPitchDegrees": 8, "sunYawDegrees": 90}}]}]}})";

TEST_F(LevelSkyTest, SetsTheSeaSkyAndTheSunWhenTheLevelStarts) {
    SceneObject& world = Spawn(kScene);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    const Atmosphere& sky = *world.FindChild("SeaSky")->Get<Atmosphere>();
    EXPECT_EQ(sky.skyHorizonColor, Color(1, 0.6f, 0.3f, 1));
    EXPECT_EQ(sky.fogEndMetres, 700);
    const DirectionalLight& sun = *world.FindChild("Sun")->Get<DirectionalLight>();
    EXPECT_FLOAT_EQ(sun.intensity, 0.7f);
    const Vec3 towardSun = sun.Direction() * -1.0f;
    EXPECT_NEAR(towardSun.y, std::sin(8 * 3.14159265f / 180), 1e-3f) << "low in the sky";
    EXPECT_LT(towardSun.x, -0.9f) << "to the west, the light travelling east";
}

}  // namespace
}  // namespace bw::game::test
