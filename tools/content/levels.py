"""The level tables: one line per piece, one LevelSpec per level, one list per game mode (the
level number is the place in the list), easiest first. Pieces: see pieces.py.

A steered stretch (`assist`) leaves the car at full throttle for the rest of the level, so it
lies on a level's last straight behind a speed limit, with the end platform long enough to stop."""
from level import LevelSpec
from level_plans import draw_levels
from pieces import Bay, Corridor, Curve, Deck, End, Gates, Jump, Ramp
from rivals import rival_mix
from sections import TURN_EXIT_METRES, steered_finish

# The coins a completed level credits: (the first level's, how many more each level after it).
REWARDS = {"simple-stunt": (100, 25), "gt-stunt": (150, 30), "race": (150, 30), "parking": (100, 20)}

CONTAINERS = {"simple-stunt": "levels/simple-stunt.json", "gt-stunt": "levels/gt-stunt.json",
              "race": "levels/race.json", "parking": "levels/parking.json"}


# Each mode has this many levels: the hand-written ones first, then the drawn ones (level_plans.py).
LEVELS_PER_MODE = 30

SIMPLE_STUNT = [
    LevelSpec("First splash: one small jump and a bend", "harbour", 12, 90, [
        Deck(90, coins=[30]), Jump(6, height=1.2), Deck(70, save=[10], check=[12]), Curve(45, 90), Deck(60),
        Ramp(30, 3), Deck(40), Ramp(30, -3), Deck(40), End()]),
    LevelSpec("Harbour hop: two jumps and a left turn", "lagoon", 12, 90, [
        Deck(140, coins=[20]), Jump(8, height=1.4), Deck(80, save=[10], check=[12], coins=[40]), Curve(50, -75),
        Deck(60), Jump(8, height=1.4), Deck(70), End()], scenery=("buoys", "lighthouse"), seed=2),
    LevelSpec("Coral steps: a climb and a drop", "coral", 12, 90, [
        Deck(70, coins=[15]), Ramp(35, 4), Deck(50, save=[10], check=[12]), Jump(10, height=1.5, drop=4, flip=True),
        Deck(80, coins=[30]), Curve(55, 90), Deck(60), End()], scenery=("rocks",), seed=3),
    LevelSpec("Citrus boost: a booster before the long flight", "citrus", 12, 90, [
        Deck(100, speed=80, coins=[20], boost=[85]), Jump(7, height=1.6, speed=70, flip=True),
        Deck(190, save=[30], check=[32]), Curve(60, -90), Deck(60), End(finale=True)], scenery=("buoys", "rocks"), seed=4),
    LevelSpec("Sunset S-bends with the assist home", "sunset", 11, 95, [
        Deck(80, coins=[20]), Curve(45, 80), Deck(40, direction=True), Curve(45, -80), Deck(100, save=[10]),
        Jump(10, height=1.5, flip=True), Deck(70, check=[20]), *steered_finish()], scenery=("buoys", "lighthouse"), seed=5),
    LevelSpec("Glacier gaps: three jumps in a row", "glacier", 11, 100, [
        Deck(100), Jump(10, height=1.6), Deck(100, save=[10]), Ramp(30, 3), Jump(12, height=1.6, flip=True),
        Deck(100, save=[10], coins=[25]), Jump(12, height=1.8, drop=3), Deck(80, check=[10]), Curve(60, 90), Deck(50),
        End()], seed=6),
    LevelSpec("Dusk leap: over the widest gap", "dusk", 11, 100, [
        Deck(100, coins=[30]), Jump(15, height=2.0, kicker=12, flip=True), Deck(100, save=[30], check=[32]),
        Curve(55, -90), Deck(50, direction=True), Ramp(30, 4), Deck(40), Ramp(30, -4), Deck(60), End(finale=True)],
        scenery=("rocks", "lighthouse"), seed=7),
    LevelSpec("Neon corkscrew: a loop of bends over the sea", "neon", 10, 100, [
        Deck(70), Curve(40, 90), Deck(40, coins=[10]), Curve(40, 90), Deck(90, save=[10]), Jump(10, height=1.6, flip=True),
        Deck(60, check=[10]), Curve(45, -120), Deck(60, direction=True), *steered_finish(limit=85)],
        scenery=("buoys",), seed=8),
    LevelSpec("Volcano drop: boosted down the steps", "volcano", 10, 105, [
        Deck(100, coins=[20]), Ramp(40, 5), Deck(40, save=[10]), Jump(12, height=1.6, drop=5),
        Deck(110, speed=70, boost=[20], check=[12]), Jump(7, height=1.6, speed=70, flip=True), Deck(200, save=[40]),
        Curve(50, 90), Deck(60), End(finale=True)], scenery=("rocks",), seed=9),
    LevelSpec("Storm gauntlet: everything at once", "storm", 10, 105, [
        Deck(100, coins=[30]), Jump(12, height=1.7), Deck(70, save=[10], check=[12]), Curve(45, -90),
        Deck(50, direction=True), Jump(15, height=2.0, kicker=12, flip=True), Deck(100, save=[30], coins=[40]),
        Curve(50, 100), Deck(60), Jump(12, height=1.6), Deck(70), *steered_finish(limit=85)],
        scenery=("buoys", "rocks", "lighthouse"), seed=10),
]

