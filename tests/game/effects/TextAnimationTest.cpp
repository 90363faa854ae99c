/*
 * Checks a pool of floating texts through the objects it leaves under its canvas. The fixture
 * spawns a TextAnimation from JSON, one frame fills the pool, and each ShowNextText call then
 * takes a free text and gives it the next string. The tests steer engine time to decide which
 * texts are still floating, and so when the pool has to grow, when a text is free again and how
 * far it has moved. Log lines stand in for the events that leave no object behind, such as the end
 * of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiText.h"
#include "game/effects/TextAnimation.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bw::game::test {
namespace {

constexpr const char* kPoolExhausted = "Text pool exhausted. Increasing pool size.";

class TextAnimationTest : public EffectsFixture {
protected:
    /// A TextAnimation with `moreFields` (JSON members) besides its references: texts go under a
    /// canvas 5 units up and start 20 units up and 10 across. Its pool is made at the next frame.
    TextAnimation& NewTextAnimation(const std::string& moreFields) {
        // The template has to be in the assets before the pool is made from it.
        assets.Write("templates/text.json",
                     R"({"object": {"name": "Text", "components": [{"type": "UiText"}]}})");
        // The extra members are pasted in after a comma, so `moreFields` must hold at least one
        // JSON member and no comma at its end, or the text does not parse.
        SceneObject& hud = Spawn(R"({"object": {"name": "Hud", "components": [
            {"type": "TextAnimation", "fields": {"textPrefab": "templates/text.json", "canvas": "canvas",
                                                 "startTransform": "start", )" +
                                 moreFields + R"(}}],
          "children": [{"id": "canvas", "name": "Canvas", "position": [0, 5, 0]},
                       {"id": "start", "name": "Start", "position": [10, 20, 0]}]}})");
        return *hud.Get<TextAnimation>();
    }
    static SceneObject& Canvas(const TextAnimation& animation) { return animation.canvas->object(); }
    // Counts the active children, each flag adding 0 or 1. The canvas is authored without
    // children, so what is under it comes from the pool.
    static int Showing(const TextAnimation& animation) {
        int showing = 0;
        for (const auto& text : Canvas(animation).Children()) showing += text->ActiveSelf();
        return showing;
    }
    // The index is the order in which the texts were made, so a text added by growth comes last.
    // An index past the end throws.
    static UiText& TextAt(const TextAnimation& animation, size_t index) {
        return *Canvas(animation).Children().at(index)->Get<UiText>();
    }
};

TEST_F(TextAnimationTest, SixTextsWithinOneSecondGrowTheDefaultPoolByOne) {
    // Seven strings for seven calls: with fewer, the last call would meet the end of the list
    // instead of a freed text.
    TextAnimation& animation = NewTextAnimation(R"("texts": ["1", "2", "3", "4", "5", "6", "7"])");
    Frame();
    ASSERT_EQ(Canvas(animation).Children().size(), 5u);
    ASSERT_EQ(Showing(animation), 0);

    LogCapture log;
    // The calls come at 0, 0.1 and so on up to 0.5 s. None of the first five texts has ended its
    // float by then, so the sixth call finds the pool of five used up.
    for (int call = 0; call < 6; ++call) {
        animation.ShowNextText();
        engine.RunFor(0.1);
    }
    EXPECT_EQ(log.Count(kPoolExhausted), 1);
    EXPECT_EQ(Canvas(animation).Children().size(), 6u);
    EXPECT_EQ(Showing(animation), 6);
    EXPECT_EQ(TextAt(animation, 5).text, "6");

    // The last text was shown at 0.5 s and the time is now 1.6 s, so all six have floated for more
    // than a second and are free.
    engine.RunFor(1);
    animation.ShowNextText();
    EXPECT_EQ(log.Count(kPoolExhausted), 1) << "freed texts are taken again";
    EXPECT_EQ(Canvas(animation).Children().size(), 6u);
    EXPECT_EQ(TextAt(animation, 0).text, "7");
}

TEST_F(TextAnimationTest, PastTheLastTextOneCallShowsNothingAndTheNextStartsOver) {
    TextAnimation& animation = NewTextAnimation(R"("texts": ["A", "B", "C"])");
    Frame();
    // No time passes between the calls, so the three texts are shown together and none is freed.
    for (int call = 0; call < 3; ++call) animation.ShowNextText();
    ASSERT_EQ(Showing(animation), 3);

    LogCapture log;
    // The call past the end logs and goes back to the start of the list without taking a text. The
    // call after it shows A in the pool's fourth text, index 3.
    animation.ShowNextText();
    EXPECT_TRUE(log.ContainsExactly("End of text list."));
    EXPECT_EQ(Showing(animation), 3);

    animation.ShowNextText();
    EXPECT_EQ(Showing(animation), 4);
    EXPECT_EQ(TextAt(animation, 3).text, "A");
}

// The parameter is the fade's length; the float lasts 1 s.
class TextFloatTest : public TextAnimationTest, public ::testing::WithParamInterface<float> {};

TEST_P(TextFloatTest, ATextFloatsLinearlyFromTheStartAndIsFreedWhenTheFloatEnds) {
    TextAnimation& animation =
        NewTextAnimation(R"("texts": ["Nice"], "moveTime": 1, "moveDistance": 50, "fadeOutTime": )" +
                         std::to_string(GetParam()));
    Frame();
    animation.ShowNextText();
    SceneObject& text = *Canvas(animation).Children().front();
    EXPECT_FLOAT_EQ(text.Get<UiText>()->opacity, 1.0f);
    EXPECT_NEAR(text.transform().Position().y, 20.0f, 1e-4f) << "at the start point";

    engine.RunFor(0.5);
    // The start at world height 20 is 15 under the canvas, which is 5 up. `moveDistance` is the
    // local height to reach, not a length to add: half way is 15 + 0.5 * 35 = 32.5, where adding
    // would give 40.
    EXPECT_NEAR(text.transform().LocalPosition().y, 15 + 0.5f * (50 - 15), 1.0f)
        << "half way, local to the canvas";
    EXPECT_NEAR(text.transform().Position().x, 10.0f, 1e-4f);
    // The text is still shown at 0.95 s and gone at 1.05 s, which puts the end of the float at 1 s
    // within a few frames.
    engine.RunFor(0.45);
    EXPECT_TRUE(text.ActiveSelf());

    engine.RunFor(0.1);
    EXPECT_FALSE(text.ActiveSelf());
    // At 1.05 s a fade of 0.3 s is long over, while one of 3 s is still under way. A text can thus
    // be freed while it is partly visible.
    EXPECT_EQ(text.Get<UiText>()->opacity > 0, GetParam() > 1) << "the fade runs on its own clock";
    EXPECT_NEAR(text.transform().LocalPosition().y, 50.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fades, TextFloatTest, ::testing::Values(0.3f, 3.0f), [](const auto& info) {
    return info.param < 1 ? "ShorterThanTheFloat" : "LongerThanTheFloat";
});

}  // namespace
}  // namespace bw::game::test
