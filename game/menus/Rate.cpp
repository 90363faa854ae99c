/*
 * Opens and closes a star panel and keeps the last pick in StarsCount, which RateNow tests before
 * closing.
 */
#include "game/menus/Rate.h"

#include "engine/core/SceneObject.h"
#include "game/menus/Links.h"

namespace bw::game {

void Rate::Ratebtn() {
    if (RatePanel) RatePanel->SetActive(true);
}

void Rate::Starsclick(int n) {
    // The index counts from zero: n = 3 stores 4, enough for the store page.
    StarsCount = n + 1;
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[i]) stars[i]->texture = i > n ? Starimggray : starimg;
}

void Rate::RateNow() {
    if (StarsCount >= kStarsThatRate) OpenStorePage(engine());
    RateNO();
}

void Rate::RateNO() {
    if (RatePanel) RatePanel->SetActive(false);
}

}  // namespace bw::game
