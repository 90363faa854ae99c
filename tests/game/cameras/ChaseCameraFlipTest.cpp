#include "engine/vehicle/CarCamera.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

// What a flip stunt relies on: the chase camera climbs over the car while flip following, and the
// reset brings it back behind the car over the reset time.
class ChaseCameraFlipTest : public CameraTest {
protected:
    ChaseCameraFlipTest() {
        camera.SetTarget(&Car());
        engine.RunFrame(kFrame);
        behind = camera.transform().Position();
    }

    CarCamera& camera = engine.CreateObject("ChaseCamera").Add<CarCamera>();
    Vec3 behind;
};

TEST_F(ChaseCameraFlipTest, FlipFollowClimbsTowardsTheTopAngleAndTheResetComesBack) {
    camera.customFlipFollow = true;
    engine.RunFor(1);
    const float climbed = camera.transform().Position().y;
    EXPECT_GT(climbed, behind.y + 1);
    engine.RunFor(5);
    EXPECT_GT(camera.transform().Position().y, climbed);
    const float top = camera.verticalOrbitDegrees;
    EXPECT_GT(top, 0.9f * camera.verticalOrbitMaxDegrees);

    camera.followDistance = 9;  // a flip pulls back
    camera.CustomeResetCamera(2);
    EXPECT_FALSE(camera.customFlipFollow);
    engine.RunFor(1);
    EXPECT_NEAR(camera.verticalOrbitDegrees, 0.5f * top, 0.5f) << "linear: half way at half time";
    engine.RunFor(3);
    EXPECT_EQ(camera.verticalOrbitDegrees, 0);
    EXPECT_EQ(camera.followDistance, camera.FollowDistanceAtTarget());
    ExpectNear(camera.transform().Position(), behind, 0.01f);
}

}  // namespace
}  // namespace bw::game::test
