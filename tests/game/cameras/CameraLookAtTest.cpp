/*
 * Checks a camera that tours a list of way-points while looking at the current car. The fixture
 * gives the game manager a chase camera, which the tour switches off, and places the rig away from
 * all way-points. Arrivals are seen from outside by watching currentWaypoint change from frame to
 * frame.
 */
#include <vector>

#include "engine/core/Log.h"
#include "engine/vehicle/CarCamera.h"
#include "game/cameras/CameraLookAt.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

class CameraLookAtTest : public CameraTest {
protected:
    CameraLookAtTest() {
        game->carCamera = &chaseCamera.Add<CarCamera>();
        rig.moveTime = 1;
        rig.transform().SetPosition({0, 5, 0});
    }

    void AddWayPoints(const std::vector<Vec3>& places) {
        for (Vec3 place : places) {
            SceneObject& point = engine.CreateObject("WayPoint");
            point.transform().SetPosition(place);
            rig.cameraWayPoints.push_back(&point.transform());
        }
    }

    SceneObject& chaseCamera = engine.CreateObject("ChaseCamera");
    CameraLookAt& rig = engine.CreateObject("TourCamera").Add<CameraLookAt>();
};

TEST_F(CameraLookAtTest, ToursFromWayPointOneRoundAndRoundLookingAtTheCar) {
    const std::vector<Vec3> places{{0, 4, 0}, {20, 6, 0}, {20, 8, 40}};
    AddWayPoints(places);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(chaseCamera.ActiveSelf()) << "the tour takes over from the chase camera";

    std::vector<int> reached;
    // The frame limit ends the loop if the rig never arrives; the comparison of the reached list
    // then fails.
    for (int frame = 0; frame < 7 * 60 && reached.size() < 6; ++frame) {
        const int heading = rig.currentWaypoint;
        engine.RunFrame(kFrame);
        // A changed index means that the way-point headed for was reached in this very frame, so
        // the camera must be standing on it now.
        if (rig.currentWaypoint == heading) continue;
        reached.push_back(heading);
        ExpectNear(rig.transform().Position(), places[size_t(heading)]);
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    engine.RunFrames(10);
    EXPECT_TRUE(LooksAt(rig.transform(), kCarAt));
}

TEST_F(CameraLookAtTest, ASingleWayPointIsNoTourAndTheCameraStays) {
    AddWayPoints({{0, 4, 0}});
    LogCapture log;
    engine.RunFor(2);
    EXPECT_TRUE(log.Contains("at least two way-points"));
    // This is where the constructor put the rig, one unit above the single way-point.
    ExpectNear(rig.transform().Position(), {0, 5, 0});
}

}  // namespace
}  // namespace bw::game::test
