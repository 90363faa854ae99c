#pragma once
// Fits the rendering quality to the device once, when it starts, by the device's memory: 3000 MB
// or more keeps full textures; 1001-2999 MB halves them, drops shadows and paces to every second
// blank at 60 FPS; 1000 MB or less quarters them and, on screens larger than 800x480 both ways,
// sets 800x480 full screen. It sits on the quality object the ad front wakes during its set-up.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class CustomizeQualitySettings final : public Behaviour {
public:
    static constexpr int kHighMemoryMegabytes = 3000;  // from here up: full quality
    static constexpr int kLowMemoryMegabytes = 1000;   // up to here: the lowest tier

    static void Describe(FieldTable<CustomizeQualitySettings>&) {}

protected:
    void OnFirstFrame() override;

private:
    int deviceMermorySize = 0;  // megabytes, as the device reports it
    int width = 0;              // screen pixels
    int height = 0;
};

}  // namespace bw::game
