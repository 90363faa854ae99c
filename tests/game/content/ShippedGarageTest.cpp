// The shipped garage: one StoreItem per car in car-list order, the first four free, the paid ones
// dearer and faster in turn, bars that follow the cars' real tuning, and a still model that spins.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/AssetStore.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/AutoRotation.h"
#include "game/garage/StoreItem.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

class ShippedGarage : public ContentTest {};

// Works in two passes, because a bar is a share of the best value in the whole list and no item
// can be judged until each car's tuning is known.
TEST_F(ShippedGarage, EveryCarIsForSaleWithBarsFromItsTuningAndAStillSpinningModel) {
    const std::vector<std::string> cars = ListedTemplates(kCarList);
    ASSERT_EQ(cars.size(), 12u);
    std::vector<std::shared_ptr<StoreItem>> items;
    std::vector<VehicleTuning> tunings;
    for (const std::string& car : cars) {
        // The file name ties an item to its car: a path ending in foo.json gives
        // garage/items/foo.json.
        const std::string item = "garage/items/" + std::filesystem::path(car).stem().string() + ".json";
        std::string error;
        items.push_back(engine.assets().Load<StoreItem>(item, &error));
        ASSERT_TRUE(items.back()) << item << ": " << error;
        SceneObject* copy = Copy(car, error);
        ASSERT_NE(copy, nullptr) << error;
        // Stored by value as plain VehicleTuning, in car-list order, so tunings[id] and items[id]
        // belong together.
        tunings.push_back(*copy->Get<VehicleController>());
    }
    float fastest = 0, boldestNitro = 0;
    for (const VehicleTuning& t : tunings) {
        fastest = std::max(fastest, t.maxSpeedKmh);
        boldestNitro = std::max(boldestNitro, t.nitroExtraSpeedKmh);
    }
    for (size_t id = 0; id < items.size(); ++id) {
        const StoreItem& item = *items[id];
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.itemID, int(id));
        EXPECT_FALSE(item.name.empty());
        EXPECT_EQ(item.Price == 0, id < 4) << "the first four are free, the rest cost coins";
        // Car 4 is the first paid one and its neighbour is free, so comparison starts with car 5
        // against car 4.
        if (id > 4) {
            EXPECT_GT(item.Price, items[id - 1]->Price);
            EXPECT_GT(tunings[id].maxSpeedKmh, tunings[id - 1].maxSpeedKmh) << "a dearer car is faster";
        }
        // The tolerance admits a bar rounded to two decimals: 200 of 300 km/h is 0.6667, and a
        // stored 0.67 is off by only 0.0033.
        EXPECT_NEAR(item.Damage, tunings[id].maxSpeedKmh / fastest, 0.006);
        EXPECT_NEAR(item.Reload, tunings[id].nitroExtraSpeedKmh / boldestNitro, 0.006);
        // Accuracy and MagSize are held to this range alone; no tuning value is compared with
        // them.
        for (float bar : {item.Damage, item.Accuracy, item.MagSize, item.Reload}) {
            EXPECT_GT(bar, 0);
            EXPECT_LE(bar, 1);
        }
        ASSERT_TRUE(item.ItemModel);
        SceneObject* model = engine.Instantiate(*item.ItemModel);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->Get<AutoRotation>(), nullptr);
        EXPECT_EQ(model->GetInChildren<RigidBody>(true), nullptr) << "the showroom model has no physics";
        EXPECT_NE(model->FindChild("Model"), nullptr);
    }
}

}  // namespace
}  // namespace bw::game::test
