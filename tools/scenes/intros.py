"""The four intros of the gameplay scene, one template per mode, made of the intro behaviours and
simple box props over the start deck (its top at y = 10 over x -12..12, z -10..25):

- simple stunts: a camera sweep over the deck along three paths (CutScene2) with a skip button;
- GT stunts: a cargo plane flies in, opens its door and lets two cars out onto the deck (CutScene3);
- race: a faster sweep along two paths (CutScene2) under scrolling clouds (MovingAero);
- parking: an airliner lands (CutSceneAirPlane), a shot camera moves in (CanematicCameraShots), the
  door opens and two people walk off (CutSceneCharacterController); the open door starts the level.

Every intro has a visible SKIP button. Intro cameras draw over every camera of the scene."""
import math

from drivers import LOOKS, prop_figure
from ui import CENTRE, TOP, button, component, fill_rect, image, obj, text

TOP_RIGHT = (1, 1)

BOX = "meshes/track/box.json"
CAMERA_DEPTH = 10
PATHS = {0: "templates/intros/stunt.json", 1: "templates/intros/gt.json", 2: "templates/intros/race.json",
         3: "templates/intros/parking.json"}
MATERIALS = {"fuselage": "#ECEFF1", "wing": "#B0BEC5", "tail": "#C62828", "door": "#90A4AE", "runway": "#37474F",
             "stripe": "#FFFFFF", "lights": "#FFF59D", "clouds": "#FFFFFF", "tyre": "#212121",
             "smoke": "#CFD8DC", "crate-red": "#E53935", "crate-blue": "#1E88E5", "sea": "#1B5E7A",
             "rock": "#6D645C", "pier": "#8D6E63"}
DECK_CENTRE = (0, 10, 8)


def material(name):
    return f"materials/intros/{name}.json"


def materials():
    return {material(name): {"color": colour} for name, colour in MATERIALS.items()}


def box(name, size, at, colour, id=None, rotation=None, active=True):
    node = obj(name, [component("MeshRenderer", {"mesh": BOX, "material": material(colour)})], id=id,
               active=active, position=list(at), scale=list(size))
    if rotation:
        node["rotation"] = list(rotation)
    return node


