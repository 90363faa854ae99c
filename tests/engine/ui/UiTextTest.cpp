// Text layout (alignment, wrapping) and the glyph quads texts and labels put in the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawLabel.h"
#include "engine/ui/RegisterUiBehaviours.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiText.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/CheckoutAssets.h"

namespace bw::test {
namespace {

/// The font of the game's assets at 24 pixels.
class TextFixture : public UiFixture {
protected:
    // Declared before the atlas, which is taken from it; holding the font keeps that reference
    // valid.
    std::shared_ptr<Font> font = ui.DefaultFont();
    // Also the size a UiText draws at here when it sets none, so tests can compare its quads with
    // this atlas.
    const GlyphAtlas& atlas = font->AtlasFor(24);

    // A very wide box without wrapping keeps the text on one line, so its widest line is the width
    // of the whole text.
    float WidthOf(const std::string& text) {
        return LayoutText(atlas, text,
                          {{10000, 100}, HorizontalAlignment::Left, VerticalAlignment::Top, false})
            .widestLine;
    }
};

// Starts inside out, so the first glyph replaces all four edges. A layout without glyphs leaves it
// that way.
struct Bounds {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};
Bounds BoundsOf(const TextLayout& layout) {
    Bounds b;
    for (const PlacedGlyph& g : layout.glyphs) {
        b.left = std::min(b.left, g.quad.x);
        b.right = std::max(b.right, g.quad.x + g.quad.width);
        b.bottom = std::min(b.bottom, g.quad.y);
        b.top = std::max(b.top, g.quad.y + g.quad.height);
    }
    return b;
}

struct AlignCase {
    const char* name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
};

class TextAlignmentTest : public TextFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheBox) {
    const AlignCase& c = GetParam();
    const TextBox box{{400, 300}, c.horizontal, c.vertical, false};
    const Bounds b = BoundsOf(LayoutText(atlas, "Hello", box));
    // The tests compare drawn edges with a box that is aligned by advances and line metrics, hence
    // the tolerance.
    const float slack = 3;  // glyph edges sit a pixel or two inside the advances
    switch (c.horizontal) {
        case HorizontalAlignment::Left:
            EXPECT_NEAR(b.left, 0, slack);
            break;
        case HorizontalAlignment::Center:
            EXPECT_NEAR((b.left + b.right) / 2, 200, slack);
            break;
        case HorizontalAlignment::Right:
            EXPECT_NEAR(b.right, 400, slack);
            break;
    }
    // "Hello" sits on its baseline; one line's block is ascent + descent high.
    const float a = atlas.Ascent(), d = atlas.Descent();
    switch (c.vertical) {
        case VerticalAlignment::Top:
            // No letter of "Hello" goes below the baseline, so its bottom is the baseline: one
            // ascent below the top of the box.
            EXPECT_NEAR(b.bottom, 300 - a, slack);
            break;
        case VerticalAlignment::Middle:
            // The block's bottom is at 150 - (a + d) / 2 and the baseline d above it. With a = 20
            // and d = 6 that is 137 + 6 = 143.
            EXPECT_NEAR(b.bottom, 150 + (d - a) / 2, slack);
            break;
        case VerticalAlignment::Bottom:
            // The descent is a positive height, kept free below the baseline.
            EXPECT_NEAR(b.bottom, d, slack);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextAlignmentTest,
    ::testing::Values(AlignCase{"LeftTop", HorizontalAlignment::Left, VerticalAlignment::Top},
                      AlignCase{"CenterMiddle", HorizontalAlignment::Center, VerticalAlignment::Middle},
                      AlignCase{"RightBottom", HorizontalAlignment::Right, VerticalAlignment::Bottom},
                      AlignCase{"CenterTop", HorizontalAlignment::Center, VerticalAlignment::Top}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFixture, WrapsBetweenWordsAtNewlinesAndInsideWordsLongerThanTheBox) {
    struct Case {
        const char* text;
        float boxWidth;
        bool wrap;
        int lines;
        const char* widestLine;  // "" when it does not matter
    };
    // The extra pixel keeps rounding from breaking a line that should just fit.
    const float twoWords = WidthOf("ring ring") + 1;
    const float threeLetters = WidthOf("mmm") + 1;
    // Five words at two a line make 3 lines, and ten letters at three a line make 3 + 3 + 3 + 1,
    // so 4. The blank line between two newlines counts, while an empty text has no lines at all.
    const Case cases[] = {
        {"ring ring ring ring ring", twoWords, true, 3, "ring ring"},
        {"ring ring ring ring ring", twoWords, false, 1, ""},
        {"ring ring", twoWords, true, 1, "ring ring"},
        {"ring rings", WidthOf("ring ri"), true, 2, "rings"},  // words stay whole
        {"ring\nring ring\n\nring", 10000, true, 4, "ring ring"},
        {"mmmmmmmmmm", threeLetters, true, 4, "mmm"},
        {"", 100, true, 0, ""},
    };
    for (const Case& c : cases) {
        // The alignments are left at their zero values, since they move lines without changing
        // their number or width.
        const TextLayout layout = LayoutText(atlas, c.text, {{c.boxWidth, 500}, {}, {}, c.wrap});
        EXPECT_EQ(layout.lineCount, c.lines) << '"' << c.text << "\" in " << c.boxWidth;
        if (*c.widestLine) {
            EXPECT_FLOAT_EQ(layout.widestLine, WidthOf(c.widestLine)) << c.text;
        }
    }
    const TextLayout spaced = LayoutText(atlas, "a b\tc", {{10000, 100}});
    EXPECT_EQ(spaced.glyphs.size(), 3u) << "spaces and tabs make no quads";
}

TEST_F(TextFixture, TextPutsOneTexturedQuadPerGlyphInsideItsRectWithItsOpacity) {
    SceneObject& canvas = AddCanvas("Canvas");
    SceneObject& label = AddRect(canvas, "Label", {100, 100, 300, 60});
    UiText& text = label.Add<UiText>();
    text.text = "Score 12";
    text.color = {1, 1, 0, 0.8f};
    text.opacity = 0.5f;
    // On the canvas, so it applies to the label below it.
    canvas.Add<CanvasGroup>().opacity = 0.5f;
    Frame();

    const auto& quads = ui.Overlay().Quads();
    // Eight characters, but the space makes no quad.
    ASSERT_EQ(quads.size(), 7u);
    for (const OverlayQuad& q : quads) {
        EXPECT_EQ(q.texture, atlas.PageTexture(0));
        EXPECT_GE(q.screenRect.x, 100);
        EXPECT_LE(q.screenRect.x + q.screenRect.width, 400);
        EXPECT_GE(q.screenRect.y, 100);
        EXPECT_LE(q.screenRect.y + q.screenRect.height, 160);
        // The colour's alpha, the text's opacity and the group's multiply: 0.8 * 0.5 * 0.5 = 0.2.
        EXPECT_FLOAT_EQ(q.color.a, 0.2f);
    }
    EXPECT_LT(quads[0].screenRect.x, quads[1].screenRect.x) << "in reading order";
}

TEST_F(TextFixture, TextIsRasterisedAtItsSizeOnScreen) {
    SceneObject& canvas = AddCanvas("Canvas");
    AddRect(canvas, "Label", {0, 0, 600, 100}).Add<UiText>().text = "H";
    ui.SetScreenSize({2560, 1600});  // twice the reference resolution
    Frame();
    // The text's 24 units cover 48 pixels on this screen, and the font hands out the same atlas
    // the frame drew from.
    const GlyphAtlas& doubled = font->AtlasFor(48);
    ASSERT_EQ(ui.Overlay().Quads().size(), 1u);
    const OverlayQuad& quad = ui.Overlay().Quads()[0];
    EXPECT_EQ(quad.texture, doubled.PageTexture(0));
    // Equal heights mean the glyph is drawn at its baked size, not enlarged from the 24 pixel one.
    EXPECT_FLOAT_EQ(quad.screenRect.height, doubled.Find(U'H').quad.height);
}

TEST_F(TextFixture, TextWhoseSizeChangesEveryFrameIsDrawnScaledUntilItsSizeHolds) {
    SceneObject& canvas = AddCanvas("Canvas");
    UiText& score = AddRect(canvas, "Score", {0, 0, 1200, 400}).Add<UiText>();
    score.text = "1";
    score.fontSize = 60;
    Frame();
    const float heightAt60 = ui.Overlay().Quads().at(0).screenRect.height;
    // Taken after the first frame, which bakes size 60 at once; the tests below look at the
    // difference, not at the count itself.
    const long madeAtFirstSight = GlyphAtlas::GlyphsMade();
    // Forty frames with a new size in each, so no size is seen twice in a row.
    for (int size = 61; size <= 100; ++size) {  // a pop-in tween
        score.fontSize = float(size);
        Frame();
    }
    EXPECT_EQ(GlyphAtlas::GlyphsMade(), madeAtFirstSight) << "no atlas baked for the sizes passed through";
    // The glyph baked at 60 is stretched to stand in for size 100, so its height grows by 100 /
    // 60.
    EXPECT_NEAR(ui.Overlay().Quads().at(0).screenRect.height, heightAt60 * 100 / 60, 0.5f);

    // The second frame in a row at size 100 is what makes the font bake an atlas for it.
    Frame();  // the size held
    EXPECT_GT(GlyphAtlas::GlyphsMade(), madeAtFirstSight);
    EXPECT_EQ(ui.Overlay().Quads().at(0).texture, font->AtlasFor(100).PageTexture(0)) << "its own size now";
}

TEST_F(TextFixture, OverlayHoldsCanvasesByDrawOrderThenLabels) {
    // Created first but given the higher draw order, so a list in creation order would fail below.
    AddImage(AddCanvas("Top", 1), "Red", {0, 0, 10, 10}).color = {1, 0, 0, 1};
    SceneObject& bottom = AddCanvas("Bottom", 0);
    AddImage(bottom, "Blue", {0, 0, 10, 10}).color = {0, 0, 1, 1};
    AddRect(bottom, "Caption", {0, 0, 100, 40}).Add<UiText>().text = "ab";
    DrawLabel("fps", {10, 790}, 16, {0, 1, 0, 1});
    Frame();

    // Names each quad by its colour. The caption keeps its default colour, which is none of the
    // three tested, so it falls through to "text".
    std::vector<std::string> order;
    for (const OverlayQuad& q : ui.Overlay().Quads())
        order.push_back(q.color == Color{1, 0, 0, 1}   ? "red"
                        : q.color == Color{0, 0, 1, 1} ? "blue"
                        : q.color == Color{0, 1, 0, 1} ? "label"
                                                       : "text");
    EXPECT_EQ(order, (std::vector<std::string>{"blue", "text", "text", "red", "label", "label", "label"}));

    Frame();
    // Blue, the two caption glyphs and red remain; the three label glyphs are gone because nobody
    // drew the label again.
    EXPECT_EQ(ui.Overlay().Quads().size(), 4u) << "a label lasts one frame";
}

TEST_F(TextFixture, LabelHangsFromItsTopLeftAndScalesWithItsFactor) {
    // A label lasts one frame and there is no canvas here, so after each call the overlay holds
    // this label's glyphs alone.
    auto labelBounds = [&](float scale) {
        DrawLabel("Ag", {100, 500}, 20, {}, scale);
        Frame();
        Bounds b;
        for (const OverlayQuad& q : ui.Overlay().Quads()) {
            b.left = std::min(b.left, q.screenRect.x);
            b.top = std::max(b.top, q.screenRect.y + q.screenRect.height);
            b.bottom = std::min(b.bottom, q.screenRect.y);
        }
        return b;
    };
    const Bounds one = labelBounds(1);
    EXPECT_NEAR(one.left, 100, 3);
    EXPECT_LE(one.top, 500);
    // The top stays within the label's 20 pixels below the point it hangs from.
    EXPECT_GT(one.top, 480);
    const Bounds two = labelBounds(2);
    EXPECT_NEAR(two.left, 200, 4);
    // The factor scales the position too, so the label hangs from 1000 instead of 500. If its
    // bottom was 24 below the point, it is now 48 below.
    EXPECT_NEAR(1000 - two.bottom, 2 * (500 - one.bottom), 4) << "twice the size, from twice the position";
}

/// Coverage summed over a glyph's place in its page: zero for a glyph never rasterised.
int CoverageOf(const GlyphAtlas& atlas, const PlacedGlyph& glyph) {
    const Image& page = atlas.PageTexture(glyph.page)->Pixels();
    const int left = int(glyph.uv.x * float(page.width)), width = int(glyph.uv.width * float(page.width));
    // Pixel rows count from the top and uv from the bottom. In a page 256 high, a glyph with uv.y
    // 0.5 and height 0.25 starts at row (1 - 0.5 - 0.25) * 256 = 64.
    const int top = int((1 - glyph.uv.y - glyph.uv.height) * float(page.height));
    const int height = int(glyph.uv.height * float(page.height));
    // Sums the fourth byte of each pixel, the alpha, which holds the coverage.
    int sum = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            sum += page.rgba[(size_t(y) * size_t(page.width) + size_t(x)) * 4 + 3];
    return sum;
}

TEST_F(TextFixture, CharactersBeyondAsciiAreRasterisedWhenFirstShownAndMissingOnesReadAsQuestionMarks) {
    struct Case {
        const char* text;
        bool ownGlyph;  // false: the font has none, '?' stands in
    };
    const Case cases[] = {
        {"\u00e9", true}, {"\u00bb", true}, {"\u03a9", true}, {"\u0416", true}, {"\u4e2d", false}};
    const TextBox box{{1000, 100}, HorizontalAlignment::Left, VerticalAlignment::Top, false};
    // Copied by value, because the layout it comes from is gone at the end of this line.
    const PlacedGlyph question = LayoutText(atlas, "?", box).glyphs.at(0);
    for (const Case& c : cases) {
        const TextLayout layout = LayoutText(atlas, c.text, box);
        ASSERT_EQ(layout.glyphs.size(), 1u) << c.text;
        const PlacedGlyph& glyph = layout.glyphs[0];
        // A glyph is told apart by its place in the page: sharing that of "?" means the font had
        // no glyph of its own.
        EXPECT_EQ(glyph.uv != question.uv, c.ownGlyph) << c.text;
        // Looking a character up must also fill in its pixels; a place reserved but left blank
        // would sum to zero.
        EXPECT_GT(CoverageOf(atlas, glyph), 0) << c.text << " has pixels in its page";
    }
}

TEST_F(TextFixture, AnotherSceneShowingTheSameTextsMakesNoGlyphsAgain) {
    RegisterUiBehaviours();
    AssetFolder folder;
    // Both files hold the same text, so the second scene needs exactly the glyphs the first one
    // made.
    const std::string scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Title", "components": [{"type": "UiRect", "fields": {"size": [400, 80]}},
          {"type": "UiText", "fields": {"font": "fonts/DejaVuSans-Bold.ttf", "text": "Ready? Go!", "fontSize": 30}}]}]}]})";
    folder.Write("menu.json", scene);
    folder.Write("game.json", scene);
    // Loads a scene, gives the asynchronous load two frames to appear, and returns the texture of
    // the first quad, or null if nothing was drawn.
    auto show = [&](const char* file) {
        engine.scenes().LoadFileAsync((folder.Root() / file).string());
        Frame();
        Frame();
        const auto& quads = ui.Overlay().Quads();
        return quads.empty() ? nullptr : quads.front().texture;
    };
    // Holding the texture keeps its address from being reused, so an equal pointer later really is
    // the same texture.
    const std::shared_ptr<Texture> first = show("menu.json");
    ASSERT_TRUE(first);
    const unsigned revision = first->Revision();
    EXPECT_EQ(show("game.json"), first) << "the font and its atlas outlive the scene that loaded them";
    // The same texture could still have been written to again; an unchanged revision rules that
    // out.
    EXPECT_EQ(first->Revision(), revision) << "no glyph made again";
}

