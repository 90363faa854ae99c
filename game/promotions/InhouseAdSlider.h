#pragma once
// A slider of in-house promotions: two picture slots take turns by the parity of the promotion's
// index; the incoming one slides in from where it waits while the other fades out, both on real
// time, and the next promotion follows `adstaytime` seconds of game time later (so a paused game
// holds it). A tap opens the store page of the picture shown last.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/promotions/AdsList.h"

namespace bw::game {

class InhouseAdSlider final : public Behaviour {
public:
    std::vector<AdsList> inhouseads;     // at least one
    int currentAdNo = 0;                 // the next promotion to show
    Handle<UiImage> firstImage;          // shows the even promotions
    Handle<UiImage> secondImage;         // and the odd ones
    Handle<UiRect> adDisplayedPosition;  // where a shown picture rests
    Handle<UiRect> adStartPosition;      // where a picture waits off to the side
    float moveSpeed = 1;                 // seconds to slide in
    float adstaytime = 5;                // seconds of game time between two promotions
    std::string adurl;                   // the link of the picture shown last
    Handle<UiButton> button;             // taps open adurl; empty: the button on this object

    static constexpr float kFadeSeconds = 2;

    static void Describe(FieldTable<InhouseAdSlider>& t) {
        t.Field("inhouseads", &InhouseAdSlider::inhouseads);
        t.Field("currentAdNo", &InhouseAdSlider::currentAdNo);
        t.Field("firstImage", &InhouseAdSlider::firstImage);
        t.Field("secondImage", &InhouseAdSlider::secondImage);
        t.Field("adDisplayedPosition", &InhouseAdSlider::adDisplayedPosition);
        t.Field("adStartPosition", &InhouseAdSlider::adStartPosition);
        t.Field("moveSpeed", &InhouseAdSlider::moveSpeed);
        t.Field("adstaytime", &InhouseAdSlider::adstaytime);
        t.Field("button", &InhouseAdSlider::button);
        t.Method("UpdateAdPosition", &InhouseAdSlider::UpdateAdPosition);
        t.Method("OpenGameLink", &InhouseAdSlider::OpenGameLink);
    }

    void UpdateAdPosition();
    void OpenGameLink();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

private:
    UiButton* TapButton() const;
};

}  // namespace bw::game
