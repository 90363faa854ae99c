#!/usr/bin/env python3
"""Writes the gameplay scene (assets/scenes/gameplay.json), the floating-text template its
text animation copies (assets/templates/ui/FloatingText.json) and the four modes' intros
(assets/templates/intros/, see intros.py).

Run from anywhere:  python3 tools/scenes/gameplay_scene.py [--check]
Every mode is played in this one scene: the GameManager makes the level from the mode's list and
puts the garage's four cars at the mode's spawn points. Panels are laid out for the canvas's
design resolution of 1280 x 800. Only the Python standard library is used.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "content"))
import documents  # noqa: E402
from cars import GET_IN  # noqa: E402
from drivers import LOOKS, template_path  # noqa: E402
import intros  # noqa: E402
from ui import (BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, LEFT, RIGHT, TOP, TOP_LEFT, TOP_RIGHT, button,  # noqa: E402
                component, fill_rect, image, label, obj, panel, rect, slider, text, text_fields)

SCENE = "scenes/gameplay.json"
FLOATING_TEXT = "templates/ui/FloatingText.json"

SPAWN_X = (-7.5, -2.5, 2.5, 7.5)  # the fourth place is the player's car
DECK_HEIGHT = 10
SPAWN_LIFT = 0.6
LEVEL_BONUS_COINS = 100  # credited by a level that names no reward of its own (every shipped level does)

DARK = "#263238"
GOLD = "#FFD54F"
GREEN = "#2E7D32"
RED = "#C62828"
BLUE = "#1565C0"
ORANGE = "#EF6C00"
GREY = "#546E7A"


def game_manager():
    # Every mode's level starts on the same start deck, so the modes share its four spawn points:
    # one car area and one seat volume per place, whatever the mode.
    spawn_ids = [f"Spawn{k}" for k in range(1, 5)]
    fields = {
        "mainCamera": "mainCamera", "carCamera": "mainCamera", "drivingButtons": "drivingButtons",
        "characterGroupSimpleMode": "driversSimple", "characterGroupGtMode": "driversGt",
        "characterGroupMultiplayer": "driversRace", "simpleModeCarsSpawnGroupTransform": "spawnGroup",
        "skipCharSelection": False, "charcterSelection": "charcterSelection", "seaSkybox": "seaSky", "seawaterLayerObj": "sea",
        "characterSelectionCamera": "selectionCamera", "pauseSceneBtn": "pauseButton",
        "lvlCompletePanelObj": "levelCompletePanel", "lvlFailPanelObj": "levelFailPanel",
        "wastedPanelObj": "wastedPanel", "gameplayPanelObj": "gameplayPanel",
        "charcterSelectionPanelObj": "characterSelectionPanel", "pausePanel": "pausePanel",
        "loadingPanel": "loadingPanel", "bannerBG": "bannerBG", "rateusPanel": "rateusPanel",
        "wrongDirectionObj": "wrongWay", "textAnimation": "floatingTexts", "seaDrowningImg": "seaOverlay",
        "seaImageAnimator": "seaOverlay", "flashImage": "flash", "checkpointObj": "checkpoint",
        "coinsCollectedText": "coinsText",
        "careerLevelContainer": "levels/simple-stunt.json", "gtStuntLevelContainer": "levels/gt-stunt.json",
        "multiplayerLevelContainer": "levels/race.json", "ParkingLevelContainer": "levels/parking.json",
        "carsContainer": "cars/cars.json",
        "carSpawnPos": spawn_ids, "gtModeCarSpawnPos": spawn_ids, "multiplayerCarSpawnPos": spawn_ids,
        "ParkingCarSpawnPos": spawn_ids,
        "adLoadingTranstionObj": "adLoading",
        "cutsceneObjMode1": intros.PATHS[0], "cutsceneObjMode2": intros.PATHS[1],
        "cutsceneObjMode3": intros.PATHS[2], "cutsceneObjMode4": intros.PATHS[3]}
    return obj("GameManager", [component("GameManager", fields)])


def world():
    return [
        obj("Sun", [component("DirectionalLight")], rotation=[42, -35, 0]),
        obj("SeaSky", [component("Atmosphere", {"skyTopColor": [0.16, 0.4, 0.78],
                                                "skyHorizonColor": [0.72, 0.84, 0.95],
                                                "fogStartMetres": 250, "fogEndMetres": 1400})],
            id="seaSky", active=False),
        obj("Sea", [component("SeaSurface")], id="sea", active=False),
        # Cameras draw in rising depth, the highest on top: the walk, the selection, then driving.
        obj("MainCamera", [component("Camera", {"fieldOfViewDegrees": 62, "farClip": 1500, "depth": 3}),
                           component("CarCamera", {"followDistance": 7, "followHeight": 2.6, "lookAtHeight": 1.1}),
                           component("CameraDrowning", {"seaSurfaceTransform": "sea"})],
            id="mainCamera", active=False, tag="MainCamera", position=[SPAWN_X[3], 13, -7]),
        obj("CharacterSelectionCamera", [component("Camera", {"fieldOfViewDegrees": 60, "depth": 2}, enabled=False)],
            id="selectionCamera", active=False, position=[0, 14, -16], rotation=[18, 0, 0]),
        obj("DrivingButtons", [component("DrivingButtons")], id="drivingButtons"),
        *[driver_line(group, id, looks) for group, id, looks in DRIVER_LINES],
        character_selection(),
    ]


# --- the drivers ----------------------------------------------------------------------------------
# Each line stands between the selection camera and the parked cars, facing the camera, out of every
# car's area; the chosen driver turns round to walk to the cars (CharcterSelection.SelectCharcter).
LINE_X = (-4.5, -1.5, 1.5, 4.5)
LINE_Z = -6.5
DRIVER_LINES = (("DriversSimpleMode", "driversSimple", (0, 1, 2, 3)),
                ("DriversGtMode", "driversGt", (4, 5, 6, 7)),
                ("DriversRace", "driversRace", (2, 6, 7, 1)))
CAMERA_BACK = 3.6  # metres in front of a driver, looking at it
CAMERA_HEIGHT = 1.8
CAMERA_PITCH = 12


def driver_ids(line_id):
    return [f"{line_id}{k}" for k in range(len(LINE_X))], [f"{line_id}Camera{k}" for k in range(len(LINE_X))]


def driver_line(group, line_id, looks):
    figures, cameras = driver_ids(line_id)
    children = []
    for k, (x, look) in enumerate(zip(LINE_X, looks)):
        children.append({"id": figures[k], "template": template_path(LOOKS[look]), "position": [x, 0, LINE_Z],
                         "rotation": [0, 180, 0]})
        children.append(obj(f"CameraPosition{k}", id=cameras[k], position=[x, CAMERA_HEIGHT, LINE_Z - CAMERA_BACK],
                            rotation=[CAMERA_PITCH, 0, 0]))
    return obj(group, children=children, id=line_id, active=False, position=[0, DECK_HEIGHT, 0])


def character_selection():
    simple, simple_cameras = driver_ids("driversSimple")
    gt, gt_cameras = driver_ids("driversGt")
    race, race_cameras = driver_ids("driversRace")
    fields = {"cameraTransform": "selectionCamera", "moveSpeed": 1.2, "cameraSideMoveSpeed": 0.8,
              "charcters": simple, "cameraPositions": simple_cameras, "gtCharcters": gt,
              "gtCameraPositions": gt_cameras, "mpCharcters": race, "mpCameraPositions": race_cameras,
              "walkCam": "walkCamera", "charcterSelBtn": "selectDriver", "nextBtn": "nextDriver",
              "previousBtn": "previousDriver", "charcterSelPanelObj": "characterSelectionPanel",
              "CharcterControlingObj": "walkControls", "driveButton": "driveButton",
              "drivingCanvasObj": "gameplayPanel"}
    walk_camera = obj("WalkCamera", [component("Camera", {"fieldOfViewDegrees": 60, "depth": 1}),
                                     component("OrbitLookRig", {"distanceMetres": 5, "heightMetres": 1.6,
                                                                "pitchDegrees": 18}),
                                     component("ChaseFollow", {"distanceMetres": 5, "heightMetres": 2.4}, enabled=False)],
                      id="walkCamera", active=False)
    return obj("CharacterSelection", [{"type": "CharcterSelection", "id": "charcterSelection", "fields": fields}],
               [walk_camera], id="charcterSelectionObj", active=False)


def car_area(number):
    """A spawn point: its car area (walking into it makes that car the current one), the place the
    car is put, a little above the deck, and the seat volume beside the car's door."""
    spawn = f"Spawn{number}"
    seat = obj("SeatArea", [component("BoxCollider", {"size": [1.4, 2, 1.4], "centre": [0, 1, 0], "isTrigger": True}),
                            component("SittingAreaTrigger")], id=f"{spawn}Seat", position=list(GET_IN))
    return obj(f"Car{number}", [
        component("BoxCollider", {"size": [4.5, 3, 7], "centre": [0, 1.5, 0], "isTrigger": True}),
        component("CarAreaTrigger", {"spawnPos": f"{spawn}At", "sitingAreaTrigger": f"{spawn}Seat"})],
        [obj("SpawnPosition", id=f"{spawn}At", position=[0, SPAWN_LIFT, 0]), seat],
        id=spawn, position=[SPAWN_X[number - 1], DECK_HEIGHT, 0])


