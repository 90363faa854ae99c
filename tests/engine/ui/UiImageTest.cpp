// Images: sprite rectangles measured from the texture's top, colours, and fades by tween.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace bw::test {
namespace {

// Checks what images put into the overlay, by running frames and reading the quads. The first test
// follows a sprite rectangle, given in pixels, into texture coordinates. The second lets tweens
// fade an image and the group above it, whose alphas multiply, until nothing is drawn.
TEST_F(UiFixture, SpriteRectangleFromTheTopBecomesTextureCoordinatesFromTheBottom) {
    UiImage& image = AddImage(AddCanvas("Canvas"), "Icon", {10, 20, 64, 32});
    image.texture = std::make_shared<Texture>(Image{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)});
    // In a 200 x 100 texture, x is 50 / 200 = 0.25, the width 100 / 200 = 0.5 and the height 40 /
    // 100 = 0.4; y counts from the bottom, 1 - (20 + 40) / 100 = 0.4.
    image.spritePosition = {50, 20};
    image.spriteSize = {100, 40};
    image.color = {1, 0, 0, 0.5f};
    Frame();

    ASSERT_EQ(ui.Overlay().Quads().size(), 1u);
    const OverlayQuad& quad = ui.Overlay().Quads()[0];
    EXPECT_EQ(quad.screenRect, (Rect{10, 20, 64, 32}));
    EXPECT_FLOAT_EQ(quad.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(quad.uv.y, 0.4f) << "the sprite's bottom edge, 60 of 100 pixels down";
    EXPECT_FLOAT_EQ(quad.uv.width, 0.5f);
    EXPECT_FLOAT_EQ(quad.uv.height, 0.4f);
    EXPECT_EQ(quad.texture, image.texture);
    EXPECT_EQ(quad.color, (Color{1, 0, 0, 0.5f}));

    // The position stays at 50, 20, so the whole texture below also shows that it is ignored
    // without a size.
    image.spriteSize = {};
    Frame();
    EXPECT_EQ(ui.Overlay().Quads()[0].uv, (Rect{0, 0, 1, 1})) << "no sprite size: the whole texture";
}

TEST_F(UiFixture, ImagesAndGroupsFadeByTween) {
    SceneObject& canvas = AddCanvas("Canvas");
    UiImage& image = AddImage(canvas, "Panel", {0, 0, 100, 100});
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    Tweens::FadeTo(image, 0.5f, 1);
    Tweens::FadeTo(group, 0.5f, 1);
    // Runs a little past the fades' length of 1, so both have ended: 0.5 * 0.5 = 0.25.
    engine.RunFor(1.1);
    EXPECT_FLOAT_EQ(ui.Overlay().Quads().at(0).color.a, 0.25f);

    Tweens::FadeTo(group, 0, 0.5f);
    engine.RunFor(0.6);
    EXPECT_TRUE(ui.Overlay().Quads().empty()) << "fully faded images draw nothing";
}

}  // namespace
}  // namespace bw::test
