#pragma once
// The free-coins panel: only its close does anything. Watching a video and the reward are empty,
// so no coins come from this panel.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class WatchVideoADFreeCoins final : public Behaviour {
public:
    static void Describe(FieldTable<WatchVideoADFreeCoins>& t) {
        t.Method("HideThisPanel", &WatchVideoADFreeCoins::HideThisPanel);
    }

    void HideThisPanel();
};

}  // namespace bw::game
