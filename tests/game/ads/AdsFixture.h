#pragma once
// A front on an object that starts inactive, with its quality object as an inactive child, over
// the local ad network; helpers run its set-up and count notifications.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkFixture.h"
#include "game/ads/AdsController.h"

namespace bw::test {

class AdsFixture : public SdkFixture {
protected:
    AdsFixture() {
        game::AdsController::activityCounter = 2;
        SceneObject& holder = engine.CreateObject("Ads");
        holder.SetActive(false);
        front = &holder.Add<game::AdsController>();
        quality = &engine.CreateObject("Quality", &holder);
        quality->SetActive(false);
        front->qualitySettingsObj = quality;
        holder.SetActive(true);
    }

    /// Runs frames until the network has reported its initialisation to the front.
    void Initialised() { Settle(network.Settings().initialisationSeconds); }
    /// Runs the whole set-up and lets every load and the analytics check report.
    void SetUpDone() {
        Initialised();
        Settle(1.25);
        AnalyticsSdk::Of(engine).WaitUntilIdle();
        SettleLoad();
    }

    int Count(Notification<>& notification) {
        auto counter = std::make_shared<int>(0);
        notification.Attach([counter] { ++*counter; });
        counters_.push_back(counter);
        return int(counters_.size()) - 1;
    }
    int Seen(int counter) const { return *counters_[counter]; }

    game::AdsController* front = nullptr;
    SceneObject* quality = nullptr;

private:
    std::vector<std::shared_ptr<int>> counters_;
};

}  // namespace bw::test
