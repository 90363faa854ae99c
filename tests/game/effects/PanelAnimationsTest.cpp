// The panels' entrances: the level-complete count-up and the mode cards' fade-in.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/effects/LevelCompletePanelAnimaton.h"
#include "game/gameplay/LevelComplete.h"
#include "game/gameplay/RegisterGameplayBehaviours.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bw::game::test {
namespace {

class PanelAnimations : public EffectsFixture {
protected:
    // The panel's JSON names LevelComplete by its type, so the gameplay behaviours have to be
    // registered before a test spawns it.
    PanelAnimations() { RegisterGameplayBehaviours(); }
    // Needs a child named Reward that carries a UiText, since neither lookup is checked for null.
    std::string Shown(SceneObject& panel) const { return panel.FindChild("Reward")->Get<UiText>()->text; }
};

TEST_F(PanelAnimations, TheRewardCountsUpFromWhereTheLastShowingLeftIt) {
    SceneObject& panel = Spawn(R"({"object": {"name": "Complete", "components": [
        {"type": "LevelComplete", "fields": {"levelbouns": 250}},
        {"type": "LevelCompletePanelAnimaton", "fields": {"rewardTextCounter": "reward", "winimageObj": "win"}}],
      "children": [{"id": "reward", "name": "Reward", "components": [{"type": "UiText"}]},
                   {"id": "win", "name": "Win", "components": [{"type": "UiText"}]}]}})");
    Frame();
    EXPECT_EQ(Shown(panel), "0");
    // 2.1 s is enough for the whole count from 0 to 250 and for the win image to reach its full
    // size.
    engine.RunFor(2.1);
    EXPECT_EQ(Shown(panel), "250");
    EXPECT_FLOAT_EQ(panel.FindChild("Win")->transform().LocalScale().x, 1);

    // Switching the panel off and on makes a second showing. The bonus changes in between, so the
    // new target differs from the value the first count ended at.
    panel.SetActive(false);
    panel.Get<LevelComplete>()->levelbouns = 400;
    panel.SetActive(true);
    EXPECT_EQ(Shown(panel), "0") << "the text starts at 0";
    // This is about half of the count. An even count from 250 to 400 would stand near 325, while
    // one that began again at 0 would stand near 200, so the lower bound of 250 tells the two
    // apart.
    engine.RunFor(1.05);
    const int counted = std::stoi(Shown(panel));
    EXPECT_GE(counted, 250) << "the count itself goes on from the last value";
    EXPECT_LT(counted, 400);
    engine.RunFor(1.1);
    EXPECT_EQ(Shown(panel), "400");
}

TEST_F(PanelAnimations, ModeCardsComeInOneByOneFromNothingAtEveryShowing) {
    SceneObject& panel = Spawn(R"({"object": {"name": "Modes", "components": [
        {"type": "ModeSelectionPanelAnim", "fields": {"mode1": "a", "mode2": "b", "mode3": "c", "mode4": "d"}}],
      "children": [{"id": "a", "name": "A", "components": [{"type": "CanvasGroup"}]},
                   {"id": "b", "name": "B", "components": [{"type": "CanvasGroup"}]},
                   {"id": "c", "name": "C", "components": [{"type": "CanvasGroup"}]},
                   {"id": "d", "name": "D", "components": [{"type": "CanvasGroup"}]}]}})");
    // The second pass shows that a new showing puts the cards back to nothing, although the first
    // pass left them fully visible.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        CanvasGroup& last = *panel.FindChild("D")->Get<CanvasGroup>();
        // Checked before any frame has run in this pass, so the cards must be hidden by the
        // activation itself and can't flash up for a frame.
        EXPECT_FLOAT_EQ(last.opacity, 0);
        EXPECT_FLOAT_EQ(last.transform().LocalScale().x, 0);
        // After 0.45 s the first card is done and the fourth is not, which proves the stagger.
        // After 0.9 s the fourth is done too.
        engine.RunFor(0.45);
        EXPECT_FLOAT_EQ(panel.FindChild("A")->Get<CanvasGroup>()->opacity, 1) << "the first card is in";
        EXPECT_LT(last.opacity, 1);
        engine.RunFor(0.45);
        EXPECT_FLOAT_EQ(last.opacity, 1);
        EXPECT_FLOAT_EQ(last.transform().LocalScale().x, 1);
        panel.SetActive(false);
        panel.SetActive(true);
    }
}

}  // namespace
}  // namespace bw::game::test
