#pragma once
// The press audit of a shipped screen: every button shown under a root lies wholly on the screen
// and takes a finger that goes down on its centre, through the input layer, so nothing drawn above
// it (a promotion, a banner, a decoration) catches the press first. The finger is cancelled, not
// lifted, so no button acts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace bw::test {

/// Presses every button shown under `root`; `screen` names what is on screen in failures.
/// Returns how many were pressed.
inline int PressEveryButtonUnder(Engine& engine, ScriptedInput& hands, const SceneObject& root,
                                 const std::string& screen) {
    constexpr int kFinger = 3;
    const UiSystem& ui = UiSystem::Of(engine);
    int pressed = 0;
    for (UiButton* button : root.GetAllInChildren<UiButton>()) {
        const Rect r = UiRect::ScreenRectOf(button->object());
        const Vec2 screenSize = ui.ScreenSize();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screenSize.x && r.y + r.height <= screenSize.y)
            << "'" << button->object().name << "' on " << screen << " is not wholly on the screen: (" << r.x
            << ", " << r.y << ") size " << r.width << "x" << r.height;
        const Vec2 centre = r.Center();
        hands.TouchDown(kFinger, centre);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        const UiGraphic* hit = ui.HitTest(centre);
        EXPECT_TRUE(button->IsHeld())
            << "'" << button->object().name << "' on " << screen << " at (" << centre.x << ", " << centre.y
            << ") did not take the press; it went to '" << (hit ? hit->object().name : std::string("nothing"))
            << "'";
        hands.TouchCancel(kFinger);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        ++pressed;
    }
    return pressed;
}

}  // namespace bw::test
