/*
 * Copies the four ClumsyDriving constants and the caller's seed into the driver's fields, leaving
 * its other fields as they were.
 */
#include "game/app/ClumsyDriving.h"

#include "engine/vehicle/AiDriver.h"

namespace bw::game {

void MakeClumsy(AiDriver& driver, int seed) {
    driver.brakingDecelerationMps2 = ClumsyDriving::kBrakingDecelerationMps2;
    driver.cornerLateralAccelerationMps2 = ClumsyDriving::kCornerLateralAccelerationMps2;
    driver.steeringNoise = ClumsyDriving::kSteeringNoise;
    driver.steeringNoiseSeconds = ClumsyDriving::kSteeringNoiseSeconds;
    driver.steeringNoiseSeed = seed;
}

}  // namespace bw::game
