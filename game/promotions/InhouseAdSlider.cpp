/*
 * Runs a repeating slide show on two images. OnFirstFrame starts UpdateAdPosition, which moves one
 * image in, fades the other out, stores the link for taps and schedules its own next call.
 */
#include "game/promotions/InhouseAdSlider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace bw::game {

UiButton* InhouseAdSlider::TapButton() const {
    return button ? button.Get() : object().Get<UiButton>();
}

void InhouseAdSlider::OnActivated() {
    if (UiButton* tap = TapButton()) tap->clicked.Attach(this, &InhouseAdSlider::OpenGameLink);
}

void InhouseAdSlider::OnDeactivated() {
    if (UiButton* tap = TapButton()) tap->clicked.Detach(this, &InhouseAdSlider::OpenGameLink);
}

void InhouseAdSlider::OnFirstFrame() {
    UpdateAdPosition();
}

void InhouseAdSlider::UpdateAdPosition() {
    UiImage* first = firstImage.Get();
    UiImage* second = secondImage.Get();
    // Returning here also skips CallLater, so an incomplete slider stays still until
    // UpdateAdPosition is called again.
    if (inhouseads.empty() || !first || !second || !adDisplayedPosition || !adStartPosition) {
        Log::Warning("InhouseAdSlider on '" + object().name +
                     "': needs promotions, two images and two positions");
        return;
    }
    // The scene can set this index, so it is checked before it is used.
    if (currentAdNo < 0 || currentAdNo >= int(inhouseads.size())) currentAdNo = 0;
    const bool even = currentAdNo % 2 == 0;
    UiImage& incoming = even ? *first : *second;
    UiImage& outgoing = even ? *second : *first;
    if (even) {
        incoming.object().SetActive(true);
        incoming.SetOpacity(1);
    } else {
        incoming.SetOpacity(1);
        incoming.object().SetActive(true);
    }
    incoming.texture = inhouseads[std::size_t(currentAdNo)].adImage;
    if (UiRect* rect = incoming.object().Get<UiRect>()) {
        const Vec2 from = rect->offset;
        const Vec2 to = adDisplayedPosition->offset;
        // The tween outlives this call, so it holds a handle and checks it at every step instead
        // of keeping a raw pointer.
        Handle<UiRect> moving = rect;
        Tweens::Float(
            0, 1, moveSpeed,
            [moving, from, to](float t) {
                if (UiRect* r = moving.Get()) r->offset = from + (to - from) * t;
            },
            TweenOwner(*rect))
            .UnscaledTime();
    }
    Handle<UiRect> leaving = outgoing.object().Get<UiRect>();
    Handle<UiRect> rest = adStartPosition;
    // The image moves back to its waiting place only once it is invisible, so the jump is not
    // seen, and its next slide starts from there. The 2 s fade therefore has to end before this
    // image's next turn; the default stay of 5 s leaves room for that at normal game speed.
    Tweens::FadeTo(outgoing, 0, kFadeSeconds).UnscaledTime().OnDone([leaving, rest] {
        if (leaving && rest) leaving->offset = rest->offset;
    });
    adurl = inhouseads[std::size_t(currentAdNo)].adlink;
    currentAdNo = currentAdNo + 1 >= int(inhouseads.size()) ? 0 : currentAdNo + 1;
    // The text is the name Describe registers for this method; rename both together.
    CallLater("UpdateAdPosition", adstaytime);
}

void InhouseAdSlider::OpenGameLink() {
    if (AppServices* services = engine().GetSystem<AppServices>()) services->OpenAddress(adurl);
}

}  // namespace bw::game
