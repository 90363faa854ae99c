// UI behaviours come from documents: registered types, their fields, references and assets.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RegisterUiBehaviours.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace bw::test {
namespace {

// Builds UI from JSON text and reads the result back from the live components: Template::FromText
// parses the text, Engine::Instantiate creates the objects, and a frame lets the UI take them in.
// The first test covers plain numbers, enum names, a colour string, a reference by id and a font
// path. The second shows at which step a wrong enum name is noticed. Both register the UI
// behaviours first, since the documents name their components by type.
constexpr const char* kPanel = R"({"object": {
  "name": "Panel", "components": [{"type": "Canvas", "fields": {"drawOrder": 3, "followHeight": 1}}],
  "children": [
    {"id": "play", "name": "Play", "components": [
      {"type": "UiRect", "fields": {"anchorBottomLeft": [1, 0], "anchorTopRight": [1, 0], "pivot": [1, 0],
                                    "offset": [-10, 10], "size": [200, 80]}},
      {"type": "UiImage", "id": "playImage", "fields": {"color": "#FF8000", "opacity": 0.5}},
      {"type": "UiButton", "fields": {"targetImage": "playImage", "heldTint": [0.5, 0.5, 0.5]}}],
     "children": [{"name": "Caption", "components": [
       {"type": "UiRect", "fields": {"anchorBottomLeft": [0, 0], "anchorTopRight": [1, 1], "size": [0, 0]}},
       {"type": "UiText", "fields": {"font": "fonts/DejaVuSans-Bold.ttf", "text": "PLAY", "fontSize": 40,
                                     "horizontalAlign": "Center", "verticalAlign": "Middle"}}]}]},
    {"name": "Volume", "components": [
      {"type": "UiRect", "fields": {"size": [300, 20]}},
      {"type": "UiSlider", "fields": {"value": 0.7, "direction": "Upward"}},
      {"type": "CanvasGroup", "fields": {"opacity": 0.25, "acceptsInput": false, "catchesPresses": false}}]}
  ]}})";

TEST_F(UiFixture, PanelDocumentFillsEveryUiField) {
    RegisterUiBehaviours();
    std::string error;
    auto panel = Template::FromText(kPanel, "panel.json", error);
    ASSERT_TRUE(panel) << error;
    SceneObject* root = engine.Instantiate(*panel);
    ASSERT_TRUE(root);
    Frame();

    EXPECT_EQ(root->Get<Canvas>()->drawOrder, 3);
    SceneObject& play = *root->FindChild("Play");
    // Anchor and pivot are both the bottom-right corner, so the right edge is 1280 - 10 = 1270 and
    // the left edge 1270 - 200 = 1070.
    EXPECT_EQ(play.Get<UiRect>()->ScreenRect(), (Rect{1070, 10, 200, 80}));
    // The id belongs to the image component, so the reference must lead to this very instance.
    EXPECT_EQ(play.Get<UiButton>()->targetImage.Get(), play.Get<UiImage>());
    // Hex 80 is 128. The opacity of 0.5 is a field apart and leaves the colour's alpha at 1.
    EXPECT_EQ(play.Get<UiImage>()->color, (Color{1, 128 / 255.0f, 0, 1}));
    const UiText& caption = *play.FindChild("Caption")->Get<UiText>();
    ASSERT_TRUE(caption.font);
    EXPECT_EQ(caption.font->Path(), "fonts/DejaVuSans-Bold.ttf");
    EXPECT_EQ(caption.horizontalAlign, HorizontalAlignment::Center);
    SceneObject& volume = *root->FindChild("Volume");
    EXPECT_FLOAT_EQ(volume.Get<UiSlider>()->Value(), 0.7f);
    EXPECT_EQ(volume.Get<UiSlider>()->direction, SliderDirection::Upward);
    EXPECT_FALSE(volume.Get<CanvasGroup>()->catchesPresses);
}

TEST_F(UiFixture, BadUiFieldIsRejectedWithItsName) {
    RegisterUiBehaviours();
    std::string error;
    auto bad = Template::FromText(
        R"({"object": {"components": [{"type": "UiText", "fields": {"horizontalAlign": "Middle"}}]}})",
        "bad.json", error);
    // Parsing does not check enum names: "Middle", which verticalAlign takes, is refused for
    // horizontalAlign on instantiation.
    ASSERT_TRUE(bad) << error;
    // The capture has to exist before Instantiate, which logs the message.
    LogCapture log;
    EXPECT_EQ(engine.Instantiate(*bad), nullptr);
    EXPECT_TRUE(log.Contains("field 'horizontalAlign': expected one of Left, Center, Right"))
        << log.Lines().size();
}

}  // namespace
}  // namespace bw::test