TEST(UiFont, FullAtlasDrawsFurtherCharactersAsQuestionMarksAndSaysSoOnce) {
    std::ifstream in(CheckoutAssets() / UiSystem::kDefaultFontPath, std::ios::binary);
    std::string error;
    // A font built here from the bytes has atlases of its own, so filling one does not affect
    // other tests.
    auto font =
        Font::FromBytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, error);
    ASSERT_TRUE(font) << error;
    // The largest size fills the atlas with the fewest characters.
    const GlyphAtlas& atlas = font->AtlasFor(Font::kMaxPixelSize);
    LogCapture log;
    // Begins past the first 256 characters, leaving "A" unasked for until the atlas is full. The
    // upper limit ends the loop even if the message never comes.
    char32_t code = 0x100;
    while (log.Count("no room for more glyphs") == 0 && code < 0x10000) atlas.Find(code++);
    ASSERT_EQ(log.Count("no room for more glyphs"), 1) << "the font has glyphs enough to fill the atlas";
    const int side = atlas.PageTexture(0)->Width();
    // Pages are square, so pages times side times side is the total held against the limit.
    EXPECT_LE(atlas.PageCount() * side * side, GlyphAtlas::kMaxAtlasPixels);
    EXPECT_EQ(atlas.Find(U'A').uv, atlas.Find(U'?').uv) << "a glyph first asked for once the atlas is full";
    // Fifty more lookups in the full atlas must not log the message again.
    for (char32_t more = code; more < code + 50; ++more) atlas.Find(more);
    EXPECT_EQ(log.Count("no room for more glyphs"), 1);
}

