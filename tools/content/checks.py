"""Checks of a laid-out level that the tables cannot show at a glance; a failed check stops the
generator with the level and the reason, so nothing half-right is written.

- no two pieces that do not follow each other take the same space (within a car's height);
- every road stays high enough over the reset volumes;
- every jump is cleared at the route's speed with room to spare, and its landing has room for a
  car arriving too fast (after a nitro pickup, too);
- after every nitro pickup and booster the road runs on long enough to shed the extra speed
  before a bend or the end;
- a launch lands its car on the road after the gap with room to spare, and so does a flip ramp,
  whose roll ends before the car comes down; a finish launch lands it on the end platform short of
  the finish;
- no speed limit is below a route target after it, and every steered stretch (where the car runs
  at full throttle up to the limit in force) leaves room to brake before the next bend or the end;
- from every save point (where a reset leaves a car standing) and every flip landing (where the
  car comes down slower than the route) there is run-up enough for the jumps ahead;
- the player's car starts on the road, in the middle of its lane, facing along the route;
- the level credits a reward;
- catch volumes (which put a fallen car back at its save point) lie only under stunts, from the
  kicker to past the furthest landing, and every stunt has one: anywhere else the sea takes the car.
"""
import math

import parts
from geometry import footprints_overlap

GRAVITY = 9.81
HEADROOM_METRES = 4.5  # a car and a little air between roads that cross
MIN_ROAD_HEIGHT = parts.CATCH_TOP + 3.0
CLEAR_MARGIN_METRES = 4.0  # the rear wheels land this far past the gap's edge
ROUTE_SPEED_REACHED = 0.9  # share of a stretch's target a car is sure to reach on the run-up
REQUIRED_SPEED_MARGIN = 1.2  # the reached speed must beat the clearing speed by this much
OVERSHOOT_FACTOR = 1.12  # a car may arrive this much above the route's target
NITRO_SPEED_FACTOR = 1.3  # a pickup multiplies the car's velocity by this
NITRO_BOOST_SECONDS = 4.0  # and then it boosts for about this long
BOOSTER_DOUBLES_UP_TO_MPS = 50.0  # a booster doubles a car's velocity up to this speed, else adds 10 %
LANDING_ROOM_METRES = 15.0  # road a launched car needs past its landing spot
BOOST_NET_DECELERATION = 3.5  # m/s² a computer driver sheds while braking against the boost
STOP_DECELERATION = 5.0  # m/s² it sheds once the boost is over
STANDING_START_ACCELERATION = 2.2  # m/s² the slowest car averages from a standstill
CAR_HALF_WIDTH_METRES = 1.1  # the widest car, with its mirrors
START_STRAIGHT_METRES = 30.0  # road straight ahead of the player's car before the first bend or kicker
CATCH_REACH_METRES = 25.0  # how far past its stunt's furthest landing a catch volume may reach


class LevelError(Exception):
    pass


def flight_distance(speed_mps, height, kicker, drop, thrust_mps2=0.0):
    """How far past the lip a car launched from the kicker comes down on a road `drop` below the
    road before it."""
    angle = math.atan2(height, kicker)
    vx, vy = speed_mps * math.cos(angle), speed_mps * math.sin(angle)
    fall = height + drop
    seconds = (vy + math.sqrt(vy * vy + 2 * GRAVITY * fall)) / GRAVITY
    return vx * seconds + 0.5 * thrust_mps2 * seconds * seconds


def touch_down(start, velocity, landing_height):
    """Where (along) and after how many seconds a car thrown from `start` (along, height) with
    `velocity` (along, up; m/s) comes down to `landing_height`."""
    vz, vy = velocity
    fall = start[1] - landing_height
    seconds = (vy + math.sqrt(vy * vy + 2 * GRAVITY * fall)) / GRAVITY
    return start[0] + vz * seconds, seconds


def aimed_velocity(start, aim, speed):
    """The velocity (along, up) of a launch from `start` towards `aim` at `speed`: what a launch
    volume gives the car it throws."""
    dz, dy = aim[0] - start[0], aim[1] - start[1]
    length = math.hypot(dz, dy)
    return speed * dz / length, speed * dy / length


