#pragma once
// The progress bar of the loading panel: fills over the fixed wait before a scene load.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiRect.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

class LoadingBar final : public Behaviour {
public:
    Handle<UiRect> fill;  // stretched from the left edge of its parent
    float seconds = GameManager::kSceneLoadWaitSeconds;

    static void Describe(FieldTable<LoadingBar>& t) {
        t.Field("fill", &LoadingBar::fill);
        t.Field("seconds", &LoadingBar::seconds);
    }

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void Show(float share);
    float elapsedSeconds_ = 0;
};

}  // namespace bw::game
