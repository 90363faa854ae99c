#pragma once
// A glint sliding across a picture: the glint's rect moves from where it is to where `endPos` is
// placed, and again from the start, after a first wait.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiRect.h"

namespace bw::game {

class SpriteGlowAnimations final : public Behaviour {
public:
    Handle<UiRect> spriteImage, startPos, endPos;
    float animTime = 1;    // seconds per pass
    float startDelay = 1;  // seconds before the first pass

    static void Describe(FieldTable<SpriteGlowAnimations>& t) {
        t.Field("spriteImage", &SpriteGlowAnimations::spriteImage);
        t.Field("startPos", &SpriteGlowAnimations::startPos);
        t.Field("endPos", &SpriteGlowAnimations::endPos);
        t.Field("animTime", &SpriteGlowAnimations::animTime);
        t.Field("startDelay", &SpriteGlowAnimations::startDelay);
    }

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
