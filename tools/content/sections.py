"""Sections: short stretches of pieces that the drawn levels (level_plans.py) are strung together
from. Each starts and ends on straight road, says what it asks of the driver, and is sized by a
difficulty from 0 (gentle) to 1 (hardest); `rng` picks the little that varies between levels.

A section that turns gets the level's heading so far and keeps it within HEADING_LIMIT of the
start deck's: a course that never turns back on itself cannot run into its own road."""
import checks
from pieces import CURVE_LATERAL_MPS2
from pieces import Bay, Corridor, Curve, Deck, End, Gates, Jump, Ramp

HEADING_LIMIT = 90.0
BRAKING_MPS2, BRAKING_MARGIN_METRES, BRAKING_TAIL_METRES = 3.5, 20.0, 40.0
CLIMB_KMH = 110
TURN_EXIT_METRES = 15  # parking: straight road between a turn and the lane of cones after it
RAILED_LANDING_KMH = 115  # the route slows to this over a climb and what follows it: faster, a car takes off at the top


def lerp(low, high, difficulty):
    return low + (high - low) * difficulty


def steered_finish(length=90, speed=70, limit=80):
    """The last straight under the steering assist, and the end platform it stops on."""
    return [Deck(length, speed=speed, limits=[(2, limit)], assist=(8, length - 30), check=[4]),
            End(80, speed=60)]


def widest_gap(speed_kmh, height, kicker, drop=0.0, wanted=30.0):
    """The widest gap up to `wanted` (whole metres) that the checks let a route of `speed_kmh` clear."""
    gap = int(wanted)
    while gap > 4:
        jump = {"gap": gap, "height": height, "kicker": kicker, "drop": drop}
        if speed_kmh * checks.ROUTE_SPEED_REACHED >= checks.clearing_speed_kmh(jump) * checks.REQUIRED_SPEED_MARGIN:
            break
        gap -= 1
    return gap


def turn_angle(rng, heading, low, high):
    """A bend's signed angle between `low` and `high` degrees that keeps the heading in bounds."""
    angle = round(rng.uniform(low, high) / 5) * 5
    sign = rng.choice((-1, 1))
    if abs(heading + sign * angle) > HEADING_LIMIT:
        sign = -sign
    if abs(heading + sign * angle) > HEADING_LIMIT:
        angle = HEADING_LIMIT - abs(heading)
    return sign * angle


# --- stunt and race sections: each returns (pieces, what it asks, heading change) -----------------

def landing_deck(speed, length, save):
    """The road a stunt lands on, with a save point and a checkpoint; at GT speeds a car comes down
    bouncing and may slew, so barriers keep it on the deck."""
    return Deck(length, save=[save], check=[save + 2], rails=speed > RAILED_LANDING_KMH)


def jump(rng, d, speed, heading, landing=110):
    height = round(lerp(1.4, 2.1, d), 1)
    kicker = 12 if d > 0.4 else 10
    gap = widest_gap(speed, height, kicker, wanted=lerp(8, 18, d) + rng.uniform(-1, 1))
    return [Jump(gap, height=height, kicker=kicker), landing_deck(speed, landing, 10)], f"a jump over {gap} m", 0


def flip(rng, d, speed, heading):
    height = round(lerp(1.5, 2.0, d), 1)
    gap = round(lerp(10, 16, d) + rng.uniform(-1, 1))
    return [Jump(gap, height=height, kicker=12, flip=True), landing_deck(speed, 120, 30)], "a flip ramp", 0


def climb(rise, speed):
    """A ramp up `rise` metres, no steeper than the shipped ones, after a straight on which the
    route has slowed to CLIMB_KMH: a car that meets it faster or still bouncing spins out on it."""
    speed = min(speed, CLIMB_KMH)
    return [Deck(50, speed=speed), Ramp(max(35, 7 * rise), rise, speed=speed)]


def drop(rng, d, speed, heading):
    rise = round(lerp(3, 7, d))
    speed = min(speed, CLIMB_KMH)
    gap = widest_gap(speed, 1.6, 12, drop=rise, wanted=lerp(10, 16, d))
    return ([*climb(rise, speed), Deck(60, speed=speed), Jump(gap, height=1.6, kicker=12, drop=rise, speed=speed),
             landing_deck(speed, 110, 20)], f"a climb and a drop over {gap} m", 0)