TEST(UiFont, UnreadableOrTruncatedFontIsRefusedAndMissingDefaultFontLeavesTextsBlank) {
    // Binary mode, so that no byte of the font is translated on reading.
    std::ifstream in(CheckoutAssets() / UiSystem::kDefaultFontPath, std::ios::binary);
    const std::vector<unsigned char> whole{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // Empty data, data that is no font, and a real font cut at two points are all refused with the
    // same message.
    const std::vector<unsigned char> refused[] = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'},
        {whole.begin(), whole.begin() + 4},     // the first bytes of a font, no table directory
        {whole.begin(), whole.begin() + 2000},  // its tables lie past the end
    };
    for (const auto& bytes : refused) {
        std::string error;
        EXPECT_EQ(Font::FromBytes(bytes, error), nullptr) << bytes.size() << " bytes";
        EXPECT_EQ(error, "not a TrueType font");
    }

    // An assets folder that does not exist leaves the engine without its default font.
    Engine engine({.assetsRoot = "/nonexistent/breakwater-assets"});
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.Add<Canvas>();
    SceneObject& label = engine.CreateObject("Label", &canvas);
    label.Add<UiRect>();
    label.Add<UiText>().text = "Hi";
    LogCapture log;
    // Two frames, so that a message repeated every frame would be counted twice.
    engine.RunFrames(2);
    EXPECT_TRUE(UiSystem::Of(engine).Overlay().Quads().empty());
    EXPECT_EQ(log.Count("UI: no default font"), 1) << "logged once, not every frame";
}

}  // namespace
}  // namespace bw::test
