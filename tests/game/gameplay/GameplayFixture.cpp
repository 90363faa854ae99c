/*
 * Builds a small gameplay scene in memory, with levels, cars, panels and spawn points, and starts
 * it for the tests. The constructor registers the behaviours, writes the level and car templates
 * and keeps the scene as JSON, so a test can still change the controller's fields. LoadGameplay
 * then writes that JSON out, loads it and runs the controller's first frame. Saved state has to be
 * made before that call, since the start reads it. Afterwards SpawnedLevel and CarAt tell from the
 * objects' names and links what the start has put where.
 */
#include "tests/game/gameplay/GameplayFixture.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sdk/AdNetwork.h"
#include "game/gameplay/CarAreaTrigger.h"

namespace bw::game::test {
namespace {

// The controller and the steering assist start disabled, so a test can see which car the game
// switches on. The Player tag lets tests count the cars, and the id in the name tells them apart.
constexpr const char* kCarTemplate = R"({"object": {"name": "Car %ID%", "tag": "Player", "components": [
  {"type": "RigidBody", "fields": {"massKg": 1000}},
  {"type": "BoxCollider", "fields": {"size": [1.8, 0.8, 4], "centre": [0, 0.8, 0]}},
  {"type": "VehicleController", "enabled": false},
  {"type": "PlayerCar"}, {"type": "ParkingHandler"}, {"type": "CarAutoSteeringAngle", "enabled": false}]}})";

// The search goes on from where the value was put in, so the value must not contain the key, or
// the loop would not end. With the key %ID% and the value 3, "Car %ID%" becomes "Car 3".
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    return text;
}

// Makes one row of four spawn points at x 8, 16, 24 and 32. Each area is 4 wide and 6 deep, so it
// reaches 2 to the sides and 3 to the front and back, and neighbours don't overlap.
nlohmann::json SpawnPoints(const std::string& prefix, float z) {
    nlohmann::json points = nlohmann::json::array();
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string id = prefix + std::to_string(slot);
        // Id and name are the same, because the controller's fields refer to the id while CarAt
        // searches by name. The child "At", 0.6 above the ground, is the place the area names as
        // its spawn position.
        points.push_back({{"id", id},
                          {"name", id},
                          {"position", {slot * 8.0f, 0, z}},
                          {"components",
                           {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 3, 6}}, {"isTrigger", true}}}},
                            {{"type", "CarAreaTrigger"}, {"fields", {{"spawnPos", id + "At"}}}}}},
                          {"children", {{{"id", id + "At"}, {"name", "At"}, {"position", {0, 0.6f, 0}}}}}});
    }
    return points;
}

// An inactive panel object whose id is its name, with an optional behaviour.
nlohmann::json Panel(const std::string& name, nlohmann::json behaviour = nullptr) {
    // Panels start inactive, so that a test which finds one active knows that the game has shown
    // it.
    nlohmann::json panel = {{"id", name}, {"name", name}, {"active", false}};
    if (!behaviour.is_null())
        panel["components"] = nlohmann::json::array({behaviour});  // not {behaviour}: clang makes that a copy
    return panel;
}

// The failed panel with its line that says why.
nlohmann::json FailPanel() {
    nlohmann::json panel = Panel(
        "FailPanel",
        {{"type", "LevelFailedPanel"}, {"fields", {{"messagePanel", "message"}, {"hintTxt", "failHint"}}}});
    // The outermost braces make the array and the next pair the one object in it. With one level
    // less, the pairs would be read as the object itself and `children` would not be a list.
    panel["children"] = {{{"id", "failHint"}, {"name", "Hint"}, {"components", {{{"type", "UiText"}}}}}};
    return panel;
}

}  // namespace