def hill(rng, d, speed, heading):
    rise = round(lerp(3, 6, d))
    speed = min(speed, CLIMB_KMH)
    return [*climb(rise, speed), Deck(40, speed=speed), Ramp(35, -rise, speed=speed), Deck(50)], "a hump", 0


def braking_deck(speed, radius):
    """The straight before a bend, long enough to brake from the route's speed (a car may land
    from a jump only BRAKING_TAIL_METRES before the section starts) to the bend's."""
    fastest, corner = speed / 3.6, (CURVE_LATERAL_MPS2 * radius) ** 0.5
    metres = (fastest * fastest - corner * corner) / (2 * BRAKING_MPS2) + BRAKING_MARGIN_METRES - BRAKING_TAIL_METRES
    return [Deck(round(metres / 10) * 10)] if metres > 10 else []


def bend_radius(d, speed):
    """Tighter with difficulty, wider on faster routes."""
    return round(lerp(60, 40, d) * max(1.0, speed / 100) / 5) * 5


def bend(rng, d, speed, heading):
    radius = bend_radius(d, speed)
    angle = turn_angle(rng, heading, 60, 110)
    return [*braking_deck(speed, radius), Curve(radius, angle), Deck(80)], "a bend", angle


def chicane(rng, d, speed, heading):
    radius = bend_radius(d, speed)
    angle = round(lerp(45, 75, d) / 5) * 5
    sign = -1 if heading > 0 else 1
    return ([*braking_deck(speed, radius), Curve(radius, sign * angle), Curve(radius, -sign * angle),
             Deck(90, direction=True)], "an S-bend", 0)


def booster(rng, d, speed, heading):
    return ([Deck(110, speed=70, boost=[95]), Jump(7, height=1.6, speed=70, flip=True),
             landing_deck(speed, 200, 40)], "a booster and a long flight", 0)


def narrow(rng, d, speed, heading):
    width = round(lerp(8.5, 6.5, d), 1)
    return [Deck(round(lerp(60, 120, d)), width=width, coins=[20]), Deck(30)], f"a {width:g} m wide deck", 0


def launch(rng, d, speed, heading):
    gap = round(lerp(18, 26, d))
    return ([Jump(gap, height=2.2, kicker=12, launch=True), landing_deck(speed, 120, 30)],
            f"a launch over {gap} m", 0)


def high_line(rng, d, speed, heading):
    rise = round(lerp(5, 9, d))
    gap = round(lerp(18, 26, d))
    speed = min(speed, CLIMB_KMH)
    return ([*climb(rise, speed), Deck(70, speed=speed, save=[10]),
             Jump(gap, height=2.2, kicker=12, drop=rise, speed=speed, launch=True),
             landing_deck(speed, 120, 30)], f"a high launch over {gap} m", 0)


def finish(rng, d, speed, race=False):
    """The end: a plain platform, a finish launch or the steered last straight."""
    if race:
        return [Deck(60), End(60)]
    choice = rng.choice(("plain", "finale", "steered"))
    if choice == "steered":
        return steered_finish(limit=85 if speed > 100 else 80)
    return [Deck(60), End(finale=choice == "finale")]


# --- parking sections --------------------------------------------------------------------------

def corridor(rng, d, speed, heading):
    opening = round(lerp(6.6, 5.2, d), 1)
    return [Corridor(round(rng.uniform(35, 60)), opening)], f"a {opening:g} m lane", 0


def gates(rng, d, speed, heading):
    count = 2 + round(2 * d)
    offset = round(lerp(1.2, 2.0, d), 1)
    first = rng.choice((-1, 1))
    offsets = [first * offset * (-1) ** k for k in range(count)]
    opening = round(lerp(6.2, 5.4, d), 1)
    return [Gates(25 * count, offsets, opening)], f"{count} gates {opening:g} m wide", 0


def parking_turn(rng, d, speed, heading):
    angle = turn_angle(rng, heading, 60, 90)
    opening = round(lerp(6.4, 5.4, d), 1)
    # A car comes out of the bend a metre or two wide; the straight lets it settle on its line
    # before the lane's first cones, which stood right at the bend's end.
    return [Curve(30, angle, rails="both"), Deck(TURN_EXIT_METRES), Corridor(30, opening)], "a turn", angle


def parking_hump(rng, d, speed, heading):
    return [Ramp(25, 2), Deck(20), Ramp(25, -2)], "a hump", 0


def bay(rng, d):
    opening = round(lerp(5.6, 5.0, d), 1)
    return [Bay(opening=opening)], f"a {opening:g} m bay"
