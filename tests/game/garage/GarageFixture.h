/*
 * Writes a garage as JSON files and a scene document, loads it into an engine and gives tests the
 * means to use and read it. The constructor installs the systems and writes the files, Load builds
 * the scene and sets `data`, and Open shows the panel and sets `log` and `garage`, so they run in
 * that order, with store contents prepared before Load. A press then goes through input and UI to
 * the StoreManager, and tests see its effect in texts, active states, the save data and the log.
 */
#pragma once
// A small garage on a canvas: six cars (the first four free, then 500 and 900 coins), their cards,
// the four bars, the buttons, two cameras, the showroom light, and the menu navigator with the coins
// and message popups, over an in-memory store. The panel is authored inactive; Open() activates it as the
// menu does, and Press() taps an element at its place on the screen through the input layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/RecordingServices.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/app/RegisterBehaviours.h"
#include "game/garage/StoreManager.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {

inline constexpr int kFixtureCars = 6;
// The index is the car number used throughout: in file names, itemID, card names and the order of
// the items list.
inline constexpr int kFixturePrices[kFixtureCars] = {0, 0, 0, 0, 500, 900};

class GarageFixture : public ::testing::Test {
protected:
    GarageFixture() {
        // Registered before any load, because the scene and template files name their components
        // by type.
        RegisterEngineBehaviours();
        RegisterGameBehaviours();
        engine.AddSystem(std::make_unique<Input>(script));
        // The engine owns the services; the pointer is kept so tests can look at what was
        // recorded.
        services = &engine.AddSystem(std::make_unique<RecordingServices>());
        // Fixed because the buttons are placed by pixel offsets: Next starts at x 1180 and is 90
        // wide, so it ends at 1270, just inside the width.
        UiSystem::Of(engine).SetScreenSize({1280, 720});
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        for (int i = 0; i < kFixtureCars; ++i) {
            const std::string n = std::to_string(i);
            folder.Write(
                "templates/model" + n + ".json",
                R"({"object": {"name": "Model)" + n +
                    R"(", "components": [{"type": "AutoRotation", "fields": {"rotateDegreesPerSecond": [0, 30, 0]}}]}})");
            // Damage is made by writing digits after "0.", so car 0 gets 0.30 and car 5 gets 0.80.
            // This works up to 0.90 for an index of 6; an index of 7 would give 0.100, the lowest
            // instead of the highest. The other three stats are the same for each car, so only
            // Damage and Price tell the cars apart on the panel.
            folder.Write("garage/items/car" + n + ".json",
                         R"({"name": "Car )" + n + R"(", "Damage": 0.)" + std::to_string(30 + 10 * i) +
                             R"(, "Accuracy": 0.125, "MagSize": 0.5, "Reload": 1, "Price": )" +
                             std::to_string(kFixturePrices[i]) + R"(, "ItemModel": "templates/model)" + n +
                             R"(.json", "itemID": )" + n + "}");
        }
    }
    /// Loads the garage scene; the DataManager loads what the store holds now.
    void Load() {
        // LoadScene reports failure as text and success as an empty string. On failure the
        // assertion leaves this helper before `data` is set.
        const std::string error = folder.LoadScene(engine, SceneText());
        ASSERT_EQ(error, "");
        // Points into the DataManager and owns nothing, so it has to be fetched again after each
        // load.
        data = &DataManager::instance->weaponStoreData;
    }
    void Open() {
        // Capturing starts before the panel is activated, so lines logged while it wakes up are
        // included. Opening again starts a new capture.
        log = std::make_unique<LogCapture>();
        Find("Garage")->SetActive(true);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        // The panel is authored inactive, so the instance is read only after it has been activated
        // and has had a frame to run.
        garage = StoreManager::instance.Get();
        ASSERT_NE(garage, nullptr);
    }
    void LoadAndOpen() {
        Load();
        Open();
    }

    /// Any object of the scene by name, shown or hidden.
    SceneObject* Find(std::string_view name) {
        for (const auto& root : engine.scenes().ActiveScene().Roots())
            if (SceneObject* found = FindUnder(*root, name)) return found;
        return nullptr;
    }
    static SceneObject* FindUnder(SceneObject& object, std::string_view name) {
        if (object.name == name) return &object;
        for (const auto& child : object.Children())
            if (SceneObject* found = FindUnder(*child, name)) return found;
        return nullptr;
    }

    void Press(const std::string& name) {
        SceneObject* element = Find(name);
        ASSERT_NE(element, nullptr) << name;
        // The touch goes to a point on the screen and not to the object, so pressing a hidden
        // element would reach whatever else lies there. The test stops here instead.
        ASSERT_TRUE(element->ActiveInHierarchy()) << name << " is not on screen";
        const Vec2 at = UiRect::ScreenRectOf(*element).Center();
        script.TouchDown(0, at);
        // Down and up get a frame each, so the input layer sees a press and then a release and not
        // both at once.
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }

    // A name that is not in the scene also gives false, so a misspelt name passes a check that
    // something is hidden.
    bool Up(const std::string& name) {
        SceneObject* o = Find(name);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        SceneObject* o = Find(name);
        return o && o->Get<UiText>() ? o->Get<UiText>()->text : "<none>";
    }
    // `car` must be 0 to 5; unlike TextOf, this does not check that the card exists.
    std::string CardState(int car) {
        SceneObject* state = Find("Card" + std::to_string(car))->FindChild("State");
        return state->Get<UiText>()->text;
    }
    std::string TurntableModel() {
        SceneObject* table = Find("Turntable");
        if (!table || table->Children().empty()) return "<none>";
        std::string names;
        // All children are listed, so a model left behind after a change shows up as
        // "Model0,Model1" and fails a comparison with "Model1".
        for (const auto& child : table->Children()) names += (names.empty() ? "" : ",") + child->name;
        return names;
    }
    // Slots count from 1 to 4, and other numbers would read outside the array. The values are read
    // from the save data at each call, so a selection just made is seen.
    int Slot(int n) {
        const int slots[] = {data->SelectedItem1(), data->SelectedItem2(), data->SelectedItem3(),
                             data->SelectedItem4()};
        return slots[n - 1];
    }
    // The whole line has to match, not a part of it. Open must have run, since `log` is null
    // before that.
    bool Logged(const std::string& text) const {
        for (const auto& line : log->Lines())
            if (line.text == text) return true;
        return false;
    }
    KeyValueStore& store() { return StoreService::Of(engine); }

    bw::test::AssetFolder folder;
    ScriptedInput script;
    // The engine is built from the folder's root, so `folder` has to be declared above it. Members
    // are destroyed in reverse order, so the engine, with the Input that was given `script`, goes
    // before both.
    Engine engine{EngineSettings{folder.Root()}};
    RecordingServices* services = nullptr;
    StoreManager* garage = nullptr;
    WeaponStoreData* data = nullptr;
    std::unique_ptr<LogCapture> log;

