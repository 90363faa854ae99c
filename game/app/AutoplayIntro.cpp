/*
 * Each call does at most one thing: lift the finger of the previous call's tap, report an overrun,
 * or tap the skip button, once per intro. Watching needs no input, so with skip_ false it only
 * keeps the time limit.
 */
#include "game/app/AutoplayIntro.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiRect.h"

namespace bw::game {
namespace {

constexpr int kTapFinger = 5;
constexpr const char* kIntroInterface = "IntroUI";
constexpr const char* kSkipButton = "Skip";

}  // namespace

std::string AutoplayIntro::Step(Engine& engine, const Clock& clock) {
    const double now = clock.Time();
    if (startedAt_ < 0) startedAt_ = now;
    if (tapHeld_) {
        hands_->TouchUp(kTapFinger, tapAt_);
        tapHeld_ = false;
        return {};
    }
    if (now - startedAt_ > kLongestIntroSeconds)
        return tapped_ ? "stuck in the intro: its skip button did not start the level"
                       : "stuck in the intro: it never handed over to the level";
    if (!skip_ || tapped_ || !hands_ || now - startedAt_ < kSkipAfterSeconds) return {};
    const SceneObject* ui = engine.FindObject(kIntroInterface);
    const SceneObject* skip = ui ? ui->FindChild(kSkipButton) : nullptr;
    // A button still absent or hidden leaves tapped_ unset, so the next call looks for it again.
    if (!skip || !skip->ActiveInHierarchy()) return {};
    tapAt_ = UiRect::ScreenRectOf(*skip).Center();
    hands_->TouchDown(kTapFinger, tapAt_);
    tapHeld_ = tapped_ = true;
    return {};
}

}  // namespace bw::game
