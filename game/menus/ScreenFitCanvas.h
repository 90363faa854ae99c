#pragma once
// Keeps the whole design area of the canvas on its object on the screen, whatever the screen's
// shape: a screen at least as wide as the design (for its height) follows the height, so a wider
// one only adds room at the sides; a narrower one (a tall window, a 4:3 or portrait screen)
// follows the width and adds room above and below. The menus' layouts are made for 1280 x 800
// and would run off a narrow screen's sides, or into each other, if they followed the height.
#include "engine/core/Behaviour.h"

namespace bw::game {

class ScreenFitCanvas final : public Behaviour {
protected:
    void OnActivated() override;
    void OnFrame() override;  // the window may change shape at any time

private:
    void Fit();
};

}  // namespace bw::game
