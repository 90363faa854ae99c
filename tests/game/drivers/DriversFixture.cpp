/*
 * Builds the scene document and the car templates that the driver tests load, and gives those
 * tests helpers to act on the running scene. The constructor prepares the input, the screen size,
 * the JSON and the template files before LoadGameplay turns them into objects, so the Use...
 * methods belong before that call and the lookups and presses after it. Parts of the document
 * refer to each other by id, while Object searches by name, which is why Button and Driver give an
 * object the same text for both. Scripted input takes effect as frames run, so the press helpers
 * run frames too.
 */
#include "tests/game/drivers/DriversFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/drivers/SittingAreaTrigger.h"

namespace bw::game::test {
namespace {

using nlohmann::json;

// CarDoor must stay the last component, because UseCarsWithoutDoors removes it by position. Its
// two fields name the ids of the children below.
constexpr const char* kDoorCar = R"({"object": {"name": "Car %ID%", "tag": "Player", "components": [
  {"type": "RigidBody", "fields": {"massKg": 1000}},
  {"type": "BoxCollider", "fields": {"size": [1.8, 0.8, 4], "centre": [0, 0.8, 0]}},
  {"type": "VehicleController", "enabled": false},
  {"type": "PlayerCar"}, {"type": "CarAutoSteeringAngle", "enabled": false},
  {"type": "CarDoor", "fields": {"doorTransform": "door", "carGetInTrans": "getIn"}}],
  "children": [{"id": "door", "name": "Door", "position": [-0.9, 0.8, 0.6]},
               {"id": "getIn", "name": "GetIn", "position": [-1.5, -0.6, 0.3]}]}})";

// Replaces each occurrence of `key`. The search resumes where the value was just written, not
// after it, so `value` must not contain `key` and `key` must not be empty, or the loop would not
// end. With "%ID%" and "2", "Car %ID%" becomes "Car 2".
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    return text;
}

json Component(const std::string& type, json fields = json::object(), bool enabled = true) {
    return {{"type", type}, {"fields", std::move(fields)}, {"enabled", enabled}};
}

// A button of the canvas, centred at (x, y) pixels.
json Button(const std::string& name, float x, float y, bool active = true) {
    // Both anchors sit at the parent's bottom left corner and the pivot is the middle, so the
    // offset is the button's centre measured from that corner.
    return {{"id", name},
            {"name", name},
            {"active", active},
            {"components",
             {Component("UiRect", {{"anchorBottomLeft", {0, 0}},
                                   {"anchorTopRight", {0, 0}},
                                   {"pivot", {0.5, 0.5}},
                                   {"offset", {x, y}},
                                   {"size", {120, 80}}}),
              Component("UiImage"), Component("UiButton")}}};
}

// Starts inactive. Its action finds the selection by the id "selectionBehaviour", which the
// constructor puts on the component rather than on its object.
json DriveButton() {
    json drive = Button("Drive", 1100, 300, false);
    drive["components"].push_back(Component(
        "UiButtonAction", {{"target", "selectionBehaviour"}, {"method", "EnableAutoNavigateCharachter"}}));
    return drive;
}

// The figures stand two units apart, at x = 23, 25, 27 and 29. Motor, input and agent start
// disabled, so a figure in the line-up does not walk until it is handed over. Three layers give
// the animator the indices 0 to 2, enough for the layer that selection mutes.
json Driver(int index) {
    const std::string id = "Driver" + std::to_string(index);
    return {{"id", id},
            {"name", id},
            {"tag", "Humanoids"},
            {"position", {23 + 2 * index, 0, -5}},
            {"components",
             {Component("RigidBody", {{"massKg", 70}}),
              Component("CapsuleCollider", {{"radius", 0.3}, {"height", 1.8}, {"centre", {0, 0.9, 0}}}),
              Component("Animator", {{"walkSpeed", 1}, {"layerCount", 3}}),
              Component("HumanoidMotor", json::object(), false),
              Component("HumanoidInput", json::object(), false),
              Component("NavAgent", {{"speed", 2}, {"stopWithinMetres", 0.2}}, false),
              Component("NavAgentRootMotion", {{"rb", id}}, false)}}};
}

}  // namespace