def launch_landings(launch):
    """(along, seconds in the air, m/s along the road) of the landing from each of a launch's
    `entries` when it throws the car towards its `aim` at its `speed`."""
    out = []
    for entry in launch.entries:
        velocity = aimed_velocity(entry, launch.aim, launch.speed)
        along, seconds = touch_down(entry, velocity, launch.landing_height)
        out.append((along, seconds, velocity[0]))
    return out


def launch_speed(start, aim, landing):
    """The speed (m/s) that, aimed from `start` at `aim` (each (along, height)), comes down through
    `landing` (along, height)."""
    def landing_along(speed):
        return touch_down(start, aimed_velocity(start, aim, speed), landing[1])[0]

    low, high = 1.0, 100.0
    for _ in range(50):
        mid = (low + high) / 2
        low, high = (mid, high) if landing_along(mid) < landing[0] else (low, mid)
    return high


def clearing_speed_kmh(jump):
    """The launch speed that just lands the car CLEAR_MARGIN_METRES past the gap."""
    low, high = 0.0, 100.0
    for _ in range(50):
        mid = (low + high) / 2
        if flight_distance(mid, jump["height"], jump["kicker"], jump["drop"]) < jump["gap"] + CLEAR_MARGIN_METRES:
            low = mid
        else:
            high = mid
    return high * 3.6


def check_level(level):
    problems = []
    problems += _overlaps(level)
    problems += _heights(level)
    problems += _jumps(level)
    problems += _speed_ups(level)
    problems += _launches(level)
    problems += _flips(level)
    problems += _finales(level)
    problems += _limits(level)
    problems += _assists(level)
    problems += _run_ups(level)
    problems += _start(level)
    problems += _catches(level)
    if level.reward <= 0:
        problems.append(f"the level credits {level.reward} coins; every level must credit some")
    if problems:
        raise LevelError(f"level {level.name}: " + "; ".join(problems))


def _overlaps(level):
    out = []
    prints = level.footprints
    for i, a in enumerate(prints):
        for b in prints[i + 1:]:
            if abs(a.owner - b.owner) > 1 and footprints_overlap(a, b, HEADROOM_METRES):
                out.append(f"pieces {a.owner} and {b.owner} overlap")
    return sorted(set(out))


def _heights(level):
    return [f"the road after piece {k} is at {f.y:g} m, below {MIN_ROAD_HEIGHT:g} m"
            for k, f in enumerate(level.frames) if f.y < MIN_ROAD_HEIGHT]


def _of(level, kinds):
    return [(at, kind, data) for kind, at, data in level.events if kind in kinds]


def _picked_speed_mps(kind, route_kmh):
    """How fast a car leaves a nitro pickup or a booster it reached at the route's target."""
    arrived = route_kmh * OVERSHOOT_FACTOR / 3.6
    if kind == "nitro":
        return arrived * NITRO_SPEED_FACTOR
    return arrived * (2.0 if arrived <= BOOSTER_DOUBLES_UP_TO_MPS else 1.1)


def _arrival_speed_mps(level, lip_at, target_kmh):
    """The fastest a car may come to the lip: the route's target with some overshoot, or what is
    left of a nitro pickup's or a booster's extra speed when one lies shortly before."""
    fastest = target_kmh * OVERSHOOT_FACTOR / 3.6
    boosted = False
    for at, kind, data in _of(level, {"nitro", "booster"}):
        if not at <= lip_at:
            continue
        picked = _picked_speed_mps(kind, data["speed"])
        slowing = BOOST_NET_DECELERATION if kind == "nitro" else STOP_DECELERATION
        left = math.sqrt(max(0.0, picked * picked - 2 * slowing * (lip_at - at)))
        if left > fastest:
            fastest = left
            boosted = kind == "nitro" and (lip_at - at) / picked < NITRO_BOOST_SECONDS
    return fastest, boosted


def _straight_room(level, at):
    """Metres of straight road from `at` to the next bend, kicker or end."""
    hazards = _of(level, {"curve", "jump", "end", "bay"})
    return min([hazard_at - (data["kicker"] if kind == "jump" else 0) - at
                for hazard_at, kind, data in hazards if hazard_at > at] or [math.inf])


