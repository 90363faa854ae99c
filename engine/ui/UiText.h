#pragma once
// Text in a UI rectangle: a font at a size in canvas units, aligned, wrapped over several lines.
// Glyphs are rasterised at the size the text has on screen, so text stays sharp at any scale.
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/tween/OpacityTarget.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace bw {

class UiText final : public UiGraphic, public OpacityTarget {
public:
    std::shared_ptr<Font> font;  // null: the UI's default font, fonts/DejaVuSans.ttf
    std::string text;            // UTF-8; "\n" starts a new line
    float fontSize = 24;         // em size in canvas units
    Color color;
    HorizontalAlignment horizontalAlign = HorizontalAlignment::Left;
    VerticalAlignment verticalAlign = VerticalAlignment::Top;
    bool wrap = true;           // break lines wider than the rectangle between words
    float lineHeightScale = 1;  // multiplies the font's line height
    float opacity = 1;          // 0 transparent .. 1 opaque, on top of the colour's alpha

    static void Describe(FieldTable<UiText>& t) {
        t.Field("font", &UiText::font);
        t.Field("text", &UiText::text);
        t.Field("fontSize", &UiText::fontSize);
        t.Field("color", &UiText::color);
        t.Field("horizontalAlign", &UiText::horizontalAlign);
        t.Field("verticalAlign", &UiText::verticalAlign);
        t.Field("wrap", &UiText::wrap);
        t.Field("lineHeightScale", &UiText::lineHeightScale);
        t.Field("opacity", &UiText::opacity);
        t.Field<bool>("catchesPresses", &UiText::catchesPresses);
    }

    float Opacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }

    void AddQuads(const UiDrawArgs& args, OverlayList& overlay) const override;

private:
    /// The last layout and what it was made from: a text that keeps its words, size and
    /// rectangle is laid out once, not every frame.
    struct LayoutCache {
        const GlyphAtlas* atlas = nullptr;
        std::string text;
        TextBox box;
        TextLayout layout;
    };
    /// The glyphs for `atlas` in `box`, from the cache when nothing changed.
    const TextLayout& LayOut(const GlyphAtlas& atlas, const TextBox& box) const;

    mutable LayoutCache cache_;
    mutable int drawnPixelSize_ = 0;  // the glyph size wanted when last drawn; 0 before
};

}  // namespace bw
