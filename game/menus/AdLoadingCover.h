#pragma once
// The full-screen cover shown while an interstitial is put up. It never sticks: when the ad
// reports that it failed to show, or has not come up within the time-out, the cover hands back to
// the navigator, which takes it down and runs the step that was waiting for the ad.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class AdLoadingCover final : public Behaviour {
public:
    float timeoutSeconds = 3;  // from the cover going up to giving up on an ad that never opened

    static void Describe(FieldTable<AdLoadingCover>& t) {
        t.Field("timeoutSeconds", &AdLoadingCover::timeoutSeconds);
        t.Method("GiveUp", &AdLoadingCover::GiveUp);
    }

    void GiveUp();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void AdOpened() { CancelCall("GiveUp"); }  // an ad on screen reports its closing
};

}  // namespace bw::game