private:
    // Both anchors and the pivot are at 0, 0, so x and y are the pixel position of the bottom left
    // corner. The id and the name are the same text: component fields refer to the id, while Find
    // and Press look for the name.
    static std::string Button(const std::string& id, int x, int y, bool active = true) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "active": )" +
               (active ? "true" : "false") +
               R"(, "components": [{"type": "UiRect", "fields": {"anchorBottomLeft": [0, 0], "anchorTopRight": [0, 0],
               "pivot": [0, 0], "offset": [)" +
               std::to_string(x) + ", " + std::to_string(y) +
               R"(], "size": [90, 50]}}, {"type": "UiImage"}, {"type": "UiButton"}]})";
    }
    static std::string Text(const std::string& id) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "UiText"}]})";
    }
    // The slider and its view sit on one object, so the view's Slider field names that object's
    // own id; the text field names the child, such as "DamageValue".
    static std::string Bar(const std::string& name) {
        return R"({"id": ")" + name + R"(", "name": ")" + name +
               R"(", "components": [{"type": "UiSlider"}, {"type": "ItemSpecsListView", "fields": {"Slider": ")" +
               name + R"(", "text": ")" + name + R"(Value"}}], "children": [)" + Text(name + "Value") + "]}";
    }
    // Ids carry the card's number, as in "Card2State", so that each view finds its own parts. The
    // names stay plain "State", "Lock" and "Tick".
    static std::string Card(int i) {
        const std::string n = std::to_string(i), id = "Card" + n;
        return R"({"id": ")" + id + R"(", "name": ")" + id +
               R"(", "components": [{"type": "ItemCardListView", "fields": {"itemNumber": )" + n +
               R"(, "carStateText": ")" + id + R"(State", "lockImg": ")" + id +
               R"(Lock", "equipedTickObj": ")" + id + R"(Tick"}}], "children": [{"id": ")" + id +
               R"(State", "name": "State", "components": [{"type": "UiText"}]},
               {"id": ")" +
               id + R"(Lock", "name": "Lock"}, {"id": ")" + id + R"(Tick", "name": "Tick"}]})";
    }

    static std::string SceneText() {
        std::string items, cards, cardIds;
        for (int i = 0; i < kFixtureCars; ++i) {
            const std::string n = std::to_string(i);
            // The comma goes before each entry but the first, as JSON allows none after the last.
            items += std::string(i ? ", " : "") + "\"garage/items/car" + n + ".json\"";
            cardIds += std::string(i ? ", " : "") + "\"Card" + n + "\"";
            cards += std::string(i ? ", " : "") + Card(i);
        }
        // The StoreManager's fields are ids, so each must match one made here or by Button, Text,
        // Bar or Card; renaming one means changing both places. The turntable, lights and cameras
        // are roots of their own, outside the Garage object, so they do not depend on its being
        // active. Previous and HideUpgrade start hidden, and Press refuses them until something
        // has shown them.
        return R"({"objects": [
  {"name": "Data", "components": [{"type": "DataManager"}]},
  {"id": "MainCamera", "name": "MainCamera", "components": [{"type": "Camera"}]},
  {"id": "ShowcaseCamera", "name": "ShowcaseCamera", "active": false, "components": [{"type": "Camera", "enabled": false}]},
  {"id": "Turntable", "name": "Turntable"},
  {"id": "PointLight", "name": "PointLight"},
  {"id": "Flames", "name": "Flames", "components": [{"type": "ParticleSystem"}]},
  {"name": "Navigator", "components": [{"type": "MenuManager", "fields": {"UIPopups": ["StorePopup", "Message"]}}]},
  {"id": "StorePopup", "name": "StorePopup", "active": false, "components": [{"type": "StorePanel", "fields": {"popupId": "Store"}}]},
  {"id": "Message", "name": "Message", "active": false, "components": [{"type": "CongratesMessagePanel",
    "fields": {"popupId": "CongratesMessage", "messageTxt": "MessageText"}}], "children": [)" +
               Text("MessageText") + R"(]},
  {"id": "Garage", "name": "Garage", "active": false, "components": [{"type": "Canvas"},
    {"type": "StoreManager", "fields": {
      "items": [)" +
               items + R"(], "itemsList": [)" + cardIds + R"(],
      "Damage": "Damage", "Accuracy": "Accuracy", "MagSize": "MagSize", "Reload": "Reload",
      "statsGunNameTxt": "CarName", "itemPrice": "Price",
      "BuyButton": "Buy", "SelectBtn": "Select", "SelectedBtn": "Selected",
      "nextbtnObj": "Next", "prevbtnObj": "Previous", "watchVideoAdBtn": "Video",
      "modelsParentTransform": "Turntable", "flamesParticles": "Flames", "pointlight1": "PointLight",
      "mainCamera": "MainCamera", "cinematicCamera": "ShowcaseCamera", "itemStoreObj": "Interface",
      "upgradeButton": "Upgrade", "backPrimaryWeaponButton": "Back", "hideUpgradeButton": "HideUpgrade",
      "weaponsContainer": "Cards", "scopesContainer": "Details"}}],
   "children": [{"id": "Interface", "name": "Interface", "children": [
      )" + Text("CarName") +
               ", " + Text("Price") + ", " + Bar("Damage") + ", " + Bar("Accuracy") + ", " + Bar("MagSize") +
               ", " + Bar("Reload") + ", " + Button("Buy", 600, 40) + ", " + Button("Select", 700, 40) +
               ", " + Text("Selected") + ", " + Button("Next", 1180, 330) + ", " +
               Button("Previous", 10, 330, false) + ", " + Button("Video", 1180, 650) + ", " +
               Button("Upgrade", 1180, 40) + ", " + Button("Back", 10, 650) + ", " +
               Button("HideUpgrade", 1080, 40, false) + R"(,
      {"id": "Cards", "name": "Cards", "children": [)" +
               cards + R"(]},
      {"id": "Details", "name": "Details", "active": false}]}]}]})";
    }
};

}  // namespace bw::game::test