def looking_at(at, target=DECK_CENTRE):
    """Euler degrees of a camera at `at` looking at `target` (pitch down positive, yaw from +Z)."""
    dx, dy, dz = (target[i] - at[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def point(name, at, id, target=None):
    node = obj(name, id=id, position=list(at))
    if target is not None:
        node["rotation"] = looking_at(at, target)
    return node


def camera(name, id, at, extra=(), active=True, target=DECK_CENTRE, children=()):
    node = obj(name, [component("Camera", {"fieldOfViewDegrees": 55, "farClip": 1500, "depth": CAMERA_DEPTH}),
                      *extra], children, id=id, active=active, position=list(at))
    node["rotation"] = looking_at(at, target)
    return node


def intro_ui(skip_target, skip_method, title, extra=()):
    """The intro's canvas: its title, the flash overlay and the SKIP button."""
    skip_action = [] if skip_target is None else [component("UiButtonAction", {"target": skip_target,
                                                                                "method": skip_method})]
    # The level's ad banner hangs in the top-right corner, 320 x 50 units of this width-following
    # canvas: the title and SKIP start below it.
    return obj("IntroUI", [component("Canvas", {"drawOrder": 5})], [
        text("Title", title, 48, at=TOP, offset=(0, -60), box=(830, 80)),
        obj("Flash", [fill_rect(), image("#FFFFFF", 1), component("CanvasGroup", {"opacity": 0,
                                                                                 "catchesPresses": False})],
            id="flash", active=False),
        button("Skip", "SKIP", TOP_RIGHT, (-24, -70), (200, 90), "#263238", 42, id="skip", extra=skip_action),
        *extra], id="introUI")


def plane(name, id, at, length, door_id, door_rotation_axis_side, children=()):
    """A plane of boxes along +Z, its door on the left side near the front (or a rear ramp)."""
    width = length / 7
    parts = [box("Fuselage", (width, width, length), (0, 0, 0), "fuselage"),
             box("Wings", (length * 0.9, 0.4, width * 1.6), (0, -width * 0.15, length * 0.05), "wing"),
             box("Tail", (0.4, width * 1.2, width * 1.4), (0, width * 0.8, -length * 0.44), "tail"),
             box("Stabiliser", (length * 0.35, 0.3, width), (0, width * 0.3, -length * 0.44), "wing")]
    hinge = obj("Door", id=door_id, position=door_rotation_axis_side, children=[
        box("Panel", (0.2, width * 0.55, width * 0.45), (0, -width * 0.28, 0), "door")])
    return obj(name, id=id, position=list(at), children=parts + [hinge, *children])


def harbour():
    """What the sweeps film before the level is there: the sea, a pier with a lighthouse, rocks."""
    parts = [box("Sea", (600, 0.2, 600), (0, 0, 40), "sea"),
             box("Pier", (8, 1, 60), (0, 9.5, -10), "pier"),
             box("Lighthouse", (3, 14, 3), (0, 17, 22), "stripe"),
             box("Lamp", (3.4, 2, 3.4), (0, 25, 22), "tail"),
             box("Top", (2, 1.2, 2), (0, 26.6, 22), "lights")]
    parts += [box(f"Rock{k}", (w, h, w), (x, h / 2, z), "rock") for k, (x, z, w, h) in enumerate(
        ((-18, 6, 7, 9), (16, -12, 5, 7), (22, 30, 9, 11), (-24, 34, 6, 6)))]
    parts += [box(f"Crate{k}", (1.6, 1.6, 1.6), (x, 10.8, z), colour) for k, (x, z, colour) in enumerate(
        ((-2, -20, "crate-red"), (2.2, -14, "crate-blue"), (-2.4, 0, "crate-blue")))]
    return obj("Harbour", children=parts)


# --- simple stunts and race: sweeps -----------------------------------------------------------------
def sweep(mode, title, paths, seconds, scenery=()):
    points, path_fields = [], []
    for k, (start, end) in enumerate(paths):
        points += [point(f"Start{k}", start, f"start{k}", DECK_CENTRE), point(f"End{k}", end, f"end{k}")]
        path_fields.append({"startPoint": f"start{k}", "endPoint": f"end{k}", "animTime": seconds})
    sweep_camera = camera("SweepCamera", "sweepCamera", paths[0][0], extra=[
        {"type": "CutScene2", "id": "cutScene", "fields": {
            "cameraPaths": path_fields, "canvasGroup": "flash", "itemScreenCanvas": "ready",
            "cinematicCamera": "sweepCamera", "cutscenObj": "intro", "skipCutSceneButton": "skip"}}])
    ui = intro_ui(None, None, title, extra=[
        text("Ready", "GET READY!", 64, "#FFD54F", at=CENTRE, box=(800, 100), id="ready", active=False)])
    root = obj(f"Intro{mode}", children=[sweep_camera, obj("Path", children=points), harbour(), *scenery, ui],
               id="intro")
    return root


def stunt_intro():
    paths = [((-28, 24, -34), (28, 24, -34)), ((26, 15, 30), (-22, 13, 30)), ((0, 40, -10), (0, 22, -26))]
    return sweep("Stunt", "STUNTS OVER THE SEA", paths, 2.5)


def race_intro():
    paths = [((-20, 12, -40), (20, 12, -20)), ((18, 30, 40), (-18, 18, -30))]
    clouds = obj("Clouds", [component("MeshRenderer", {"mesh": BOX, "material": material("clouds")}),
                            component("MovingAero", {"Material": [material("clouds")]})],
                 position=[0, 80, 60], scale=[400, 1, 400])
    return sweep("Race", "RACE DAY", paths, 2.0, scenery=[clouds])


# --- GT stunts: the cargo plane -------------------------------------------------------------------------
def prop_car(name, id, at, colour, lights_id):
    return obj(name, id=id, position=list(at), children=[
        box("Body", (1.8, 0.8, 4.2), (0, 0.7, 0), colour),
        box("Cabin", (1.6, 0.6, 2.0), (0, 1.4, -0.2), "door"),
        obj("Lights", id=lights_id, active=False, children=[
            box("Left", (0.4, 0.2, 0.1), (-0.6, 0.8, 2.12), "lights"),
            box("Right", (0.4, 0.2, 0.1), (0.6, 0.8, 2.12), "lights")])])


def gt_intro():
    cars = [prop_car("Car1", "car1", (-1.3, -1.6, 2), "crate-red", "car1Lights"),
            prop_car("Car2", "car2", (1.3, -1.6, -4), "crate-blue", "car2Lights")]
    cargo = plane("CargoPlane", "cargoPlane", (0, 40, -260), 42, "cargoDoor", (0, -2.2, -19), children=cars)
    targets = [point(f"Plane{k}", at, f"planeAt{k}") for k, at in
               enumerate(((0, 18, -80), (0, 11.6, -16), (0, 90, 500)))]
    car_targets = []
    for car, xs in (("car1", (-2, -2.5, -5)), ("car2", (2, 2.5, 5))):
        car_targets += [point(f"{car}At{k}", (x, 10, z), f"{car}At{k}") for k, (x, z) in
                        enumerate(zip(xs, (-6, 0, 20)))]
    camera_one = camera("CameraOne", "cameraOne", (30, 22, -120), target=(0, 18, -80))
    camera_one_targets = obj("CameraOneShots", children=[
        point(f"Shot{k}", at, f"shot{k}") for k, at in
        enumerate(((26, 20, -90), (20, 16, -50), (12, 14, -24), (-14, 13, -20)))])
    camera_two = camera("CameraTwo", "cameraTwo", (-14, 14, 24), active=False, target=(0, 10, 0))
    tyre = box("Windsock", (0.3, 0.3, 2.0), (11, 13, -8), "tail", id="windsock")
    smoke = [box(f"Smoke{k}", (1.5, 0.6, 2.5), (x, 10.3, -10), "smoke", id=f"smoke{k}", active=False)
             for k, x in enumerate((-2, 2))]
    behaviour = {"type": "CutScene3", "id": "cutScene", "fields": {
        "AeroplaneCameraOne": "cameraOne", "CameraOnetarget": [f"shot{k}" for k in range(4)], "CameraSpeed": 2,
        "AeroPlane": "cargoPlane", "AeroPlanetarget": [f"planeAt{k}" for k in range(3)], "AeroPlaneSpeed": 3,
        "AeroPlaneDoor": "cargoDoor", "CutSceneCam2": "cameraTwo", "car1": "car1", "car2": "car2",
        "car1target": [f"car1At{k}" for k in range(3)], "car2target": [f"car2At{k}" for k in range(3)],
        "Car1Lights": "car1Lights", "Car2Lights": "car2Lights", "CarTyre": "windsock",
        "carsmoke": ["smoke0", "smoke1"], "CutSceneUI": "introUI"}}
    return obj("IntroGT", [behaviour], [cargo, obj("Targets", children=targets + car_targets), camera_one,
                                        camera_one_targets, camera_two, tyre, *smoke,
                                        intro_ui("cutScene", "Skip", "GT STUNTS: SPECIAL DELIVERY")], id="intro")


# --- parking: the airliner ------------------------------------------------------------------------------
def parking_intro():
    walkers = []
    for k, (look, x) in enumerate(((0, -1.0), (5, 1.0))):
        walker = {"type": "CutSceneCharacterController", "enabled": False, "id": f"walker{k}",
                  "fields": {"delay": 0.6 * k, "path": [f"walkStep{k}", f"walkEnd{k}"], "duration": 2}}
        walkers.append(prop_figure(LOOKS[look], f"Passenger{k}", f"passenger{k}", (-3.2, -2.4, 12 - 2 * k),
                                   extra=[walker]))
    airliner = plane("Airliner", "airliner", (0, 40, -330), 56, "cabinDoor", (-4.1, 1.2, 12), children=walkers)
    airliner_group = obj("CharacterAirplane", id="characterAirplane", children=[airliner])
    runway = obj("Runway", children=[box("Strip", (40, 0.2, 360), (0, 9.7, -200), "runway")] + [
        box(f"Stripe{k}", (0.8, 0.05, 8), (0, 9.85, -360 + 24 * k), "stripe") for k in range(14)])
    targets = [point(f"Landing{k}", at, f"landing{k}") for k, at in
               enumerate(((0, 13.9, -230), (0, 13.9, -160), (0, 13.9, -80)))]
    steps = [point(f"WalkStep{k}", (-6, 10, -68 - 2 * k), f"walkStep{k}") for k in range(2)] + \
            [point(f"WalkEnd{k}", (-9 - 2 * k, 10, -60), f"walkEnd{k}") for k in range(2)]
    smoke = [box(f"TyreSmoke{k}", (2, 1, 4), (x, 10.2, -228), "smoke", id=f"tyreSmoke{k}", active=False)
             for k, x in enumerate((-3, 3))]
    landing_camera = camera("LandingCamera", "landingCamera", (30, 16, -210), active=False, target=(0, 14, -230))
    shots = [point(f"Shot{k}", at, f"shot{k}", target) for k, (at, target) in enumerate((
        ((-30, 18, -40), (0, 13, -80)), ((-24, 13, -60), (-4, 12, -68)),
        ((-18, 12, -50), (-6, 11, -66)), ((-26, 14, -44), (-6, 11, -64))))]
    shot_fields = {"targets": [f"shot{k}" for k in range(4)], "Camera": "shotCamera", "Speed": 2,
                   "RotationSpeed": 1.5, "isDoor": True, "isCharacters": True, "Door": "cabinDoor",
                   "cc": ["walker0", "walker1"], "CutSceneCam": "shotCamera", "characterAirplane": "characterAirplane",
                   "CutSceneUI": "introUI"}
    shot_camera = camera("ShotCamera", "shotCamera", (-40, 20, -30), active=False, target=(0, 13, -80),
                         extra=[component("CanematicCameraShots", shot_fields)])
    landing = {"type": "CutSceneAirPlane", "id": "cutScene", "fields": {
        "targets": ["landing0", "landing1", "landing2"], "Camera": ["landingCamera", "shotCamera"],
        "AirPlane": "airliner", "TyreSmoke": ["tyreSmoke0", "tyreSmoke1"], "Speed": 4, "CutSceneUI": "introUI",
        "characterAirplane": "characterAirplane", "CutSceneCam": "shotCamera", "CutSceneCam2": "landingCamera"}}
    return obj("IntroParking", [landing], [airliner_group, runway, obj("Points", children=targets + steps + shots),
                                          *smoke, landing_camera, shot_camera,
                                          intro_ui("cutScene", "Skip", "PARKING: ARRIVALS")], id="intro")


def documents():
    out = materials()
    for mode, build in ((0, stunt_intro), (1, gt_intro), (2, race_intro), (3, parking_intro)):
        out[PATHS[mode]] = {"comment": f"The intro of game mode {mode}. Generated by tools/scenes/gameplay_scene.py.",
                            "object": build()}
    return out
