#pragma once
// What a full-screen ad puts on screen: a house-ad picture over everything, a countdown of the
// seconds left and a close button. It counts on unscaled time, so a paused game does not stop it.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace bw {

class SceneObject;
class Texture;
class UiText;

class FullScreenAdView final : public Behaviour {
public:
    /// Canvas draw order: above banners and the game's UI.
    static constexpr int kDrawOrder = 10000;

    /// Main thread, once the countdown reaches zero.
    std::function<void()> onCountdownEnded;
    /// Main thread, when the close button is clicked.
    std::function<void()> onCloseClicked;

    /// Builds the view on `object` (which becomes its canvas): the close button is there from
    /// the start when `closableEarly`, else it appears when the countdown ends. With
    /// `autoCloseSeconds` above 0 the view clicks its own close button that long after the end.
    void Build(std::shared_ptr<Texture> picture, float countdownSeconds, bool closableEarly,
               float autoCloseSeconds);

    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const;
    /// The close button's object, for taps in tests and tools.
    SceneObject* CloseButton() const { return closeButton_.Get(); }

protected:
    void OnFrame() override;

private:
    void ShowSecondsLeft();

    float secondsLeft_ = 0;
    float autoCloseSeconds_ = 0;  // left after the end; unused when it starts at 0
    bool autoCloses_ = false;
    bool ended_ = false;
    Handle<SceneObject> closeButton_;
    Handle<UiText> countdown_;
};

}  // namespace bw
