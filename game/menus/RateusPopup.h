#pragma once
// The rating popup: five stars light up one after another until the player picks a number. Four
// or five stars open the game's store page and the popup is not offered again; fewer get a thank
// you. The close button comes up after a moment.
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/ui/UiImage.h"
#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class RateusPopup final : public AbstractUIPopup {
public:
    static constexpr float kHideButtonDelaySeconds = 2;
    static constexpr int kStarsThatRate = 4;

    // backButton (the base's) closes the popup; it is shown once stars are picked.
    /// Stars in order; a star with a button on its object rates with its number when pressed.
    std::vector<Handle<UiImage>> stars;
    Color starimg{1, 0.84f, 0.2f, 1};  // a lit star
    Color Starimggray{0.45f, 0.45f, 0.45f, 1};
    Handle<SceneObject> thankyouTxtObj;
    Handle<UiButton> hideButton;  // the close button shown after a delay
    float animDelay = 0.3f;       // seconds between animation steps
    float animCyle = 0;           // working: time of the next step
    int currentStart = 0;         // working: the last star lit by the animation
    bool stopAnim = false;
    int StarsCount = 0;

    static void Describe(FieldTable<RateusPopup>& t);

    void RateNow();
    /// A star's button passes its index.
    void Starsclick(int n);
    void StarsclickAnimate(int n);

protected:
    void SetUpPopup() override;
    void OnFrame() override;

private:
    void ShowHideButton();
    void ColourStars(int lastLit);
};

}  // namespace bw::game