def _jumps(level):
    out = []
    for lip_at, _, jump in _of(level, {"jump"}):
        needed = clearing_speed_kmh(jump)
        reached = jump["speed"] * ROUTE_SPEED_REACHED
        if reached < needed * REQUIRED_SPEED_MARGIN:
            out.append(f"the {jump['gap']:g} m jump at {lip_at:.0f} m needs {needed * REQUIRED_SPEED_MARGIN:.0f} km/h "
                       f"reached, the route reaches {reached:.0f}")
        fastest, boosted = _arrival_speed_mps(level, lip_at, jump["speed"])
        landing_room = _straight_room(level, lip_at)
        flight = flight_distance(fastest, jump["height"], jump["kicker"], jump["drop"], 6.0 if boosted else 0.0)
        if flight + 10 > landing_room:
            out.append(f"a car arriving at {fastest * 3.6:.0f} km/h at the jump at {lip_at:.0f} m flies {flight:.0f} m "
                       f"but the road after it is straight for only {landing_room:.0f} m")
    return out


def _speed_ups(level):
    out = []
    hazards = _of(level, {"curve", "end", "bay"})
    for at, kind, pickup in _of(level, {"nitro", "booster"}):
        picked = _picked_speed_mps(kind, pickup["speed"])
        for hazard_at, hazard, data in hazards:
            if hazard_at <= at:
                continue
            target = data.get("speed", 0.0) / 3.6
            boost_metres = picked * NITRO_BOOST_SECONDS if kind == "nitro" else 0.0
            needed = boost_metres + max(0.0, picked * picked - target * target) / (2 * STOP_DECELERATION)
            if hazard_at - at < needed:
                out.append(f"the {kind} at {at:.0f} m is {hazard_at - at:.0f} m before a {hazard}; "
                           f"{needed:.0f} m are needed to slow down")
            break
    return out


def _launches(level):
    out = []
    for at, _, launch in _of(level, {"launch"}):
        room = _straight_room(level, at)
        if launch["landing"] + LANDING_ROOM_METRES > room:
            out.append(f"the launch at {at:.0f} m lands {launch['landing']:.0f} m on, with only {room:.0f} m "
                       "of straight road")
    return out


def _flip_landings(level):
    """(metres along the road, m/s along it) of each flip ramp's latest landing."""
    out = []
    for at, _, flip in _of(level, {"flip"}):
        along, _, speed = max(launch_landings(flip["launch"]))
        out.append((at - flip["lip"] + along, speed))
    return out


def _flips(level):
    out = []
    for at, _, flip in _of(level, {"flip"}):
        launch, room = flip["launch"], _straight_room(level, at)
        landings = launch_landings(launch)
        nearest = min(along for along, _, _ in landings) - flip["lip"]
        furthest = max(along for along, _, _ in landings) - flip["lip"]
        if nearest < flip["gap"] + CLEAR_MARGIN_METRES:
            out.append(f"the flip ramp at {at:.0f} m lands a car {nearest:.0f} m on, short of the "
                       f"{flip['gap']:g} m gap's far side")
        if furthest + LANDING_ROOM_METRES > room:
            out.append(f"the flip ramp at {at:.0f} m lands a car {furthest:.0f} m on, with only {room:.0f} m "
                       "of straight road")
        if min(seconds for _, seconds, _ in landings) <= launch.duration:
            out.append(f"the flip ramp at {at:.0f} m rolls the car for {launch.duration:g} s, longer than it flies")
    return out


def _finales(level):
    out = []
    for at, _, data in _of(level, {"finale"}):
        launch = data["launch"]
        for along, _, _ in launch_landings(launch):
            if not launch.entries[-1][0] < along <= launch.finish_start:
                out.append(f"the finish launch at {at:.0f} m lands a car {along:.0f} m into the end platform, "
                           f"not between the launch and the finish at {launch.finish_start:.0f} m")
    return sorted(set(out))


def _limits(level):
    out = []
    for at, _, limit in _of(level, {"limit"}):
        later = level.speeds[limit["waypoint"]:]
        if later and max(later) > limit["kmh"]:
            out.append(f"the {limit['kmh']:g} km/h limit at {at:.0f} m is below the route's {max(later):g} km/h "
                       "after it")
    return out