DriversFixture::DriversFixture() {
    engine.AddSystem(std::make_unique<Input>(script));
    // The button positions below are pixels within this size; a smaller screen would put Next, at
    // x = 1080, out of reach of a press.
    UiSystem::Of(engine).SetScreenSize({1280, 800});
    for (int id = 0; id < kCarCount; ++id)
        assets.Write("templates/cars/" + std::to_string(id) + ".json",
                     Replace(kDoorCar, "%ID%", std::to_string(id)));

    // A reference into the document itself, so the edits below are what LoadGameplay reads. The
    // loop over the groups ends before anything is appended, since growing the array may move its
    // elements.
    json& objects = SceneDocument()["objects"];
    for (json& group : objects)
        if (group["name"] == "SpawnPoints")
            for (json& point : group["children"]) {
                const std::string id = point["id"];
                // The field is reached by position, so the component that holds it must stay
                // second in the spawn point's list. It stores the id of the seat child added next:
                // a point with id "S0" gets "S0Seat".
                point["components"][1]["fields"]["sitingAreaTrigger"] = id + "Seat";
                point["children"].push_back(
                    {{"id", id + "Seat"},
                     {"name", "Seat"},
                     {"position", {-1.5, 0, 0.3}},
                     {"components",
                      {Component("BoxCollider",
                                 {{"size", {1.2, 2, 1.2}}, {"centre", {0, 1, 0}}, {"isTrigger", true}}),
                       Component("SittingAreaTrigger")}}});
            }

    // Filled in step, so that entry i of the line and entry i of the camera places belong
    // together. Each place shares its driver's x and lies four units before it in z, at -9 against
    // -5.
    json drivers = json::array(), places = json::array(), lineIds = json::array(), placeIds = json::array();
    for (int i = 0; i < kLineLength; ++i) {
        drivers.push_back(Driver(i));
        const std::string place = "CameraPlace" + std::to_string(i);
        places.push_back(
            {{"id", place}, {"name", place}, {"position", {23 + 2 * i, 1.8, -9}}, {"rotation", {10, 0, 0}}});
        lineIds.push_back("Driver" + std::to_string(i));
        placeIds.push_back(place);
    }
    // The group starts inactive and is named below as the manager's group for the simple mode.
    objects.push_back({{"id", "drivers"}, {"name", "Drivers"}, {"active", false}, {"children", drivers}});
    objects.push_back({{"name", "CameraPlaces"}, {"children", places}});
    // Centred at (24, 20) with size 24 by 56, the ground spans x from 12 to 36 and z from -8 to
    // 48, which takes in the whole line at z = -5.
    objects.push_back(
        {{"name", "WalkGround"},
         {"position", {24, 0, 20}},
         {"components",
          {Component("NavWalkable", {{"boxes", {{{"centre", {0, 0, 0}}, {"size", {24, 0, 56}}}}}})}}});
    // Placed away from the camera places, so that the first glide has a distance to cover.
    objects.push_back({{"id", "selectionCamera"},
                       {"name", "SelectionCamera"},
                       {"active", false},
                       {"position", {20, 6, -14}},
                       {"components", {Component("Camera", json::object(), false)}}});
    // The three lines begin with different drivers, 0, 3 and 1, so a test can tell from the first
    // entry which line a mode took.
    json selection = Component("CharcterSelection", {{"cameraTransform", "selectionCamera"},
                                                     {"charcters", lineIds},
                                                     {"cameraPositions", placeIds},
                                                     {"gtCharcters", {"Driver3", "Driver2"}},
                                                     {"gtCameraPositions", {"CameraPlace3", "CameraPlace2"}},
                                                     {"mpCharcters", {"Driver1"}},
                                                     {"mpCameraPositions", {"CameraPlace1"}},
                                                     {"walkCam", "walkCamera"},
                                                     {"charcterSelBtn", "Select"},
                                                     {"nextBtn", "Next"},
                                                     {"previousBtn", "Previous"},
                                                     {"charcterSelPanelObj", "SelectionPanel"},
                                                     {"CharcterControlingObj", "WalkControls"},
                                                     {"driveButton", "Drive"},
                                                     {"drivingCanvasObj", "panel"}});
    selection["id"] = "selectionBehaviour";
    objects.push_back({{"id", "selection"},
                       {"name", "Selection"},
                       {"active", false},
                       {"components", {selection}},
                       {"children",
                        {{{"id", "walkCamera"},
                          {"name", "WalkCamera"},
                          {"active", false},
                          {"components",
                           {Component("Camera"), Component("OrbitLookRig"),
                            Component("ChaseFollow", json::object(), false)}}}}}});
    // The panel's anchors span the canvas with no extra size, so its bottom left corner is the
    // screen's and the offsets of its buttons are screen pixels.
    objects.push_back(
        {{"name", "Canvas"},
         {"components", {Component("Canvas")}},
         {"children",
          {{{"id", "SelectionPanel"},
            {"name", "SelectionPanel"},
            {"components",
             {Component("UiRect",
                        {{"anchorBottomLeft", {0, 0}}, {"anchorTopRight", {1, 1}}, {"size", {0, 0}}})}},
            {"children",
             {Button("Previous", 200, 100), Button("Select", 640, 100), Button("Next", 1080, 100)}}},
           {{"id", "WalkControls"}, {"name", "WalkControls"}, {"active", false}},
           DriveButton()}}});
    ManagerFields()["skipCharSelection"] = false;
    ManagerFields()["charcterSelection"] = "selection";
    ManagerFields()["characterSelectionCamera"] = "selectionCamera";
    ManagerFields()["characterGroupSimpleMode"] = "drivers";
}