GT_STUNT = [
    LevelSpec("GT one: a fast jump and a bend", "storm", 12, 100, [
        Deck(150), Jump(14, height=2.0, kicker=12), Deck(100, save=[10], check=[12]), Curve(50, -90), Deck(110),
        End()]),
    LevelSpec("GT two: long sweepers", "regatta", 13, 115, [
        Deck(150, coins=[40]), Curve(90, 60), Deck(100, save=[20]),
        Curve(90, -60), Deck(100, check=[20]), End()], scenery=("buoys", "lighthouse"), seed=12),
    LevelSpec("GT three: the drop-off", "glacier", 13, 110, [
        Deck(100, coins=[30]), Ramp(40, 5), Deck(30), Jump(14, height=2.0, kicker=12, drop=4, flip=True),
        Deck(110, save=[20], check=[22]),
        Curve(70, 90), Deck(80), End(finale=True)], scenery=("rocks",), seed=13),
    LevelSpec("GT four: booster straight", "citrus", 12, 110, [
        Deck(110, speed=70, boost=[90], down_force=[(5, 120)]), Jump(7, height=1.6, speed=70, flip=True),
        Deck(200, save=[40], check=[42]), Curve(70, -90), Deck(70), End(finale=True)], scenery=("buoys",), seed=14),
    LevelSpec("GT five: climb, fly, land low", "volcano", 12, 115, [
        Deck(100, coins=[20]), Ramp(40, 6), Deck(50, save=[10]), Jump(16, height=2.0, kicker=12, drop=6, flip=True),
        Deck(110, check=[20]), Curve(65, 90), Deck(60, direction=True), *steered_finish(limit=85)],
        scenery=("rocks", "lighthouse"), seed=15),
    LevelSpec("GT six: the launch pad", "neon", 12, 115, [
        Deck(120, coins=[40]), Jump(22, height=2.2, kicker=12, launch=True), Deck(110, save=[30], check=[32]),
        Curve(60, -90), Deck(80), Jump(14, height=2.0, kicker=12, flip=True), Deck(90), End()], seed=16),
    LevelSpec("GT seven: chicane and gap", "sunset", 11, 115, [
        Deck(120), Curve(60, 60), Curve(60, -60), Deck(130, save=[10], direction=True),
        Jump(16, height=2.0, kicker=12, flip=True), Deck(100, check=[20], coins=[40]), Curve(60, 90), Deck(70),
        End(finale=True)],
        scenery=("buoys", "rocks"), seed=17),
    LevelSpec("GT eight: double boost", "coral", 11, 115, [
        Deck(110, speed=70, boost=[95]), Jump(7, height=1.6, speed=70, flip=True), Deck(200, save=[40], check=[42]),
        Curve(60, -90), Deck(110, speed=70, boost=[95], down_force=[(5, 140)]), Jump(7, height=1.6, speed=70),
        Deck(200, save=[40]), End()], scenery=("lighthouse",), seed=18),
    LevelSpec("GT nine: the high line", "dusk", 10, 120, [
        Deck(110), Ramp(40, 8), Deck(60, save=[10], coins=[20]), Curve(55, 90), Deck(60, check=[10]),
        Jump(24, height=2.2, kicker=12, drop=8, launch=True), Deck(110, save=[30]), Curve(60, -90),
        Deck(60, direction=True), *steered_finish(limit=90)], scenery=("rocks",), seed=19),
    LevelSpec("GT ten: the grand tour", "harbour", 10, 120, [
        Deck(120, coins=[30]), Jump(16, height=2.0, kicker=12, flip=True), Deck(80, save=[10], check=[12]),
        Curve(55, -90),
        Deck(110, speed=70, boost=[95]), Jump(7, height=1.6, speed=70), Deck(200, save=[40]),
        Curve(55, 90),
        Deck(60), Jump(24, height=2.2, kicker=12, launch=True), Deck(100, save=[30], direction=True),
        *steered_finish(limit=90)], scenery=("buoys", "rocks", "lighthouse"), seed=20),
]

