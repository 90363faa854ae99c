#pragma once
// The loading panel: at its first activation it waits, then loads the scene after the active one
// (from the menu, the gameplay scene).
#include "game/menus/AbstractMenu.h"

namespace bw::game {

class LoadingPanel final : public AbstractMenu {
public:
    float waitSeconds = 2;

    static void Describe(FieldTable<LoadingPanel>& t) {
        DescribeMenu(t);
        t.Field("waitSeconds", &LoadingPanel::waitSeconds);
        t.Method("LoadNextScene", &LoadingPanel::LoadNextScene);
    }

    void LoadNextScene();

protected:
    /// Replaces the base wiring, which it does not run.
    void SetUpPanel() override { CallLater("LoadNextScene", waitSeconds); }
};

}  // namespace bw::game
