#pragma once
// An engine with the UI and the local ad network, plus the one safe way to see a network report:
// wait for the network thread to hand it over, then run frames so the main thread drains it.
#include <algorithm>

#include "engine/sdk/AdNetwork.h"
#include "engine/ui/UiFixture.h"

namespace bw::test {

class SdkFixture : public UiFixture {
public:
    AdNetwork& network = AdNetwork::Of(engine);

    /// Changes some of the network's settings.
    template <class Change>
    void Tune(Change change) {
        AdNetworkSettings settings = network.Settings();
        change(settings);
        network.Configure(settings);
    }

    /// Hands over every pending report and runs `seconds` of frames (at least one).
    void Settle(double seconds = 0) {
        network.WaitUntilIdle();
        engine.RunFor(std::max(seconds, double(Clock::kHeadlessFrameSeconds)));
        network.WaitUntilIdle();  // reports raised by those frames (a countdown ending) ...
        Frame();                  // ... reach the main thread too
    }
    /// Past the load latency.
    void SettleLoad() { Settle(network.Settings().loadLatencySeconds); }
};

}  // namespace bw::test
