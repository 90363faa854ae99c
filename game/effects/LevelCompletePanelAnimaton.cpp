#include "game/effects/LevelCompletePanelAnimaton.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/effects/FadeOf.h"
#include "game/gameplay/LevelComplete.h"

namespace bw::game {

void LevelCompletePanelAnimaton::Describe(FieldTable<LevelCompletePanelAnimaton>& t) {
    t.Field("winimageObj", &LevelCompletePanelAnimaton::winimageObj);
    t.Field("levelrewardObj", &LevelCompletePanelAnimaton::levelrewardObj);
    t.Field("background", &LevelCompletePanelAnimaton::background);
    t.Field("rewardTextCounter", &LevelCompletePanelAnimaton::rewardTextCounter);
    t.Field("doubleRewardButton", &LevelCompletePanelAnimaton::doubleRewardButton);
    t.Field("nextButton", &LevelCompletePanelAnimaton::nextButton);
    t.Field("homeButton", &LevelCompletePanelAnimaton::homeButton);
    t.Field("restartButton", &LevelCompletePanelAnimaton::restartButton);
}

void LevelCompletePanelAnimaton::OnActivated() {
    if (const LevelComplete* level = object().Get<LevelComplete>()) rewardAmount = level->levelbouns;
    if (rewardTextCounter) rewardTextCounter->text = "0";
    Tweens::StopAllOf(*this);
    if (winimageObj) winimageObj->transform().SetLocalScale({0, 0, 0});
    SetOpacityOf(winimageObj, 0);
    if (background) background->opacity = 0;
    for (const Handle<SceneObject>* part :
         {&levelrewardObj, &doubleRewardButton, &nextButton, &homeButton, &restartButton})
        SetOpacityOf(*part, 0);

    Sequence entrance = Tweens::NewSequence();
    if (winimageObj)
        entrance.Append(Tweens::ScaleTo(winimageObj->transform(), 1, 0.5f).WithEase(Ease::InOutBounce));
    entrance.Join(FadeOf(winimageObj, 1, 1));
    if (background) entrance.Join(Tweens::FadeTo(*background, 1, 0.5f));
    // The count starts where the last showing left it, though the text first reads 0. The panel
    // learns the level's own reward at its first frame, so the amount is read when the count starts.
    entrance.AppendCallback([this] { CountUp(); });
    entrance.Append(FadeOf(levelrewardObj, 1, 1));
    entrance.OnDone([this] { SecondPartOfAnim(); });
}

void LevelCompletePanelAnimaton::CountUp() {
    if (const LevelComplete* level = object().Get<LevelComplete>()) rewardAmount = level->levelbouns;
    if (rewardTextCounter) rewardTextCounter->text = std::to_string(tempReward);
    Tweens::Int(
        tempReward, rewardAmount, 1, [this](int value) { ShowCount(value); }, *this);
}

// The panel may write the text itself meanwhile (a doubled reward): its number then stands.
void LevelCompletePanelAnimaton::ShowCount(int value) {
    if (!rewardTextCounter || rewardTextCounter->text != std::to_string(tempReward)) return;
    tempReward = value;
    rewardTextCounter->text = std::to_string(value);
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(SoundsID::counter);
}

void LevelCompletePanelAnimaton::SecondPartOfAnim() {
    Tweens::NewSequence()
        .Append(FadeOf(doubleRewardButton, 1, 0.7f))
        .Append(FadeOf(homeButton, 1, 0.7f))
        .Join(FadeOf(restartButton, 1, 0.7f))
        .Append(FadeOf(nextButton, 1, 0.7f).WithEase(Ease::OutBounce));
    if (!doubleRewardButton) return;
    // Interface rects are drawn unrotated, so the sway shows where the button is a 3D object.
    Transform& sway = doubleRewardButton->transform();
    const Vec3 at = transform().Euler();
    Tweens::NewSequence()
        .Append(Tweens::RotateTo(sway, {at.x, at.y, at.z + kSwayDegrees}, 1))
        .Append(Tweens::RotateTo(sway, {at.x, at.y, at.z - kSwayDegrees}, 1))
        .Looping(-1, LoopMode::Restart);
}

}  // namespace bw::game