def walk_area():
    """Where the drivers walk: the top of every level's start deck, less the parked cars."""
    cars = [{"centre": [x, 1, 0], "size": [2.1, 2, 5.2]} for x in SPAWN_X]
    return obj("DriverWalkArea", [component("NavWalkable", {"boxes": [{"centre": [0, 0, 7], "size": [23, 0, 33]}]}),
                                  component("NavObstacle", {"boxes": cars})], position=[0, DECK_HEIGHT, 0])


BALL_COLOURS = ("tail", "crate-blue", "lights", "crate-red", "stripe", "sea")


def beach_balls():
    """A stack of beach balls on each side of the start deck, out past its rails, that the player's
    car sets rolling into the sea as it leaves the deck (BeachBall)."""
    balls, ids = [], []
    for k, colour in enumerate(BALL_COLOURS):
        side = -1 if k % 2 == 0 else 1
        id = f"beachBall{k}"
        ids.append(id)
        balls.append(obj(f"Ball{k}", [
            component("RigidBody", {"massKg": 0.5, "motion": "Kinematic"}), component("SphereCollider", {"radius": 0.5}),
            component("MeshRenderer", {"mesh": "meshes/track/sphere.json", "material": intros.material(colour)})],
            id=id, position=[side * 13.2, DECK_HEIGHT + 0.8 + 1.0 * (k // 2), 18 + 0.4 * (k // 2)]))
    volume = obj("BeachBallVolume", [component("BoxCollider", {"size": [24, 4, 2], "centre": [0, 2, 0],
                                                               "isTrigger": True}),
                                      component("BeachBall", {"balls": ids})], position=[0, DECK_HEIGHT, 22])
    return obj("BeachBalls", children=[volume, *balls])


def spawn_points():
    return obj("CarSpawnPoints", children=[car_area(k) for k in range(1, 5)] + [walk_area()], id="spawnGroup")


# --- the driving screen ---------------------------------------------------------------------------
def driving_button(name, caption, at, offset, size, color, font):
    return button(name, caption, at, offset, size, color, font, opacity=0.6,
                  extra=[component("DrivingButtonPress", {"buttons": "drivingButtons", "button": name})])


def speedometer():
    return obj("Speedometer", [rect(TOP_RIGHT, (-30, -70), (230, 80)), image(DARK, 0.6),
                               component("Speedometer", {"speedText": "speedText"})], [
        text("Speed", "0", 48, at=LEFT, offset=(10, 0), box=(130, 70), id="speedText"),
        text("Unit", "km/h", 26, at=RIGHT, offset=(-12, 0), box=(80, 70))])


def keys_hint():
    """Names the driving keys the first time the driving screen shows in a launch, then fades."""
    return obj("KeysHint", [rect(TOP, (0, -165), (760, 96)), image(DARK, 0.7), component("CanvasGroup"),
                            component("KeysHint", {"group": "keysHint", "shownSeconds": 6, "fadeSeconds": 1})], [
        text("Keys", "Drive with the arrow keys or W A S D\nShift: nitro      Space: handbrake", 30,
             box=(740, 90))], id="keysHint")


def driving_screen():
    # The coin counter, the keys note and the wrong-way sign stand below the strip at the top middle
    # where the ad banner (320 x 50 pixels) shows while driving, even on the smallest screens.
    coins = obj("Coins", [rect(TOP, (0, -70), (260, 80)), image(DARK, 0.6)], [
        text("Caption", "COINS", 26, GOLD, at=LEFT, offset=(16, 0), box=(110, 70)),
        text("Count", "0", 44, GOLD, at=RIGHT, offset=(-16, 0), box=(120, 70), id="coinsText")])
    return obj("DrivingScreen", [fill_rect()], [
        # Steering on the left thumb, pedals and nitro on the right, as racing games on phones have them.
        driving_button("Left", "\u00ab", BOTTOM_LEFT, (40, 40), (170, 170), DARK, 110),
        driving_button("Right", "\u00bb", BOTTOM_LEFT, (240, 40), (170, 170), DARK, 110),
        driving_button("Brake", "BRAKE", BOTTOM_RIGHT, (-240, 40), (170, 150), RED, 34),
        driving_button("Gas", "GAS", BOTTOM_RIGHT, (-40, 40), (170, 210), GREEN, 40),
        driving_button("Nitro", "NITRO", BOTTOM_RIGHT, (-40, 280), (170, 110), BLUE, 34),
        obj("Pause", [rect(TOP_LEFT, (30, -30), (96, 96)), image(DARK, 0.7), component("UiButton")],
            [label("II", 48)], id="pauseButton"),
        coins,
        speedometer(),
        keys_hint(),
        text("WrongWay", "WRONG WAY!", 72, "#FF5252", at=TOP, offset=(0, -165), box=(700, 100), id="wrongWay",
             active=False),
        text("Checkpoint", "CHECKPOINT", 64, "#FFEB3B", offset=(0, 160), box=(700, 100), id="checkpoint",
             active=False),
    ], id="gameplayPanel", active=False)


def floating_texts():
    """The text animation's start point and pool parent. A UI object's transform position moves it by
    canvas units: the texts start a little above the centre of the screen and rise from there."""
    animation = component("TextAnimation", {
        "textPrefab": FLOATING_TEXT, "canvas": "floatingTexts", "poolSize": 5, "fadeOutTime": 1,
        "moveDistance": 260, "moveTime": 1,
        "texts": ["NICE!", "GREAT JUMP!", "AWESOME!", "STUNT MASTER!", "UNSTOPPABLE!"],
        "startTransform": "floatingTextStart"})
    return obj("FloatingTexts", [fill_rect(), animation],
               [obj("Start", id="floatingTextStart", position=[0, 60, 0])], id="floatingTexts")


def floating_text_template():
    return {"comment": "One floating text of the gameplay screen's text animation. Generated by "
                       "tools/scenes/gameplay_scene.py.",
            "object": text("FloatingText", "", 64, GOLD, box=(800, 100))}


# --- the panels -----------------------------------------------------------------------------------
# While a level panel shows, the rectangle ad (300 x 250 pixels) takes the screen's bottom right
# corner. It scales with the screen's width and this canvas with a blend of width and height, so on
# screens from 4:3 portrait to past 21:9 it reaches 282 units right of the centre at the bottom row
# (y -278) and 353 at the video row (y -125), and sits lower on tall screens. The panels' buttons
# keep 20 units clear of that: the failed and pause panels' rows already end at 260; the
# level-complete panel's wider rows move left by this much.
COMPLETE_BODY_X = -60


def title(words, color="#FFFFFF", y=250, size=80):
    return text("Title", words, size, color, offset=(0, y), box=(1000, 120))


def row_button(name, caption, x, color, id, y=-230, width=220, font=38):
    return button(name, caption, CENTRE, (x, y), (width, 96), color, font, id=id)


def level_complete_panel():
    behaviour = component("LevelComplete", {
        "restartBtn": "completeRestart", "nextBtn": "completeNext", "homeBtn": "completeHome",
        "watchvideDoublerwrdBtn": "completeDoubleReward", "watchvideoSkiplvlBtn": "completeSkipLevel",
        "coinsEarnedTxt": "coinsEarnedText", "coinsPickedUpTxt": "coinsPickedUpText", "finishPlaceTxt": "finishPlace",
        "levelbouns": LEVEL_BONUS_COINS, "messagePanel": "messagePanel"})
    # The entrance fades each button in with its caption, and counts the reward up in "Earned".
    entrance = component("LevelCompletePanelAnimaton", {
        "winimageObj": "completeTitle", "levelrewardObj": "coinsEarnedText", "background": "levelCompletePanel",
        "rewardTextCounter": "coinsEarnedText", "doubleRewardButton": "completeDoubleReward",
        "nextButton": "completeNext", "homeButton": "completeHome", "restartButton": "completeRestart"})
    fades = [component("CanvasGroup")]
    # Left what the player picked up on the road (a score), right what goes into the coin balance;
    # the panel fills in the numbers and the video button's amount. The rectangle ad shows in the
    # bottom right corner over this panel, so everything under the title leans left of it.
    x = COMPLETE_BODY_X
    return panel("LevelCompletePanel", "levelCompletePanel", "#1B5E20", [
        {"id": "completeTitle", **title("LEVEL COMPLETE!", GOLD)},
        text("FinishPlace", "", 44, offset=(0, 180), box=(800, 60), id="finishPlace", active=False),
        text("PickedUpCaption", "COINS PICKED UP", 34, offset=(x - 200, 110), box=(420, 60)),
        text("PickedUp", "0", 56, GOLD, offset=(x - 200, 50), box=(420, 70), id="coinsPickedUpText"),
        text("EarnedCaption", "COINS EARNED", 34, offset=(x + 200, 110), box=(420, 60)),
        text("Earned", "0", 56, GOLD, offset=(x + 200, 50), box=(420, 70), id="coinsEarnedText"),
        button("DoubleReward", "VIDEO: x2 COINS", CENTRE, (x - 180, -80), (340, 90), ORANGE, 30,
               id="completeDoubleReward", extra=fades),
        button("SkipLevel", "VIDEO: SKIP LEVEL", CENTRE, (x + 180, -80), (340, 90), GREY, 30, id="completeSkipLevel"),
        button("Home", "HOME", CENTRE, (x - 220, -230), (200, 96), DARK, 38, id="completeHome", extra=fades),
        button("Restart", "RESTART", CENTRE, (x, -230), (200, 96), DARK, 38, id="completeRestart", extra=fades),
        button("Next", "NEXT", CENTRE, (x + 220, -230), (200, 96), GREEN, 38, id="completeNext", extra=fades),
    ], extra=[behaviour, entrance])


def level_failed_panel():
    behaviour = component("LevelFailedPanel", {
        "restartBtn": "failedRestart", "homeBtn": "failedHome", "watchvideoSkiplvlBtn": "failedSkipLevel",
        "messagePanel": "messagePanel", "hintTxt": "failedHint"})
    return panel("LevelFailedPanel", "levelFailPanel", "#4E342E", [
        title("LEVEL FAILED", "#FF8A65"),
        text("Hint", "", 40, offset=(0, 110), box=(1000, 70), id="failedHint"),  # the panel says why
        button("SkipLevel", "VIDEO: SKIP LEVEL", CENTRE, (0, -40), (380, 96), ORANGE, 36, id="failedSkipLevel"),
        row_button("Home", "HOME", -150, DARK, "failedHome"),
        row_button("Restart", "RESTART", 150, GREEN, "failedRestart"),
    ], extra=[behaviour])


def wasted_panel():
    return panel("WastedPanel", "wastedPanel", "#000000", [title("WASTED", "#E53935", y=0, size=140)],
                 opacity=0.55)


def pause_panel():
    behaviour = component("PausePanel", {"restartBtn": "pauseRestart", "resumeBtn": "pauseResume",
                                         "homeBtn": "pauseHome"})
    return panel("PausePanel", "pausePanel", "#37474F", [
        title("PAUSED"),
        button("Resume", "RESUME", CENTRE, (0, 60), (420, 110), GREEN, 48, id="pauseResume"),
        row_button("Home", "HOME", -150, DARK, "pauseHome", y=-120),
        row_button("Restart", "RESTART", 150, DARK, "pauseRestart", y=-120),
        button("Settings", "SETTINGS", CENTRE, (0, -250), (300, 96), BLUE, 38, id="pauseSettings",
               extra=[component("SetActiveOnClick", {"target": "gameSettings", "active": True})]),
    ], extra=[behaviour])


def settings_popup():
    """The menus' settings popup in the level: the volume sliders, and resume, restart or home."""
    behaviour = component("SettingsPanel", {
        "popupId": "Settings", "musicSlider": "gameMusicSlider", "soundSlider": "gameSoundSlider",
        "resumeButton": "settingsResume", "restartButton": "settingsRestart", "homeButton": "settingsHome"})

    def volume(name, y, id):
        return obj(name, [rect(CENTRE, (0, y), (700, 70))], [
            text("Label", name.upper(), 36, at=LEFT, offset=(0, 0), box=(220, 60)),
            slider(id, RIGHT, (0, 0), (440, 28), image("#102027", 0.9, catches_presses=True), image(GOLD),
                   image("#FFFFFF"))])
    return panel("SettingsPopup", "gameSettings", "#263238", [
        title("SETTINGS", y=230),
        volume("Music", 110, "gameMusicSlider"),
        volume("Sound", 20, "gameSoundSlider"),
        button("Resume", "RESUME", CENTRE, (0, -100), (420, 100), GREEN, 44, id="settingsResume"),
        row_button("Home", "HOME", -150, DARK, "settingsHome", y=-230),
        row_button("Restart", "RESTART", 150, DARK, "settingsRestart", y=-230),
    ], opacity=0.95, extra=[behaviour])


def loading_panel():
    bar = obj("Bar", [rect(CENTRE, (0, -60), (700, 36)), image("#102027", 0.9)],
              [obj("Fill", [component("UiRect", {"anchorBottomLeft": [0, 0], "anchorTopRight": [0, 1], "size": [0, 0]}),
                            image(GOLD)], id="loadingFill")])
    return panel("LoadingPanel", "loadingPanel", "#0D47A1", [title("LOADING...", y=40), bar], opacity=1,
                 extra=[component("LoadingBar", {"fill": "loadingFill", "seconds": 4})])


def rating_popup():
    stars = [button(f"Star{k}", "*", CENTRE, (-260 + 130 * (k - 1), 20), (110, 110), "#737373", 90,
                    id=f"rateStar{k}", opacity=1) for k in range(1, 6)]
    behaviour = component("RateusPopup", {
        "backButton": "rateBack", "stars": [f"rateStar{k}" for k in range(1, 6)],
        "thankyouTxtObj": "rateThanks", "hideButton": "rateLater", "animDelay": 0.3})
    return panel("RateusPopup", "rateusPanel", "#1A237E", [
        title("ENJOYING BREAKWATER?", size=64, y=220),
        text("Ask", "Tap a star to rate the game", 38, offset=(0, 140), box=(1000, 60)),
        *stars,
        text("Thanks", "THANK YOU!", 56, GOLD, offset=(0, -110), box=(800, 80), id="rateThanks", active=False),
        button("Back", "OK", CENTRE, (-140, -230), (240, 90), GREEN, 40, id="rateBack", active=False),
        button("Later", "LATER", CENTRE, (140, -230), (240, 90), GREY, 40, id="rateLater", active=False),
    ], extra=[behaviour])


def message_popup():
    behaviour = component("CongratesMessagePanel", {
        "messageTxt": "messageText", "continueButton": "messageContinue", "titleText": "messageTitle",
        "cancelButtonText": "messageContinueText"})
    box = obj("Box", [rect(CENTRE, (0, 0), (760, 420)), image("#263238", 0.97)], [
        text("Title", "CONGRATULATIONS!", 56, GOLD, at=TOP, offset=(0, -30), box=(700, 80), id="messageTitle"),
        text("Message", "", 40, offset=(0, 20), box=(700, 120), id="messageText"),
        button("Continue", "CONTINUE", (0.5, 0), (0, 30), (300, 90), GREEN, 38, id="messageContinue",
               caption_id="messageContinueText"),
    ])
    return panel("MessagePopup", "messagePanel", "#000000", [box], opacity=0.6, extra=[behaviour])


DRIVER_TEXT_TOP = 80  # units: below the top banner's row (its backdrop is 64 units high)


def driver_screens():
    """The selection panel (previous, select, next over the line-up), the walking hint and the drive button."""
    selection = obj("CharacterSelectionPanel", [fill_rect()], [
        text("Title", "CHOOSE YOUR DRIVER", 60, at=TOP, offset=(0, -DRIVER_TEXT_TOP), box=(1000, 90)),
        button("Previous", "<", BOTTOM_LEFT, (60, 60), (150, 120), DARK, 90, id="previousDriver"),
        button("Select", "SELECT", (0.5, 0), (0, 60), (320, 120), GREEN, 52, id="selectDriver"),
        button("Next", ">", BOTTOM_RIGHT, (-60, 60), (150, 120), DARK, 90, id="nextDriver"),
    ], id="characterSelectionPanel", active=False)
    walking = obj("WalkControls", [fill_rect()], [
        obj("Stick", [rect(BOTTOM_LEFT, (80, 80), (220, 220)), image(DARK, 0.35)]),
        text("Hint", "DRAG ON THE LEFT TO WALK TO A CAR", 34, at=TOP, offset=(0, -DRIVER_TEXT_TOP), box=(1000, 70)),
    ], id="walkControls", active=False)
    drive = button("Drive", "DRIVE", BOTTOM_RIGHT, (-60, 60), (260, 140), ORANGE, 56, id="driveButton", active=False,
                   extra=[component("UiButtonAction", {"target": "charcterSelection",
                                                       "method": "EnableAutoNavigateCharachter"})])
    return [selection, walking, drive]


def race_start():
    """The race's fade and its 3-2-1-GO, both invisible until a race sets them going."""
    voices = {field: f"sounds/countdown_{word}.wav"
              for field, word in (("threeAC", "3"), ("twoAC", "2"), ("oneAC", "1"), ("goAC", "go"))}
    manager = component("MultiplayerModeManager", {"fadeCanvas": "raceFade", "countDownText": "countdown", **voices})
    return obj("RaceStart", [manager], [
        # The fade covers the screen but must not take the presses meant for the driving screen.
        obj("Fade", [fill_rect(), image("#000000", 1), component("CanvasGroup", {"opacity": 0, "catchesPresses": False})],
            id="raceFade"),
        obj("Countdown", [rect(CENTRE, (0, 60), (700, 300)), component("UiText", text_fields("", 220, GOLD))],
            id="countdown", scale=[0, 0, 0]),
    ])


def see_through(color):
    """A transparent full-screen image that takes no presses."""
    return component("UiImage", {"color": color, "opacity": 0, "catchesPresses": False})


def plain_panel(name, id, color, words):
    return panel(name, id, color, [title(words, y=120, size=72)])


def canvas():
    # Half-way between following the width and the height keeps the corner buttons apart on tall
    # screens and the panels' bottom rows on wide ones.
    return obj("GameplayCanvas", [component("Canvas", {"followHeight": 0.5})], [
        driving_screen(),
        floating_texts(),
        race_start(),
        # The flash stays active and transparent: its routine needs a live object to run on.
        # Both cover the screen: they must let presses through to the driving screen below. A short
        # flash that stays half transparent marks the boost without hiding the stunt it announces.
        obj("Flash", [fill_rect(), see_through("#FFFFFF"),
                      component("FlashImage", {"_secondsForOneFlash": 0.35, "_maxAlpha": 0.4})], id="flash"),
        obj("SeaOverlay", [fill_rect(), see_through("#0B3D5C"), component("Animator")], id="seaOverlay"),
        *driver_screens(),
        level_complete_panel(),
        level_failed_panel(),
        wasted_panel(),
        pause_panel(),
        settings_popup(),
        rating_popup(),
        message_popup(),
        loading_panel(),
        plain_panel("AdLoadingTransition", "adLoading", "#000000", "LOADING AD..."),
        obj("BannerBackdrop", [rect(TOP_RIGHT, (0, 0), (340, 64)), image("#000000", 0.5)], id="bannerBG", active=False),
    ])


def scene():
    return {"comment": "The gameplay scene: every mode is played here. The GameManager makes the level from "
                       "the mode's list and puts the garage's four cars at the mode's spawn points; the driving "
                       "screen holds the on-screen buttons. Generated by tools/scenes/gameplay_scene.py.",
            "objects": [game_manager(), *world(), spawn_points(), beach_balls(), canvas()]}


def main():
    return documents.main(
        __doc__, lambda: [(SCENE, scene()), (FLOATING_TEXT, floating_text_template()), *intros.documents().items()])


if __name__ == "__main__":
    sys.exit(main())
