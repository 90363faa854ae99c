#pragma once
// The clumsy player the level check drives with: it brakes late, takes bends faster than they
// allow and wanders with the wheel, so that how often it falls measures how hard a level is.
namespace bw {
class AiDriver;
}

namespace bw::game {

struct ClumsyDriving {
    static constexpr float kBrakingDecelerationMps2 = 12;  // a steady driver plans on 6: this one brakes late
    static constexpr float kCornerLateralAccelerationMps2 = 9;  // and takes bends faster than 7
    static constexpr float kSteeringNoise = 0.45f;              // share of full lock the wheel wanders by
    static constexpr float kSteeringNoiseSeconds = 2.5f;
};

/// Sets `driver`'s fields to drive like that, its wobble seeded with `seed`.
void MakeClumsy(AiDriver& driver, int seed);

}  // namespace bw::game