// Nothing is loaded here. The types are registered first, because the scene and the templates name
// their behaviours by type.
GameplayFixture::GameplayFixture() {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    nlohmann::json levels = nlohmann::json::array();
    // Each level's name ends in its index, which SpawnedLevel reads back. The position in the list
    // is the same number.
    for (int i = 0; i < kLevelCount; ++i) {
        const std::string path = "templates/levels/" + std::to_string(i) + ".json";
        assets.Write(path, R"({"object": {"name": "Level )" + std::to_string(i) +
                               R"(", "components": [{"type": "LevelScript"}]}})");
        levels.push_back(path);
    }
    assets.Write("levels.json", nlohmann::json{{"levels", levels}}.dump());
    nlohmann::json cars = nlohmann::json::array();
    for (int id = 0; id < kCarCount; ++id) {
        const std::string path = "templates/cars/" + std::to_string(id) + ".json";
        // The car's id is its place in the list as well as the number in its name, so a selected
        // id of 3 has to show up as "Car 3".
        assets.Write(path, Replace(kCarTemplate, "%ID%", std::to_string(id)));
        cars.push_back(path);
    }
    assets.Write("cars.json", nlohmann::json{{"carsList", cars}}.dump());

    // The strings are ids of objects in the scene below or paths of assets. The four modes share
    // one level list but have a spawn array each, so a wrong array is noticed while a level number
    // means the same in every mode.
    nlohmann::json fields = {{"skipCharSelection", true},
                             {"mainCamera", "camera"},
                             {"carCamera", "camera"},
                             {"drivingButtons", "buttons"},
                             {"gameplayPanelObj", "panel"},
                             {"checkpointObj", "checkpoint"},
                             {"coinsCollectedText", "coins"},
                             {"wrongDirectionObj", "wrongWay"},
                             {"lvlCompletePanelObj", "CompletePanel"},
                             {"lvlFailPanelObj", "FailPanel"},
                             {"wastedPanelObj", "WastedPanel"},
                             {"pausePanel", "PausePanel"},
                             {"loadingPanel", "LoadingPanel"},
                             {"bannerBG", "BannerBackdrop"},
                             {"rateusPanel", "rating"},
                             {"careerLevelContainer", "levels.json"},
                             {"gtStuntLevelContainer", "levels.json"},
                             {"multiplayerLevelContainer", "levels.json"},
                             {"ParkingLevelContainer", "levels.json"},
                             {"carsContainer", "cars.json"},
                             {"carSpawnPos", {"S1", "S2", "S3", "S4"}},
                             {"gtModeCarSpawnPos", {"G1", "G2", "G3", "G4"}},
                             {"multiplayerCarSpawnPos", {"R1", "R2", "R3", "R4"}},
                             {"ParkingCarSpawnPos", {"P1", "P2", "P3", "P4"}}};
    nlohmann::json spawns = nlohmann::json::array();
    // The rows of the four modes stand 20 apart, from z 0 to z 60. The ground is 120 by 160 with
    // its middle at z 30, so it reaches from z -50 to 110 and lies under all of them, with its top
    // at height 0.
    for (auto [prefix, z] : {std::pair{"S", 0.0f}, {"G", 20.0f}, {"R", 40.0f}, {"P", 60.0f}})
        for (auto& point : SpawnPoints(prefix, z)) spawns.push_back(point);
    // The camera, the driving screen, the checkpoint sign, the warning and the panels are inactive
    // at first, and the tests read from their active state what the controller did. The ids here
    // have to match the strings in `fields`.
    scene_ = {{"objects",
               {{{"name", "GameManager"}, {"components", {{{"type", "GameManager"}, {"fields", fields}}}}},
                {{"id", "camera"},
                 {"name", "Camera"},
                 {"active", false},
                 {"components", {{{"type", "Camera"}}, {{"type", "CarCamera"}}}}},
                {{"id", "buttons"}, {"name", "Buttons"}, {"components", {{{"type", "DrivingButtons"}}}}},
                {{"id", "panel"}, {"name", "DrivingScreen"}, {"active", false}},
                {{"id", "checkpoint"}, {"name", "Checkpoint"}, {"active", false}},
                {{"id", "coins"}, {"name", "Coins"}, {"components", {{{"type", "UiText"}}}}},
                {{"id", "wrongWay"},
                 {"name", "WrongWay"},
                 {"active", false},
                 {"components", {{{"type", "UiText"}}}}},
                {{"name", "Ground"},
                 {"position", {0, -0.5f, 30}},
                 {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {120, 1, 160}}}}}}}},
                {{"name", "SpawnPoints"}, {"children", spawns}},
                Panel("CompletePanel",
                      {{"type", "LevelComplete"},
                       {"fields",
                        {{"levelbouns", 150}, {"messagePanel", "message"}, {"coinsEarnedTxt", "coins"}}}}),
                FailPanel(),
                Panel("WastedPanel"),
                Panel("PausePanel", {{"type", "PausePanel"}}),
                Panel("LoadingPanel"),
                Panel("BannerBackdrop"),
                {{"id", "message"},
                 {"name", "Message"},
                 {"active", false},
                 {"components",
                  {{{"type", "CongratesMessagePanel"},
                    {"fields", {{"messageTxt", "messageText"}, {"continueButton", "continue"}}}}}},
                 {"children",
                  {{{"id", "messageText"}, {"name", "Text"}, {"components", {{{"type", "UiText"}}}}},
                   {{"id", "continue"}, {"name", "Continue"}, {"components", {{{"type", "UiButton"}}}}}}}},
                {{"id", "rating"},
                 {"name", "Rating"},
                 {"active", false},
                 {"components",
                  {{{"type", "RateusPopup"},
                    {"fields", {{"backButton", "ratingBack"}, {"hideButton", "ratingHide"}}}}}},
                 {"children",
                  {{{"id", "ratingBack"}, {"name", "Back"}, {"components", {{{"type", "UiButton"}}}}},
                   {{"id", "ratingHide"}, {"name", "Hide"}, {"components", {{{"type", "UiButton"}}}}}}}}}}};
}

