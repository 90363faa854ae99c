"""The throw of a flip ramp. The car's double roll is only shown, so the throw is what makes it look
right: it lifts the car well over the kicker for a long hang and brings it down on the road past
the gap, carrying on at a share of the route's speed. The roll ends just before the earliest
touch-down, when the car is set back to its take-off attitude."""
import math
from dataclasses import dataclass, replace

import checks

APEX_METRES = 3.5  # how far over its take-off the throw lifts the car
SPEED_SHARE = 0.8  # share of the route's speed the car keeps along the road
CAR_REACH_METRES = 2.6  # a car meets a volume with its nose: its origin is up to this far behind
ROLL_ENDS_BEFORE_LANDING_SECONDS = 0.2
RESET_CAMERA_SECONDS = 2.0  # the camera waits this long after the roll, then takes as long to return


@dataclass(frozen=True)
class FlipLaunch:
    aim: tuple  # (along, height) the ramp throws the car towards: over the landing spot
    speed: float  # m/s of the throw
    entries: tuple  # (along, height) of the car's origin when it meets the ramp, furthest back first
    landing_height: float
    duration: float  # seconds of the roll


def entries(face_along, car_height_at):
    """Where a car may be (along, height) when its nose reaches a volume's near face at
    `face_along`; `car_height_at(along)` is the height a launch starts it from there."""
    return tuple((along, car_height_at(along))
                 for along in (face_along - CAR_REACH_METRES, face_along - CAR_REACH_METRES / 2, face_along))


def plan(car_entries, route_kmh, landing_height):
    """The throw for a ramp a car meets at `car_entries` on a route of `route_kmh`."""
    along_mps = route_kmh / 3.6 * SPEED_SHARE
    up_mps = math.sqrt(2 * checks.GRAVITY * APEX_METRES)
    middle = car_entries[len(car_entries) // 2]
    _, seconds = checks.touch_down(middle, (along_mps, up_mps), landing_height)
    # Without gravity the car would be there when it lands: straight over the landing spot.
    aim = (middle[0] + along_mps * seconds, middle[1] + up_mps * seconds)
    launch = FlipLaunch(aim, math.hypot(along_mps, up_mps), tuple(car_entries), landing_height, 0.0)
    shortest = min(seconds for _, seconds, _ in checks.launch_landings(launch))
    duration = math.floor((shortest - ROLL_ENDS_BEFORE_LANDING_SECONDS) * 10) / 10
    return replace(launch, duration=duration)
