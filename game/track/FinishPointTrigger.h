#pragma once
// The finish line. The player's car entering it finishes the level; computer cars that cross it
// before the player push the player's finishing place back by one each.
#include "engine/core/Notification.h"
#include "game/track/OnTrigger.h"

namespace bw::game {

class FinishPointTrigger final : public OnTrigger {
public:
    /// Raised at every entry of the player's car, for whoever attached to it.
    Notification<> OnFinishedPointReached;
    bool isPlayerReachedEndpoint = false;  // working
    int playerPositionn = 1;               // working: the player's finishing place

    static void Describe(FieldTable<FinishPointTrigger>& t) { DescribeTriggerType(t); }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