// Both events are static and outlive the test, while handlers may capture a test's locals; a
// handler left attached would run in a later test.
DriversFixture::~DriversFixture() {
    CharcterSelection::OnCarSelected.DetachAll();
    CharcterSelection::OnCharcterSelected.DetachAll();
}

// Trims the drivers and their camera places together to keep the pairs matched. The GT and
// multiplayer lines stay as they are. `count` must lie between 0 and kLineLength.
void DriversFixture::UseLineOf(int count) {
    for (json& object : SceneDocument()["objects"])
        if (object["name"] == "Selection") {
            json& selection = object["components"][0]["fields"];
            selection["charcters"] = json(
                std::vector<json>(selection["charcters"].begin(), selection["charcters"].begin() + count));
            selection["cameraPositions"] = json(std::vector<json>(
                selection["cameraPositions"].begin(), selection["cameraPositions"].begin() + count));
        }
}

void DriversFixture::UseCarsWithoutDoors() {
    for (int id = 0; id < kCarCount; ++id) {
        json car = json::parse(Replace(kDoorCar, "%ID%", std::to_string(id)));
        car["object"]["components"].erase(car["object"]["components"].size() - 1);
        assets.Write("templates/cars/" + std::to_string(id) + ".json", car.dump());
    }
}

// Walks the hierarchy depth first and returns the first match. Inactive objects are found too,
// which the tests for hidden panels rely on. The name must exist in the scene.
SceneObject& DriversFixture::Object(const std::string& name) {
    SceneObject* found = nullptr;
    std::function<void(SceneObject&)> search = [&](SceneObject& object) {
        if (object.name == name) found = &object;
        for (const auto& child : object.Children())
            if (!found) search(*child);
    };
    for (const auto& root : engine.scenes().ActiveScene().Roots())
        if (!found) search(*root);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Down and up fall in separate frames, so the input layer sees the touch begin and end. The
// position is read once, because the press itself may hide or move the element.
void DriversFixture::Press(const std::string& buttonName) {
    const Vec2 at = UiRect::ScreenRectOf(Object(buttonName)).Center();
    script.TouchDown(0, at);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.TouchUp(0, at);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

void DriversFixture::HoldKey(Key key, double seconds) {
    script.PressKey(key);
    engine.RunFor(seconds);
    script.ReleaseKey(key);
    // One more frame lets the release arrive before the test goes on.
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

void DriversFixture::TapKey(Key key) {
    script.PressKey(key);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.ReleaseKey(key);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

// The condition is checked before each frame, so one that already holds costs no game time, and
// once more at the end to count the last frame.
bool DriversFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += Clock::kHeadlessFrameSeconds) {
        if (done()) return true;
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }
    return done();
}

// The buttons appear only when the glide of one second has ended, hence the wait before the press.
void DriversFixture::LoadAndSelectFirstDriver() {
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);  // the first glide
    Press("Select");
}

SceneObject* DriversFixture::Seat(int slot) const {
    SceneObject* point = engine.FindObject("SpawnPoints")->FindChild("S" + std::to_string(slot));
    return point ? point->FindChild("Seat") : nullptr;
}

}  // namespace bw::game::test
