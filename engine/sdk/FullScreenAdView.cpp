/*
 * Builds the ad's canvas with picture, countdown and close button, then drives it from OnFrame in
 * two phases: the countdown, and after it an optional wait before the view closes itself. The view
 * does not remove itself; it calls onCloseClicked and leaves the removal to the owner. The active
 * state of the close button doubles as the permission to close that CanClose reports.
 */
#include "engine/sdk/FullScreenAdView.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace bw {
namespace {

UiRect& AddStretchedRect(SceneObject& object) {
    UiRect& rect = object.Add<UiRect>();
    rect.Stretch();
    rect.size = {0, 0};  // exactly the parent's rectangle
    return rect;
}

constexpr float kCloseButtonUnits = 72;  // canvas units, a comfortable thumb target
constexpr float kMarginUnits = 16;

UiRect& AddCornerRect(SceneObject& object, Vec2 size) {
    UiRect& rect = object.Add<UiRect>();
    rect.AnchorAt({1, 1});
    rect.pivot = {1, 1};
    // Measured from the top right corner, so negative values move the rectangle inwards.
    rect.offset = {-kMarginUnits, -kMarginUnits};
    rect.size = size;
    return rect;
}

}  // namespace

void FullScreenAdView::Build(std::shared_ptr<Texture> picture, float countdownSeconds, bool closableEarly,
                             float autoCloseSeconds) {
    Engine& engine = this->engine();
    SceneObject& root = object();
    root.Add<Canvas>().drawOrder = kDrawOrder;

    SceneObject& pictureObject = engine.CreateObject("Picture", &root);
    AddStretchedRect(pictureObject);
    UiImage& image = pictureObject.Add<UiImage>();
    image.texture = std::move(picture);
    image.catchesPresses = true;  // the game below takes no presses while an ad covers it

    SceneObject& countdownObject = engine.CreateObject("Countdown", &root);
    UiRect& countdownRect = countdownObject.Add<UiRect>();
    countdownRect.AnchorAt({0, 1});
    countdownRect.pivot = {0, 1};
    countdownRect.offset = {kMarginUnits, -kMarginUnits};
    countdownRect.size = {200, 60};
    UiText& countdown = countdownObject.Add<UiText>();
    countdown.fontSize = 40;
    countdown_ = &countdown;

    SceneObject& button = engine.CreateObject("Close", &root);
    AddCornerRect(button, {kCloseButtonUnits, kCloseButtonUnits});
    button.Add<UiImage>().color = {0.1f, 0.1f, 0.1f, 0.85f};
    // The callback is looked up at the click, so the owner can set it after Build.
    button.Add<UiButton>().clicked.Attach([this] {
        if (onCloseClicked) onCloseClicked();
    });
    SceneObject& cross = engine.CreateObject("Cross", &button);
    AddStretchedRect(cross);
    UiText& crossText = cross.Add<UiText>();
    crossText.text = "X";
    crossText.fontSize = 44;
    crossText.horizontalAlign = HorizontalAlignment::Center;
    crossText.verticalAlign = VerticalAlignment::Middle;
    button.SetActive(closableEarly);
    closeButton_ = &button;

    // A length of zero or less becomes 0, and the countdown then ends on the first frame.
    secondsLeft_ = countdownSeconds > 0 ? countdownSeconds : 0;
    autoCloses_ = autoCloseSeconds > 0;
    autoCloseSeconds_ = autoCloseSeconds;
    ShowSecondsLeft();
}

bool FullScreenAdView::CanClose() const {
    const SceneObject* button = closeButton_.Get();
    return button && button->ActiveSelf();
}

void FullScreenAdView::OnFrame() {
    if (ended_) {
        if (!autoCloses_) return;
        autoCloseSeconds_ -= clock().UnscaledDeltaTime();
        if (autoCloseSeconds_ > 0) return;
        // Cleared before the call so the automatic close fires just once, even if the view stays.
        autoCloses_ = false;
        if (onCloseClicked) onCloseClicked();
        return;
    }
    secondsLeft_ -= clock().UnscaledDeltaTime();
    if (secondsLeft_ > 0) {
        ShowSecondsLeft();
        return;
    }
    // Overshoot is discarded: with 0.01 s left and a frame of 0.03 s, the automatic close still
    // waits its full time from the next frame.
    secondsLeft_ = 0;
    // Has to precede ShowSecondsLeft, which blanks the text once this is set.
    ended_ = true;
    ShowSecondsLeft();
    // The button comes on before the callback, so a close made from inside it is already accepted.
    if (SceneObject* button = closeButton_.Get()) button->SetActive(true);
    if (onCountdownEnded) onCountdownEnded();
}

void FullScreenAdView::ShowSecondsLeft() {
    if (UiText* text = countdown_.Get())
        text->text = ended_ ? "" : std::to_string(int(std::ceil(secondsLeft_)));
}

}  // namespace bw
