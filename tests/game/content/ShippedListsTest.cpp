#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/LevelsContainer.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

using ShippedLists = ContentTest;

// The game reads the lists through its own containers; every entry must load and come to life
// without a warning, or a car id or level number would open onto an empty slot.
TEST_F(ShippedLists, NameEnoughTemplatesThatAllComeToLifeCleanly) {
    std::vector<std::pair<ShippedList, std::vector<std::shared_ptr<Template>>>> lists;
    std::string error;
    const auto cars = engine.assets().Load<CarsContainer>(kCarList.file, &error);
    ASSERT_TRUE(cars) << error;
    std::vector<std::shared_ptr<Template>> carTemplates;
    for (int id = 0; id < cars->Count(); ++id) carTemplates.push_back(cars->Car(engine.assets(), id));
    lists.emplace_back(kCarList, carTemplates);
    for (const ShippedList& list : kLevelLists) {
        const auto levels = engine.assets().Load<LevelsContainer>(list.file, &error);
        ASSERT_TRUE(levels) << error;
        std::vector<std::shared_ptr<Template>> templates;
        for (int number = 0; number < levels->Count(); ++number)
            templates.push_back(levels->Level(engine.assets(), number));
        lists.emplace_back(list, templates);
    }

    for (const auto& [list, templates] : lists) {
        SCOPED_TRACE(list.file);
        EXPECT_GE(templates.size(), list.minimumEntries);
        const std::vector<std::string> paths = ListedTemplates(list);
        ASSERT_EQ(paths.size(), templates.size());
        for (size_t i = 0; i < templates.size(); ++i) {
            ASSERT_TRUE(templates[i]) << "entry " << i << " (" << paths[i] << ") does not load";
            SceneObject* copy = Copy(paths[i], error);
            EXPECT_TRUE(copy) << paths[i] << ": " << error;
            if (copy) engine.DestroyNow(*copy);
        }
    }
}

}  // namespace
}  // namespace bw::game::test