RACE = [
    LevelSpec("Race one", "regatta", 16, 110, [
        Deck(150), Curve(60, 90), Deck(100), Curve(50, -120), Deck(120), End(60)], rivals=rival_mix(3, 0.1, 0.3)),
    LevelSpec("Race two: harbour loop", "harbour", 16, 115, [
        Deck(160, coins=[40]), Curve(70, -90), Deck(120, check=[20]), Curve(70, -90), Deck(120), End(60)],
        scenery=("buoys", "lighthouse"), seed=22, rivals=rival_mix(3, 0.15, 0.4)),
    LevelSpec("Race three: the jump straight", "lagoon", 15, 115, [
        Deck(140), Jump(12, height=1.8, kicker=12), Deck(100, save=[20], check=[22]), Curve(60, 90),
        Deck(120, coins=[40]), End(60)], scenery=("rocks",), seed=23, rivals=rival_mix(3, 0.2, 0.5)),
    LevelSpec("Race four: slalom", "mint", 15, 115, [
        Deck(120), Curve(55, 70), Deck(50), Curve(55, -70), Deck(50, check=[10]), Curve(55, 70), Deck(120),
        End(60)], scenery=("buoys",), seed=24, rivals=rival_mix(4, 0.2, 0.6)),
    LevelSpec("Race five: boost and bend", "citrus", 15, 120, [
        Deck(130, speed=80, boost=[20]), Deck(120, check=[20]), Curve(65, -90), Deck(100, coins=[30]),
        Jump(12, height=1.8, kicker=12), Deck(100, save=[20]), End(60)], scenery=("buoys", "rocks"), seed=25, rivals=rival_mix(4, 0.25, 0.65)),
    LevelSpec("Race six: over the hill", "coral", 14, 120, [
        Deck(120), Ramp(40, 5), Deck(60, save=[10]), Ramp(40, -5), Deck(80, check=[20]), Curve(60, 90),
        Deck(80, direction=True), *steered_finish(limit=90)], scenery=("lighthouse",), seed=26, rivals=rival_mix(4, 0.3, 0.7)),
    LevelSpec("Race seven: hairpin", "sunset", 14, 120, [
        Deck(150, coins=[40]), Curve(40, 180), Deck(120, check=[20]), Jump(14, height=1.8, kicker=12),
        Deck(100, save=[20]), End(60)], scenery=("buoys", "rocks"), seed=27, rivals=rival_mix(4, 0.3, 0.75)),
    LevelSpec("Race eight: launch and sweep", "neon", 14, 125, [
        Deck(130), Jump(20, height=2.0, kicker=12, launch=True), Deck(110, save=[30], check=[32]),
        Curve(70, -90), Deck(90, down_force=[(5, 130)]), Curve(70, 90), Deck(100), End(60)], seed=28, rivals=rival_mix(5, 0.35, 0.85)),
    LevelSpec("Race nine: the long way round", "volcano", 13, 125, [
        Deck(140, coins=[30]), Curve(60, 90), Deck(80, check=[20]), Curve(60, 90), Deck(60, direction=True),
        Jump(14, height=1.8, kicker=12), Deck(90, save=[20]), Curve(60, -90), Deck(80), *steered_finish(limit=90)],
        scenery=("rocks", "lighthouse"), seed=29, rivals=rival_mix(5, 0.4, 0.9)),
    LevelSpec("Race ten: the final", "storm", 13, 130, [
        Deck(140, coins=[40]), Jump(14, height=2.0, kicker=12), Deck(90, save=[20], check=[22]), Curve(55, -90),
        Deck(120, speed=80, boost=[20]), Deck(120), Curve(60, 90), Deck(60, direction=True),
        Jump(20, height=2.0, kicker=12, launch=True), Deck(100, save=[30]), *steered_finish(limit=90)],
        scenery=("buoys", "rocks", "lighthouse"), seed=30, rivals=rival_mix(5, 0.45, 1.0)),
]

