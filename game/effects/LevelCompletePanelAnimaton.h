#pragma once
// The level-complete panel's entrance: the win banner bounces in over the fading background, the
// reward row fades in while the reward counts up with the counter sound, then the buttons come in
// one after another and the double-reward button sways without end.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class LevelCompletePanelAnimaton final : public Behaviour {
public:
    static constexpr float kSwayDegrees = 3;

    Handle<SceneObject> winimageObj;     // the win banner
    Handle<SceneObject> levelrewardObj;  // the reward row
    Handle<UiImage> background;
    Handle<UiText> rewardTextCounter;
    Handle<SceneObject> doubleRewardButton, nextButton, homeButton, restartButton;
    int rewardAmount = 1000;  // working: the reward counted to
    int tempReward = 0;       // working: the value the count-up shows; kept between showings

    static void Describe(FieldTable<LevelCompletePanelAnimaton>& t);

    void SecondPartOfAnim();

protected:
    void OnActivated() override;

private:
    void CountUp();
    void ShowCount(int value);
};

}  // namespace bw::game