def _assists(level):
    out = []
    limits = _of(level, {"limit"})
    for start, _, assist in _of(level, {"assist"}):
        in_force = [data["kmh"] for at, _, data in limits if at <= start]
        if not in_force:
            out.append(f"the steered stretch at {start:.0f} m has no speed limit before it")
            continue
        fastest = in_force[-1] / 3.6
        needed = fastest * fastest / (2 * STOP_DECELERATION) + CLEAR_MARGIN_METRES
        room = min([at - assist["end"] for at, kind, _ in _of(level, {"curve", "jump", "end", "bay"})
                    if at > assist["end"]] or [math.inf])
        if room < needed:
            out.append(f"the steered stretch ending at {assist['end']:.0f} m leaves {room:.0f} m to brake from "
                       f"{fastest * 3.6:.0f} km/h, {needed:.0f} m are needed")
    return out


def _run_ups(level):
    """From the last save point (a standing start) and the last flip landing (slower than the route)
    before each jump."""
    out = []
    saves = [(at, 0.0) for at, _, _ in _of(level, {"save"})] + [(0.0, 0.0)]
    for lip_at, _, jump in _of(level, {"jump"}):
        clearing = clearing_speed_kmh(jump) * 1.1 / 3.6
        for starts, what in ((saves, "save point"), (_flip_landings(level), "flip landing")):
            before = [start for start in starts if start[0] < lip_at]
            if not before:
                continue
            at, speed = max(before)
            needed = max(0.0, clearing * clearing - speed * speed) / (2 * STANDING_START_ACCELERATION)
            if lip_at - at < needed:
                out.append(f"the jump at {lip_at:.0f} m is {lip_at - at:.0f} m after its {what}; a car "
                           f"{'landing' if speed else 'starting'} there needs {needed:.0f} m to get up to speed")
    return out


def _start(level):
    """The car stands with identity orientation (facing +Z) at the spawn: the road must lead
    straight on from there, with the car well inside it."""
    out = []
    spawn, exit_frame = level.player_spawn, level.frames[1]
    if abs(exit_frame.heading) > 1e-6:
        out.append(f"the road leaves the start deck heading {exit_frame.heading:g} degrees, not the car's 0")
    sideways = abs(exit_frame.x - spawn[0])
    room = level.width / 2 - CAR_HALF_WIDTH_METRES
    if sideways > 0.01:
        out.append(f"the player's car starts {sideways:.1f} m beside the middle of its lane")
    if room < 1.0:
        out.append(f"the player's lane leaves the car only {room:.1f} m on either side")
    first_leg = (level.waypoints[1][0] - spawn[0], level.waypoints[1][2] - spawn[2])
    if abs(math.degrees(math.atan2(first_leg[0], first_leg[1]))) > 1.0:
        out.append("the route does not start straight ahead of the player's car")
    straight = _straight_room(level, spawn[2] - level.frames[0].z)
    if straight < START_STRAIGHT_METRES:
        out.append(f"the road runs straight for only {straight:.0f} m ahead of the player's car")
    return out


def _catches(level):
    """A catch volume's event lies at its stunt's kicker; `landing` and `end` are metres from there."""
    out = []
    kickers = {round(at - jump["kicker"], 3): (at, jump) for at, _, jump in _of(level, {"jump"})}
    caught = set()
    for at, _, catch in _of(level, {"catch"}):
        stunt = kickers.get(round(at, 3))
        if not stunt:
            out.append(f"a catch volume at {at:.0f} m lies under no stunt")
            continue
        caught.add(round(at, 3))
        lip, jump = stunt
        if catch["landing"] < jump["kicker"] + jump["gap"]:
            out.append(f"the catch volume of the stunt at {lip:.0f} m stops short of the gap's far side")
        if catch["end"] - catch["landing"] > CATCH_REACH_METRES:
            out.append(f"the catch volume of the stunt at {lip:.0f} m reaches "
                       f"{catch['end'] - catch['landing']:.0f} m past its landing")
    for kicker_at, (lip, _) in kickers.items():
        if kicker_at not in caught:
            out.append(f"the stunt at {lip:.0f} m has no catch volume for a car that misses its landing")
    return out