PARKING = [
    LevelSpec("Park one", "mint", 14, 40, [
        Deck(40), Corridor(60, 7), Gates(75, [-1.2, 1.2, -1.2], 6.6), Corridor(30, 7), Bay()]),
    LevelSpec("Park two: a longer lane", "harbour", 14, 40, [
        Deck(30, coins=[5]), Corridor(60, 6.6), Curve(30, 90, rails="both"), Deck(TURN_EXIT_METRES), Corridor(70, 6.6), Bay(opening=5.6)],
        seed=32),
    LevelSpec("Park three: round the corner", "lagoon", 14, 38, [
        Deck(30), Corridor(60, 6.4), Curve(30, 90, rails="both"), Deck(TURN_EXIT_METRES), Corridor(50, 6.4), Bay()],
        scenery=("buoys", "lighthouse"), seed=33),
    LevelSpec("Park four: the gates", "coral", 14, 35, [
        Deck(30, coins=[5]), Corridor(50, 6.2), Gates(70, [-2, 2, -2], 6.0), Corridor(40, 6.2), Bay(opening=5.4)],
        scenery=("rocks",), seed=34),
    LevelSpec("Park five: left, then in", "sunset", 14, 35, [
        Deck(30), Corridor(40, 6.0), Curve(30, -90, rails="both"), Deck(TURN_EXIT_METRES), Gates(50, [1.5, -1.5], 5.8), Corridor(30, 6.0),
        Bay(opening=5.4)],
        seed=35),
    LevelSpec("Park six: the narrow lane", "citrus", 13, 35, [
        Deck(30, check=[10]), Corridor(90, 5.6), Curve(35, 60, rails="both"), Deck(TURN_EXIT_METRES), Corridor(40, 5.6),
        Bay(opening=5.2)], scenery=("buoys", "rocks"), seed=36),
    LevelSpec("Park seven: zigzag", "glacier", 13, 32, [
        Deck(30, coins=[5]), Gates(80, [-1.5, 1.5, -1.5, 1.5], 5.8), Curve(30, 90, rails="both"),
        Deck(TURN_EXIT_METRES), Corridor(30, 5.6), Bay(opening=5.2)], scenery=("lighthouse",), seed=37),
    LevelSpec("Park eight: over the hump", "dusk", 13, 32, [
        Deck(30), Corridor(40, 5.4), Ramp(25, 2), Deck(20), Ramp(25, -2), Gates(50, [2, -2], 5.4),
        Bay(opening=5.0)], scenery=("rocks",), seed=38),
    LevelSpec("Park nine: the long way in", "neon", 12, 30, [
        Deck(30, coins=[5]), Corridor(50, 5.2), Curve(30, -90, rails="both"), Deck(TURN_EXIT_METRES), Gates(70, [-1.5, 1.5, -1.5], 5.6),
        Curve(30, 90, rails="both"), Deck(TURN_EXIT_METRES), Corridor(30, 5.2), Bay(opening=5.0)], scenery=("buoys",), seed=39),
    LevelSpec("Park ten: the tightest bay", "volcano", 12, 28, [
        Deck(30, check=[10]), Gates(80, [-1.5, 1.5, -1.5, 1.5], 5.4), Curve(30, 90, rails="both"),
        Deck(TURN_EXIT_METRES), Corridor(50, 5.6), Curve(30, -90, rails="both"), Deck(TURN_EXIT_METRES), Corridor(30, 5.6), Bay(opening=5.0)],
        scenery=("buoys", "rocks", "lighthouse"), seed=40),
]

MODES = {"simple-stunt": SIMPLE_STUNT, "gt-stunt": GT_STUNT, "race": RACE, "parking": PARKING}
for _mode, _table in MODES.items():
    _table += draw_levels(_mode, len(_table) + 1, LEVELS_PER_MODE - len(_table))
