#pragma once
// A pulse without end: the object grows to 1.2 times while an image on it fades out, and again
// from the start (on real time when asked, so it goes on while the game is paused).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiImage.h"

namespace bw::game {

class ImageScaleUpNDownAnim final : public Behaviour {
public:
    float animDuration = 1;  // seconds of one pulse
    float a = 0;             // not read
    Handle<UiImage> fadeImage;
    bool unscaledTime = false;

    static void Describe(FieldTable<ImageScaleUpNDownAnim>& t) {
        t.Field("animDuration", &ImageScaleUpNDownAnim::animDuration);
        t.Field("a", &ImageScaleUpNDownAnim::a);
        t.Field("fadeImage", &ImageScaleUpNDownAnim::fadeImage);
        t.Field("unscaledTime", &ImageScaleUpNDownAnim::unscaledTime);
    }

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
