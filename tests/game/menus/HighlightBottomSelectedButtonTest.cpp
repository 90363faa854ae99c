// The bottom bar's highlight: the remembered button's highlight comes back at every activation,
// and -1 selects none.
#include <gtest/gtest.h>

#include "game/app/RegisterBehaviours.h"
#include "game/menus/HighlightBottomSelectedButton.h"
#include "tests/support/AssetFolder.h"

namespace bw::game {
namespace {

// Both highlights start inactive with index 1 remembered, so B can only have been switched on by
// the activation, before any call to SelectButton.
TEST(HighlightBottomSelectedButton, ShowsTheRememberedHighlightAndMinusOneClearsIt) {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    bw::test::AssetFolder assets;
    Engine engine{EngineSettings{assets.Root()}};
    // The helper returns an error text, and an empty one means the scene loaded.
    ASSERT_EQ(assets.LoadScene(engine, R"({"objects": [{"name": "Bar", "components": [
        {"type": "HighlightBottomSelectedButton", "fields": {"bottomButtons": ["a", "b"], "lastSelectedIndex": 1}}],
      "children": [{"id": "a", "name": "A", "active": false}, {"id": "b", "name": "B", "active": false}]}]})"),
              "");
    SceneObject& bar = *engine.FindObject("Bar");
    auto& highlight = *bar.Get<HighlightBottomSelectedButton>();
    EXPECT_TRUE(bar.FindChild("B")->ActiveSelf());
    // Choosing another button must also switch off the one shown before.
    highlight.SelectButton(0);
    EXPECT_TRUE(bar.FindChild("A")->ActiveSelf());
    EXPECT_FALSE(bar.FindChild("B")->ActiveSelf());
    highlight.SelectButton(-1);
    EXPECT_FALSE(bar.FindChild("A")->ActiveSelf());
    // Switching the bar off and on runs the activation again. Had -1 not been remembered, a
    // highlight would come back here.
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_FALSE(bar.FindChild("A")->ActiveSelf());
    EXPECT_FALSE(bar.FindChild("B")->ActiveSelf());
    EXPECT_EQ(highlight.lastSelectedIndex, -1);
}

}  // namespace
}  // namespace bw::game
