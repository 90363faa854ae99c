/*
 * Builds a whole rig from one JSON document and checks it twice: first that the fields and
 * references arrived in the behaviours, then that the rig works when run. The text is parsed into
 * a Template, instantiated into the fixture's engine, and its parts are looked up by path. After
 * that the AI driver steers the car along its route while the camera follows. References inside
 * the document use ids, such as "fl", whereas the lookups in the test use object names, such as
 * "WheelFL".
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/RegisterVehicleBehaviours.h"
#include "tests/engine/vehicle/VehicleFixture.h"

namespace bw::test {
namespace {

// A car template's controller with its sounds and wheels, driven round a path, with the chase
// camera and the driving buttons: every vehicle behaviour, as documents name them.
constexpr const char* kRig = R"({"object": {"name": "Rig", "children": [
  {"id": "car", "name": "Coupe", "tag": "AI Player", "position": [0, 0, -20], "components": [
     {"type": "RigidBody", "fields": {"massKg": 1000, "centreOfMass": [0, 0.4, 0]}},
     {"type": "BoxCollider", "fields": {"size": [1.8, 0.7, 4.2], "centre": [0, 0.75, 0]}},
     {"type": "VehicleController", "id": "controller", "fields": {
        "maxSpeedKmh": 70, "driveWheels": "Rear", "torqueCurve": [[1000, 180], [5000, 240]],
        "gearRatios": [3.2, 2.0, 1.3], "frontGrip": 1.4, "downForce": 80,
        "audioSourcesObject": "sounds", "audioMixerGroup": "CarSFX", "engineSound": "engine",
        "wheelModels": ["fl", "fr", "rl", "rr"]}},
     {"type": "AiDriver", "fields": {"path": "route", "cruiseSpeedKmh": 60, "loop": true}}],
   "children": [
     {"id": "sounds", "name": "Sounds", "children": [
        {"id": "engine", "name": "Engine", "components": [{"type": "AudioSource", "fields": {"loop": true}}]}]},
     {"id": "fl", "name": "WheelFL"}, {"id": "fr", "name": "WheelFR"},
     {"id": "rl", "name": "WheelRL"}, {"id": "rr", "name": "WheelRR"}]},
  {"id": "route", "name": "Route", "components": [{"type": "AiWaypointPath", "fields": {"targetSpeedsKmh": [60]}}],
   "children": [{"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [0, 0, 60]},
                {"name": "C", "position": [40, 0, 60]}, {"name": "D", "position": [40, 0, 0]}]},
  {"name": "Camera", "components": [{"type": "CarCamera", "fields": {
     "target": "car", "followDistance": 7, "followHeight": 2.5, "verticalOrbitMaxDegrees": 50}}]},
  {"name": "Hud", "components": [{"type": "DrivingButtons", "fields": {"car": "controller"}}]}
]}})";

TEST_F(VehicleTest, DocumentsNameEveryVehicleBehaviourAndFillTheirFields) {
    // Registered before the document is read and built, because it names its components by type:
    // physics, audio and vehicle ones.
    RegisterPhysicsBehaviours();
    RegisterAudioBehaviours();
    RegisterVehicleBehaviours();
    std::string error;
    std::shared_ptr<Template> rig = Template::FromText(kRig, "rig.json", error);
    ASSERT_TRUE(rig) << error;
    // Starts before the instantiation and stays open to the end, so the last check covers both the
    // building and the drive.
    LogCapture log;
    SceneObject* copy = engine.Instantiate(*rig);
    // A failed build returns null; the first captured log line then serves as the failure message.
    ASSERT_TRUE(copy) << (log.Lines().empty() ? "" : log.Lines().front().text);

    SceneObject& coupe = *copy->FindChild("Coupe");
    VehicleController& car = *coupe.Get<VehicleController>();
    EXPECT_EQ(car.maxSpeedKmh, 70);
    EXPECT_EQ(car.driveWheels, DriveWheels::Rear);
    EXPECT_EQ(car.gearRatios.size(), 3u);
    EXPECT_EQ(car.torqueCurve.back().y, 240);
    EXPECT_EQ(car.audioSourcesObject.Get(), coupe.FindChild("Sounds"));
    // The document gives this source no mixer group. The name comes from the controller's
    // audioMixerGroup, handed on to the sources under its sounds object.
    EXPECT_EQ(coupe.FindChild("Sounds/Engine")->Get<AudioSource>()->mixerGroup, "CarSFX");
    // Starts at a value other than the expected 0, so the check below shows that GetFloat really
    // wrote to it.
    float sfxDb = -1;
    ASSERT_NE(AudioSystem::Of(engine).FindGroup("CarSFX"), nullptr);
    EXPECT_TRUE(
        AudioSystem::Of(engine).FindGroup("CarSFX")->GetFloat(VehicleController::kSfxVolumeParameter, sfxDb));
    EXPECT_EQ(sfxDb, 0);
    CarCamera& camera = *copy->FindChild("Camera")->Get<CarCamera>();
    EXPECT_EQ(camera.target.Get(), &coupe.transform());
    EXPECT_EQ(camera.FollowDistanceAtTarget(), 7);
    EXPECT_EQ(copy->FindChild("Hud")->Get<DrivingButtons>()->Car(), &car);

    // The car comes from the document and not from the fixture's Car(), so nothing has started its
    // engine yet.
    car.StartEngineAtOnce();
    RunSeconds(12);
    // The car starts at z = -20 with waypoints at z = 0 and z = 60 ahead, so passing two takes
    // about 80 m of driving.
    EXPECT_GT(coupe.Get<AiDriver>()->WaypointsPassed(), 1) << "driven along the route";
    EXPECT_LE(car.SpeedKmh(), 71);
    // At rest the camera would sit about 7.4 m away (7 back, 2.5 up); the remainder leaves room
    // for lag.
    EXPECT_LT(Distance(camera.transform().Position(), coupe.transform().Position()), 12)
        << "the camera follows";
    // The document gives the wheel objects no position, so a match shows that the controller
    // placed them.
    EXPECT_NEAR(coupe.FindChild("WheelRR")->transform().LocalPosition().x, car.rearWheelPosition.x, 1e-4f);
    EXPECT_FALSE(log.Contains("VehicleController on 'Coupe'")) << "nothing to complain about";
}

}  // namespace
}  // namespace bw::test
