"""Times of day: the sky, fog and sun a level sets when it starts (the game's LevelSky). Colours are
linear RGBA; the sun is the light's object turned down by `sunPitchDegrees` and round by
`sunYawDegrees` (0 = the light travels along +Z)."""

NOON = {"skyTopColor": [0.16, 0.4, 0.78, 1], "skyHorizonColor": [0.72, 0.84, 0.95, 1],
        "sunDiscColor": [1, 0.95, 0.8, 1], "fogColor": [0.72, 0.84, 0.95, 1], "fogStartMetres": 250,
        "fogEndMetres": 1400, "sunlightColor": [1, 0.96, 0.88, 1], "sunlightIntensity": 1,
        "ambientColor": [0.36, 0.4, 0.48, 1], "sunPitchDegrees": 42, "sunYawDegrees": -35}

SKIES = {
    "noon": NOON,
    "morning": {**NOON, "skyTopColor": [0.3, 0.52, 0.85, 1], "skyHorizonColor": [0.93, 0.86, 0.75, 1],
                "sunDiscColor": [1, 0.9, 0.7, 1], "fogColor": [0.88, 0.86, 0.8, 1], "fogStartMetres": 200,
                "fogEndMetres": 1200, "sunlightColor": [1, 0.88, 0.72, 1], "sunlightIntensity": 0.95,
                "ambientColor": [0.38, 0.38, 0.44, 1], "sunPitchDegrees": 20, "sunYawDegrees": 60},
    "sunset": {**NOON, "skyTopColor": [0.25, 0.3, 0.6, 1], "skyHorizonColor": [1, 0.62, 0.35, 1],
               "sunDiscColor": [1, 0.6, 0.3, 1], "fogColor": [0.95, 0.66, 0.45, 1], "fogStartMetres": 180,
               "fogEndMetres": 1100, "sunlightColor": [1, 0.66, 0.42, 1], "sunlightIntensity": 0.85,
               "ambientColor": [0.4, 0.32, 0.38, 1], "sunPitchDegrees": 10, "sunYawDegrees": -120},
    "dusk": {**NOON, "skyTopColor": [0.08, 0.1, 0.28, 1], "skyHorizonColor": [0.55, 0.38, 0.52, 1],
             "sunDiscColor": [1, 0.55, 0.4, 1], "fogColor": [0.4, 0.32, 0.45, 1], "fogStartMetres": 150,
             "fogEndMetres": 950, "sunlightColor": [0.85, 0.6, 0.6, 1], "sunlightIntensity": 0.6,
             "ambientColor": [0.25, 0.24, 0.36, 1], "sunPitchDegrees": 6, "sunYawDegrees": 150},
    # A sea mist: the sun's disc is the colour of the haze, the road fades out ahead.
    "mist": {**NOON, "skyTopColor": [0.52, 0.58, 0.64, 1], "skyHorizonColor": [0.74, 0.78, 0.81, 1],
             "sunDiscColor": [0.74, 0.78, 0.81, 1], "fogColor": [0.74, 0.78, 0.81, 1], "fogStartMetres": 90,
             "fogEndMetres": 700, "sunlightColor": [0.85, 0.88, 0.9, 1], "sunlightIntensity": 0.75,
             "ambientColor": [0.48, 0.5, 0.54, 1], "sunPitchDegrees": 55, "sunYawDegrees": 10},
}

# The hand-written levels take the time of day their palette suggests.
PALETTE_SKIES = {"sunset": "sunset", "dusk": "dusk", "storm": "mist", "glacier": "morning", "volcano": "dusk"}


def sky_of(spec):
    return spec.sky or PALETTE_SKIES.get(spec.palette, "noon")
