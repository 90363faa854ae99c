// The keyboard on the desktop, in the shipped gameplay scene: the driving screen names the keys the
// first time it comes up, the first driving key takes up the keyboard (no K needed), and the choice
// and the hint's once-only showing hold through a restart, which reloads the scene.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/gameplay/PausePanel.h"
#include "game/hud/KeysHint.h"
#include "tests/game/content/ShippedGameplay.h"

namespace bw::game::test {
namespace {

class KeyboardDriving : public ShippedGameplay {
protected:
    float HintOpacity(const GameManager& game) const {
        const auto hints = game.gameplayPanelObj->GetAllInChildren<KeysHint>();
        return hints.empty() || !hints[0]->group ? -1 : hints[0]->group->opacity;
    }
    VehicleControllerType ControllerType() { return VehicleSettings::Of(engine).ControllerType(); }
};

TEST_F(KeyboardDriving, TheFirstDrivingKeyDrivesAndTheChoiceOutlivesARestart) {
    GameManager* game = StartLevel();
    ASSERT_TRUE(game);
    EXPECT_EQ(HintOpacity(*game), 1) << "the keys are named when the driving screen first shows";
    EXPECT_EQ(ControllerType(), VehicleControllerType::TouchButtons);

    script.PressKey(Key::W);
    engine.RunFor(1.0);
    EXPECT_EQ(ControllerType(), VehicleControllerType::Keyboard);
    EXPECT_GT(game->carControl->ForwardSpeedKmh(), 5) << "W drove at its first press";
    engine.RunFor(1.0);
    EXPECT_EQ(HintOpacity(*game), 0) << "the hint goes once the keys are found";
    script.ReleaseKey(Key::W);

    Tap(CentreOf(game->pauseSceneBtn->object()));
    const PausePanel* pause = game->pausePanel->Get<PausePanel>();
    ASSERT_TRUE(pause && pause->restartBtn && game->pausePanel->ActiveInHierarchy());
    Tap(CentreOf(pause->restartBtn->object()));
    engine.RunFor(4.5);  // the loading panel's wait, then the reload
    game = GameManager::instance.Get();
    ASSERT_TRUE(game && game->carControl && game->gameplayPanelObj->ActiveInHierarchy()) << "the level again";
    EXPECT_EQ(ControllerType(), VehicleControllerType::Keyboard) << "still the keyboard after the reload";
    EXPECT_EQ(HintOpacity(*game), 0) << "the hint is not shown a second time";
}

TEST_F(KeyboardDriving, TheHintFadesOnItsOwnForAPlayerOnTheButtons) {
    GameManager* game = StartLevel();
    ASSERT_TRUE(game);
    engine.RunFor(5.5);
    EXPECT_EQ(HintOpacity(*game), 1);
    engine.RunFor(1.6);
    EXPECT_EQ(HintOpacity(*game), 0);
    EXPECT_EQ(ControllerType(), VehicleControllerType::TouchButtons);
}

}  // namespace
}  // namespace bw::game::test