// Call it before LoadGameplay, and fill in the saved values in between. Without being kept, the
// object would go with the scene that is replaced, and the returned reference with it.
DataManager& GameplayFixture::CreateDataManager() {
    SceneObject& object = engine.CreateObject("DataManager");
    DataManager& data = object.Add<DataManager>();
    object.KeepAcrossSceneLoads();
    return data;
}

::testing::AssertionResult GameplayFixture::LoadGameplay(bool errorsExpected) {
    assets.Write("scenes/menu.json", R"({"objects": []})");
    // The scene is written out at each call, so changes made through ManagerFields count up to
    // this point and not after it.
    assets.Write("scenes/gameplay.json", scene_.dump());
    // The scenes are added once per engine, so a second load in the same test does not list them
    // twice. The order matters: Gameplay has to end up at `kGameplayIndex`.
    if (engine.scenes().SceneCount() == 0) {
        engine.scenes().Add("Menu", "scenes/menu.json");
        engine.scenes().Add("Gameplay", "scenes/gameplay.json");
    }
    // Catches what is logged during the load and the controller's first frame. The first error
    // becomes the failure's text unless the test expects errors; lines of lower severity don't
    // count.
    LogCapture log;
    engine.scenes().LoadAsync(kGameplayIndex);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);  // the scene takes over at the end of this frame
    engine.RunFrame(Clock::kHeadlessFrameSeconds);  // the controller's first frame
    for (const auto& line : log.Lines())
        if (line.severity == LogSeverity::Error && !errorsExpected)
            return ::testing::AssertionFailure() << line.text;
    // Looked at after the log, so that a load error is reported with its own words and not just as
    // a missing controller.
    if (!GameManager::instance) return ::testing::AssertionFailure() << "no GameManager";
    return ::testing::AssertionSuccess();
}

AdsController& GameplayFixture::CreateAdsFront() {
    // Set before the controller is added, so that even its first request finds a network without
    // ads to give.
    AdNetwork::Of(engine).SetFillMode(AdFillMode::NoFill);
    return engine.CreateObject("AdsController").Add<AdsController>();
}

// Makes a box that reports what enters it and does not block it. The tag tells the game what kind
// of volume it is; the name, such as "hurdels volume", is there for people reading the log.
SceneObject& GameplayFixture::Volume(const std::string& tag, Vec3 position, Vec3 size) {
    SceneObject& volume = engine.CreateObject(tag + " volume");
    volume.tag = tag;
    volume.transform().SetPosition(position);
    BoxCollider& box = volume.Add<BoxCollider>();
    box.SetSizeMetres(size);
    box.SetTrigger(true);
    return volume;
}

int GameplayFixture::SpawnedLevel() const {
    SceneObject* level = Manager().lvl.Get();
    if (!level) return -1;
    // Takes the number after the first space, so "Level 12" gives 12. It relies on the names the
    // constructor writes: a name without a number throws. -1 means that no level was spawned.
    return std::stoi(level->name.substr(level->name.find(' ') + 1));
}

SceneObject* GameplayFixture::CarAt(const char* arrayField, int slot) {
    // Slots count from 1 and the JSON array from 0, so slot 1 of `carSpawnPos` is "S1". The array
    // has to exist in the fields and the slot has to be from 1 to 4.
    const std::string id = ManagerFields()[arrayField][slot - 1];
    SceneObject* group = engine.FindObject("SpawnPoints");
    SceneObject* point = group ? group->FindChild(id) : nullptr;
    CarAreaTrigger* area = point ? point->Get<CarAreaTrigger>() : nullptr;
    // The car is found through the area's link to its controller. Null covers a missing group,
    // point or area as well as a slot that got no car, so callers that use the result directly
    // need a placed car.
    return area && area->carcontroller ? &area->carcontroller->object() : nullptr;
}

}  // namespace bw::game::test
