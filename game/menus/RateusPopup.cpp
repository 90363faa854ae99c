/*
 * Moves a highlight along the stars until a click freezes it and leads to the store page or a
 * thank-you text. SetUpPopup wires the clicks and starts the clock, and OnFrame advances the
 * highlight. Both the animation and the click paint through ColourStars, which also sets
 * StarsCount.
 */
#include "game/menus/RateusPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/Links.h"
#include "game/state/DataManager.h"

namespace bw::game {

void RateusPopup::Describe(FieldTable<RateusPopup>& t) {
    DescribePopup(t);
    t.Field("stars", &RateusPopup::stars);
    t.Field("starimg", &RateusPopup::starimg);
    t.Field("Starimggray", &RateusPopup::Starimggray);
    t.Field("thankyouTxtObj", &RateusPopup::thankyouTxtObj);
    t.Field("hideButton", &RateusPopup::hideButton);
    t.Field("animDelay", &RateusPopup::animDelay);
    t.Method("ShowHideButton", &RateusPopup::ShowHideButton);
}

// The first activation: the popup is made inactive and woken when it is offered.
void RateusPopup::SetUpPopup() {
    AbstractUIPopup::SetUpPopup();
    if (backButton) backButton->object().SetActive(false);
    // Each handler captures its own copy of i, so the first star passes 0 and the fifth 4.
    for (int i = 0; i < int(stars.size()); ++i)
        if (UiButton* star = stars[i] ? stars[i]->object().Get<UiButton>() : nullptr)
            star->clicked.Attach([this, i] { Starsclick(i); });
    animCyle = float(clock().Time());
    stopAnim = false;
    if (hideButton) hideButton->object().SetActive(false);
    // The call is made by name, so the string must match the one given to t.Method in Describe.
    CallLater("ShowHideButton", kHideButtonDelaySeconds);
}

void RateusPopup::ShowHideButton() {
    if (!hideButton) return;
    hideButton->clicked.Attach(static_cast<AbstractUIPopup*>(this), &AbstractUIPopup::Hide);
    hideButton->object().SetActive(true);
}

void RateusPopup::OnFrame() {
    const float now = float(clock().Time());
    if (now <= animCyle || stopAnim || stars.empty()) return;
    // Wraps after the last star: with five, 3 goes to 4 and 4 to 0.
    currentStart = currentStart + 1 >= int(stars.size()) ? 0 : currentStart + 1;
    animCyle = now + animDelay;
    StarsclickAnimate(currentStart);
}

void RateusPopup::StarsclickAnimate(int n) {
    ColourStars(n);
}

void RateusPopup::Starsclick(int n) {
    stopAnim = true;
    ColourStars(n);
    // ColourStars has just set StarsCount to n + 1: index 2 gives 3 and a thank-you, index 3 gives
    // 4 and the store page.
    if (StarsCount < kStarsThatRate) {
        if (thankyouTxtObj) thankyouTxtObj->SetActive(true);
    } else {
        RateNow();
        if (DataManager* data = DataManager::instance.Get()) data->gameData.RatedThisGame(1);
    }
    if (backButton) backButton->object().SetActive(true);
}

void RateusPopup::ColourStars(int lastLit) {
    StarsCount = lastLit + 1;
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[i]) stars[i]->color = i <= lastLit ? starimg : Starimggray;
}

void RateusPopup::RateNow() {
    OpenStorePage(engine());
}

}  // namespace bw::game
