"""Materials: the colour schemes of the levels (one per palette and surface) and the shared
materials of pickups, obstacles and cars. Paths are under assets/."""

# Every level names one palette; the palette gives each kind of surface its colour.
SURFACES = ("road", "kerb", "rail", "pillar", "ramp", "platform", "accent")

PALETTES = {
    #            road       kerb       rail       pillar     ramp       platform   accent
    "harbour": ("#4A4E57", "#E8E4DA", "#D7263D", "#D8D2C4", "#F2B233", "#2E86AB", "#D7263D"),
    "sunset":  ("#54435A", "#FFD166", "#EF476F", "#E9D8C8", "#FF8C42", "#7B2D8E", "#FFD166"),
    "lagoon":  ("#3D5A5B", "#F1FAEE", "#1D9A8A", "#C9E4DE", "#F4A259", "#1B6F8A", "#F4A259"),
    "coral":   ("#5C4B51", "#FFE5D9", "#FF6F59", "#F6E7D8", "#43AA8B", "#254441", "#FF6F59"),
    "storm":   ("#3A3F47", "#C5CBD3", "#F5B700", "#9AA3AD", "#F5B700", "#22333B", "#00A6ED"),
    "citrus":  ("#4B5043", "#FFFFFF", "#9BC53D", "#E6E1C5", "#FDE74C", "#5B8C2A", "#E55934"),
    "neon":    ("#2B2D42", "#EDF2F4", "#FF00A8", "#8D99AE", "#00F5D4", "#3A0CA3", "#00F5D4"),
    "glacier": ("#5B6C7D", "#FFFFFF", "#4EA8DE", "#DDE7EE", "#80FFDB", "#355070", "#4EA8DE"),
    "volcano": ("#3B3030", "#F2E8CF", "#BC4749", "#A68A64", "#F77F00", "#6A040F", "#F77F00"),
    "regatta": ("#46505A", "#FFFFFF", "#003F88", "#F0EDE5", "#FDC500", "#00509D", "#FDC500"),
    "mint":    ("#44514C", "#F7FFF7", "#2EC4B6", "#CBF3F0", "#FF9F1C", "#1A7F75", "#FF9F1C"),
    "dusk":    ("#3E3B4F", "#F4D35E", "#EE964B", "#D9CAB3", "#F95738", "#0D3B66", "#F4D35E"),
}


def track_material(palette, surface):
    return f"materials/track/{palette}-{surface}.json"


# Shared by every level.
CONE = "materials/track/cone.json"
BARRIER = "materials/track/barrier.json"
BAY_LINE = "materials/track/bay-line.json"
NITRO_BOTTLE = "materials/track/nitro-bottle.json"
NITRO_CAP = "materials/track/nitro-cap.json"
BUOY_RED = "materials/track/buoy-red.json"
BUOY_GREEN = "materials/track/buoy-green.json"
ROCK = "materials/track/rock.json"
LIGHTHOUSE_WHITE = "materials/track/lighthouse-white.json"
LIGHTHOUSE_LAMP = "materials/track/lighthouse-lamp.json"
COIN = "materials/track/coin.json"
# The places round the courses (scenery.py).
SAND = "materials/scenery/sand.json"
GRASS = "materials/scenery/grass.json"
BARK = "materials/scenery/bark.json"
QUAY = "materials/scenery/quay.json"
CRANE = "materials/scenery/crane.json"
CONTAINER_RED = "materials/scenery/container-red.json"
CONTAINER_BLUE = "materials/scenery/container-blue.json"
CONTAINER_GREEN = "materials/scenery/container-green.json"
CONTAINER_ORANGE = "materials/scenery/container-orange.json"
HULL_WHITE = "materials/scenery/hull-white.json"
HULL_BLUE = "materials/scenery/hull-blue.json"
RIG_STEEL = "materials/scenery/rig-steel.json"
RIG_DECK = "materials/scenery/rig-deck.json"
TOWER_GLASS = "materials/scenery/tower-glass.json"
TOWER_STONE = "materials/scenery/tower-stone.json"
TOWER_DARK = "materials/scenery/tower-dark.json"
SPEED_SIGN = "materials/track/speed-sign.json"
WAY_MARK = "materials/track/way-mark.json"  # the chevrons that show the way
WAY_BOARD = "materials/track/way-board.json"  # the boards the bend chevrons stand on

# Shared by every car; each car adds its own paint.
GLASS = "materials/cars/glass.json"
TRIM = "materials/cars/trim.json"
TYRE = "materials/cars/tyre.json"
RIM = "materials/cars/rim.json"
HEADLIGHT = "materials/cars/headlight.json"
TAILLIGHT = "materials/cars/taillight.json"


def car_paint(car, part):
    return f"materials/cars/{car}-{part}.json"


def documents(cars):
    """{path: document} of every material; `cars` maps a car's name to its (paint, accent) colours."""
    out = {}
    for palette, colours in PALETTES.items():
        for surface, colour in zip(SURFACES, colours):
            out[track_material(palette, surface)] = {"color": colour}
    out.update({
        CONE: {"color": "#FF6B1A"},
        BARRIER: {"color": "#E63946"},
        BAY_LINE: {"color": "#F8F8F2", "unlit": True},
        NITRO_BOTTLE: {"color": "#1E6FFF"},
        NITRO_CAP: {"color": "#D9DDE3"},
        BUOY_RED: {"color": "#D62828"},
        BUOY_GREEN: {"color": "#2A9D4B"},
        ROCK: {"color": "#6B645C"},
        LIGHTHOUSE_WHITE: {"color": "#F2F0EA"},
        LIGHTHOUSE_LAMP: {"color": "#FFE08A", "unlit": True},
        COIN: {"color": "#FFC93C"},
        SAND: {"color": "#E9D8A6"},
        GRASS: {"color": "#4F9D4A"},
        BARK: {"color": "#7A5C3E"},
        QUAY: {"color": "#8C8C88"},
        CRANE: {"color": "#F2B705"},
        CONTAINER_RED: {"color": "#B7302B"},
        CONTAINER_BLUE: {"color": "#24598F"},
        CONTAINER_GREEN: {"color": "#2E7D4F"},
        CONTAINER_ORANGE: {"color": "#E0782E"},
        HULL_WHITE: {"color": "#F4F4F0"},
        HULL_BLUE: {"color": "#1F4E79"},
        RIG_STEEL: {"color": "#6E7479"},
        RIG_DECK: {"color": "#A63D2F"},
        TOWER_GLASS: {"color": "#7FA7C9"},
        TOWER_STONE: {"color": "#B9B2A6"},
        TOWER_DARK: {"color": "#4A5361"},
        SPEED_SIGN: {"color": "#E63946"},
        WAY_MARK: {"color": "#FFD23F", "unlit": True},
        WAY_BOARD: {"color": "#1B1F24"},
        GLASS: {"color": "#1F2A36"},
        TRIM: {"color": "#1A1A1C"},
        TYRE: {"color": "#202022"},
        RIM: {"color": "#C8CCD2"},
        HEADLIGHT: {"color": "#FFF6D5", "unlit": True},
        TAILLIGHT: {"color": "#E0162B", "unlit": True},
    })
    for car, (paint, accent) in cars.items():
        out[car_paint(car, "paint")] = {"color": paint}
        out[car_paint(car, "accent")] = {"color": accent}
    return out
