"""The drawn levels: every mode's levels after its hand-written first ones, strung together from
sections (sections.py) by the level's difficulty, which rises from the first drawn level to the
last. A level's own seed picks its sections; a layout the checks refuse is drawn again from the
next seed, so every drawn level is one the checks pass and the same tables give the same levels.

What a mode asks for as it gets harder:
- simple stunts: more and wider jumps, flip ramps, boosters and narrower decks, tighter bends;
- GT stunts: faster and longer, with launches over big gaps and bigger jumps (no climbs: at GT
  speeds the computer driver spins out on them);
- race: long courses on roads wider than the stunts' (room to pass), narrowing a little, with more
  jumps, S-bends and boosted straights;
- parking: narrower lanes and gates, more turns, a tighter bay."""
import random
from dataclasses import dataclass

import sections
from rivals import rival_mix
from checks import LevelError
from level import LevelBuilder, LevelSpec
from pieces import Deck

ATTEMPTS = 60
# Drawings the checks pass but the autoplay cannot finish (the checks do not model everything a
# car does): a level listed here skips that many passing drawings. The playthrough test finds them.
SKIPPED_DRAWINGS = {("gt-stunt", 14): 2, ("gt-stunt", 24): 1, ("race", 27): 1}

# Where a level lies and how it looks: a name for its title and the scenery placed round it.
PLACES = (("open sea", ("buoys", "rocks")), ("the lighthouse point", ("buoys", "lighthouse")),
          ("the harbour", ("harbour", "boats")), ("the islands", ("islands", "buoys")),
          ("the oil rig", ("rig", "buoys")), ("the city shore", ("skyline", "boats")))
SKY_ORDER = ("noon", "morning", "sunset", "noon", "dusk", "mist", "morning")
PALETTE_ORDER = ("harbour", "lagoon", "coral", "citrus", "sunset", "glacier", "dusk", "neon", "volcano", "storm",
                 "regatta", "mint")


@dataclass(frozen=True)
class ModePlan:
    """How a mode's drawn levels are made; pairs are (easiest, hardest)."""
    sections: tuple  # (section, weight at the easiest, weight at the hardest)
    count: tuple  # sections per level
    width: tuple  # metres of road
    speed: tuple  # km/h
    opening: tuple  # the start deck before the first section: metres
    race: bool = False
    parking: bool = False


S = sections
PLANS = {
    "simple-stunt": ModePlan(
        ((S.jump, 3, 2), (S.flip, 1, 2), (S.bend, 2, 1), (S.chicane, 0, 1), (S.hill, 1, 0.5), (S.drop, 0.5, 1),
         (S.booster, 0.3, 1), (S.narrow, 0.5, 1.5)),
        count=(4, 7), width=(12, 10), speed=(95, 110), opening=(90, 80)),
    "gt-stunt": ModePlan(
        ((S.jump, 2, 2), (S.flip, 1, 1.5), (S.bend, 2, 1), (S.chicane, 0.5, 1), (S.launch, 0.5, 1.5),
         (S.booster, 0.5, 1), (S.narrow, 0, 1)),
        count=(5, 7), width=(12, 10), speed=(115, 130), opening=(120, 100)),
    "race": ModePlan(
        ((S.bend, 3, 2), (S.chicane, 1, 2.5), (S.jump, 1, 3), (S.hill, 1, 1), (S.booster, 0.5, 1.5)),
        count=(4, 6), width=(18, 15), speed=(115, 135), opening=(150, 140), race=True),
    "parking": ModePlan(
        ((S.corridor, 2, 1), (S.gates, 1, 2), (S.parking_turn, 1, 2), (S.parking_hump, 0.5, 0.5)),
        count=(2, 6), width=(14, 12), speed=(38, 28), opening=(30, 30), parking=True),
}


FIRST_DIFFICULTY = 0.3  # the first drawn level follows hand-written ones that already ask something


def draw_levels(mode, first_number, count):
    """`count` drawn LevelSpecs of `mode`, numbered from `first_number`, easiest first."""
    step = (1 - FIRST_DIFFICULTY) / max(1, count - 1)
    return [draw_level(mode, first_number + k, FIRST_DIFFICULTY + step * k) for k in range(count)]


def draw_level(mode, number, difficulty):
    problems, skip = [], SKIPPED_DRAWINGS.get((mode, number), 0)
    for attempt in range(ATTEMPTS):
        seed = number * 101 + attempt
        spec = _compose(PLANS[mode], number, difficulty, random.Random(f"{mode}/{number}/{attempt}"), seed)
        try:
            LevelBuilder(mode, number, spec, 1).build()
        except LevelError as problem:
            problems.append(str(problem))
            continue
        if not skip:
            return spec
        skip -= 1
    raise LevelError(f"no drawing of {mode} level {number} passes the checks; the last: {problems[-1]}")


def _compose(plan, number, d, rng, seed):
    speed = round(sections.lerp(*plan.speed, d))
    width = round(sections.lerp(*plan.width, d))
    count = round(sections.lerp(*plan.count, d))
    pieces = [Deck(round(sections.lerp(*plan.opening, d)), coins=[20] if not plan.parking else [5])]
    asks, heading, previous = [], 0.0, None
    for _ in range(count):
        choices = [(section, sections.lerp(easy, hard, d)) for section, easy, hard in plan.sections
                   if section is not previous]
        section = rng.choices([c for c, _ in choices], weights=[w for _, w in choices])[0]
        laid, ask, turn = section(rng, d, speed, heading)
        pieces += laid
        asks.append(ask)
        heading += turn
        previous = section
    if plan.parking:
        laid, ask = sections.bay(rng, d)
        pieces += laid
        asks.append(ask)
    else:
        pieces += sections.finish(rng, d, speed, race=plan.race)
    place, scenery = PLACES[number % len(PLACES)]
    palette = PALETTE_ORDER[(number * 5) % len(PALETTE_ORDER)]
    return LevelSpec(f"Level {number} by {place}: {_listed(asks)}", palette, width, speed, pieces,
                     scenery=scenery, seed=seed, sky=SKY_ORDER[number % len(SKY_ORDER)],
                     rivals=_rivals(d) if plan.race else ())


def _rivals(d):
    """Four computer cars, five from halfway; the slowest and the sharpest both get sharper."""
    count = 4 if d < 0.6 else 5
    return rival_mix(count, round(sections.lerp(0.3, 0.6, d), 2), round(sections.lerp(0.8, 1.0, d), 2))


def _listed(asks):
    """'a bend, a flip ramp and a 12 m jump': each different ask once, in order, with its count."""
    counts = {}
    for ask in asks:
        counts[ask] = counts.get(ask, 0) + 1
    words = [ask if n == 1 else f"{n} x {ask}" for ask, n in counts.items()]
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " and " + words[-1]
