#pragma once
// A rectangle of colour, or of a sprite: a texture, or a sub-rectangle of one.
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/render/Texture.h"
#include "engine/tween/OpacityTarget.h"
#include "engine/ui/UiGraphic.h"

namespace bw {

class UiImage final : public UiGraphic, public OpacityTarget {
public:
    std::shared_ptr<Texture> texture;  // null: a plain rectangle of `color`
    Vec2 spritePosition;               // texture pixels from its top-left corner, as image editors show it
    Vec2 spriteSize;                   // texture pixels; zero uses the whole texture
    Color color;                       // multiplies the texture
    float opacity = 1;                 // 0 transparent .. 1 opaque, on top of the colour's alpha

    static void Describe(FieldTable<UiImage>& t) {
        t.Field("texture", &UiImage::texture);
        t.Field("spritePosition", &UiImage::spritePosition);
        t.Field("spriteSize", &UiImage::spriteSize);
        t.Field("color", &UiImage::color);
        t.Field("opacity", &UiImage::opacity);
        t.Field<bool>("catchesPresses", &UiImage::catchesPresses);
    }

    float Opacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }

    /// A multiplier that widgets set to show their state (a button's held tint); white is none.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }

    /// The sprite's texture coordinates (origin bottom-left, as the overlay wants them).
    Rect SpriteUv() const;

    void AddQuads(const UiDrawArgs& args, OverlayList& overlay) const override;

private:
    Color tint_;
};

}  // namespace bw
