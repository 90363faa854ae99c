#!/usr/bin/env python3
"""Writes the menu scene (assets/scenes/menu.json): the navigator, its five panels and five popups
over a sky and a sea.

Run from anywhere:  python3 tools/scenes/menu_scene.py [--check]
Layouts are made for the canvas's design size of 1280 x 800 and follow the screen's height, so a
wider screen only adds room at the sides; corner widgets hang from the corners. The level grids
get one button per level of each mode's list in assets/levels, the lists the gameplay scene
plays, so the two cannot disagree. To place another widget on a screen, add it to that panel's
children below (each panel is one function). Only the Python standard library is used.
"""
import json
import os
import sys

import documents  # noqa: E402
from menu_promotions import promotions  # noqa: E402
from menu_ui import (BANNER_ROOM, BLUE, DEEP, GOLD, GREEN, NAVY, ORANGE, PURPLE, RED, TEAL, back_button,  # noqa: E402
                     caption, card_button, close_button, icon_button, panel, picture, popup, screen_canvas,
                     tile_button, title, top_bar, words)
from ui import CENTRE, LEFT, RIGHT, TOP, TOP_LEFT, component, fill_rect, obj, rect, slider  # noqa: E402

SCENE = "scenes/menu.json"

# (field prefix in LevelController, container field, level list, card title, card line, picture)
MODES = (
    ("lvlButtons", "simpleLevelContainer", "levels/simple-stunt.json", "SIMPLE STUNTS", "Ramps, jumps and rolls",
     "mode-simple-stunt"),
    ("gtLvlButtons", "GtLevelContainer", "levels/gt-stunt.json", "GT STUNTS", "Faster cars, bigger air", "mode-gt-stunt"),
    ("mpLvlButtons", "mpLevelContainer", "levels/race.json", "RACE", "Beat the rival cars", "mode-race"),
    ("parkingLvlButtons", "parkingLevelContainer", "levels/parking.json", "PARKING", "Park it without a scratch",
     "mode-parking"),
)
# The three locked modes: ModeSelectionMenu's field names, and how else each one unlocks.
LOCKED = (
    ("gtModeButton", "gtWatchVideoButton", "gtModelockObj", "gtModeLockPopupObj", "rewardAdcounter",
     "or complete 2 simple stunt levels."),
    ("mpModeButton", "mpWatchVideoButton", "mpModelockObj", "mpModeLockPopupObj", "mpRewardAdcounter",
     "or complete 5 simple stunt levels\nor 2 GT stunt levels."),
    ("ParkingModeButton", "ParkingWatchVideoButton", "parkingModelockObj", "parkingModeLockPopupObj",
     "parkingRewardAdcounter", "to open the parking lots."),
)
COLUMNS = 5


def level_count(relative):
    with open(os.path.join(documents.ASSETS, relative), encoding="utf-8") as f:
        return len(json.load(f)["levels"])


# --- the navigator and the world behind the panels ---------------------------------------------
def navigator():
    return obj("MenuManager", [component("MenuManager", {
        "UIPanels": ["mainMenu", "modeSelection", "levelSelection", "garage", "loading"],
        "UIPopups": ["settingsPopup", "storePopup", "exitPopup", "messagePopup"],
        "adloadingScreenObj": "adCover", "bannerBg": "bannerBg"})])


def world():
    return [
        obj("Camera", [component("Camera", {"fieldOfViewDegrees": 60, "farClip": 800})], position=[0, 6, -20],
            rotation=[6, 0, 0]),
        obj("Sun", [component("DirectionalLight")], rotation=[30, -40, 0]),
        obj("Sky", [component("Atmosphere", {"skyTopColor": [0.12, 0.36, 0.74], "skyHorizonColor": [0.74, 0.86, 0.96]})]),
        obj("Sea", [component("SeaSurface")]),
    ]


# --- the main menu ------------------------------------------------------------------------------
def profile():
    behaviour = component("ProfileManger", {"avatar": ["textures/menus/icon-avatar.png"], "menu_avatar": "menuAvatar",
                                            "menu_name": "menuName"})
    return obj("Profile", [rect(TOP_LEFT, (124, -24), (300, 72)), picture("pill-240x64", NAVY, 0.9), behaviour], [
        obj("Avatar", [rect(LEFT, (4, 0), (64, 64)), picture("round-96", BLUE)],
            [obj("Picture", [rect(CENTRE, (0, 0), (44, 44)), picture("icon-avatar")], id="menuAvatar")]),
        words("Caption", "DRIVER", 18, at=LEFT, offset=(80, 14), box=(200, 26), color=GOLD, align="Left"),
        words("Name", "", 24, at=LEFT, offset=(80, -12), box=(200, 32), align="Left", id="menuName"),
    ])


def play_button():
    """The main menu's PLAY, with a ring pulsing out of it under its caption."""
    play = card_button("Play", "PLAY", CENTRE, (0, -10), (360, 110), GREEN, "button-360x110", font=56, glyph="play",
                       id="playButton")
    pulse = component("ImageScaleUpNDownAnim", {"animDuration": 1.2, "fadeImage": "playPulse", "unscaledTime": True})
    play["children"].insert(0, obj("Pulse", [rect(CENTRE, (0, 0), (360, 110)), picture("button-360x110", "#C8E6C9", 0.7),
                                             pulse], id="playPulse"))
    # A glint sweeping across the button now and then.
    glint = component("SpriteGlowAnimations", {"spriteImage": "playGlint", "startPos": "playGlint",
                                               "endPos": "playGlintEnd", "animTime": 0.6, "startDelay": 1.5})
    play["children"] += [
        obj("Glint", [rect(CENTRE, (-140, 4), (30, 84)), picture("round-44", "#FFFFFF", 0.3, catches_presses=False),
                      glint], id="playGlint"),
        obj("GlintEnd", [rect(CENTRE, (140, 4), (36, 80))], id="playGlintEnd")]
    return play


def trail(name, half):
    """A light running around a square tile, `half` units from its middle to each side."""
    corners = [(-half, half), (half, half), (half, -half), (-half, -half)]
    marks = [obj(f"Corner{k + 1}", id=f"{name}Corner{k + 1}", position=[x, y, 0]) for k, (x, y) in enumerate(corners)]
    runner = component("TrailHighlighter", {"cornerPositions": [f"{name}Corner{k + 1}" for k in range(4)],
                                            "trailObject1": f"{name}Light", "movespeed": 0.5})
    light = obj("Light", [rect(CENTRE, (0, 0), (22, 22)), picture("round-44", "#FFF59D", catches_presses=False)],
                id=f"{name}Light", position=[-half, half, 0])
    return obj("Trail", [fill_rect(), runner], [*marks, light])


def main_menu():
    behaviour = component("MainmenuPanel", {
        "panelID": "Mainmenu", "nextScreenId": "ModeSelection", "backButton": "exitButton", "nextButton": "playButton",
        "moregamesBtn": "moreGamesButton", "rateusBtn": "rateButton", "privacyPolicyBtn": "privacyButton",
        "coinsButton": "shopButton", "watchadBtn": "freeCoinsButton", "quitpanel": "exitPopup"})
    banner = obj("TitleBanner", [rect(TOP, (0, -120), (760, 190)), picture("title-banner")], [
        words("Title", "BREAKWATER", 92, offset=(0, 26), box=(740, 110), shadow=True),
        words("Tagline", "STUNTS OVER THE SEA", 26, offset=(0, -38), box=(600, 40), color=GOLD)])
    row = [("Garage", "GARAGE", "car", ORANGE, "garageButton", [component("NavigatorButton", {"action": "ShowGarageDirect"})]),
           ("FreeCoins", "FREE COINS", "video", PURPLE, "freeCoinsButton", []),
           ("Shop", "COINS", "coin", "#F9A825", "shopButton", []),
           ("Rate", "RATE US", "star", TEAL, "rateButton", []),
           ("MoreGames", "MORE GAMES", "more", BLUE, "moreGamesButton", []),
           ("Privacy", "PRIVACY", "privacy", "#546E7A", "privacyButton", [])]
    buttons = [tile_button(name, text, glyph, (0.5, 0), (-450 + 180 * k, 40), color, id=id, extra=extra)
               for k, (name, text, glyph, color, id, extra) in enumerate(row)]
    buttons[1]["children"].append(trail("freeCoins", 78))  # the free video stands out
    buttons[2]["children"][0]["components"].append(component("AutoMoveObject", {"moveOffset": [0, 6, 0], "time": 0.8}))
    return panel("MainMenu", "mainMenu", [behaviour, component("MainMenuPanelAnimation")], [
        icon_button("Exit", "back", TOP_LEFT, (24, -20), 80, DEEP, id="exitButton"),
        profile(), top_bar("Main"), banner,
        play_button(),
        *buttons,
        promotions()])


# --- the mode selection ---------------------------------------------------------------------------
def mode_card(index, mode, locked):
    _, _, _, name, line, picture_name = mode
    x = -450 + 300 * index
    children = [
        obj("Picture", [rect(TOP, (0, -16), (248, 186)), picture(picture_name)]),
        words("Name", name, 26, at=TOP, offset=(0, -208), box=(264, 40)),
        words("Line", line, 19, at=TOP, offset=(0, -242), box=(264, 30), color="#B3E5FC", bold=False),
        obj("PlayBadge", [rect((0.5, 0), (0, 22), (200, 64)), picture("button-220x84", GREEN)],
            [obj("Label", [rect(CENTRE, (0, 3), (200, 64)), caption("PLAY", 30)])]),
    ]
    if locked is None:  # a hand for the mode every new player starts with, between its line and PLAY
        children.append(obj("Pointer", [rect((0.5, 0), (0, 88), (40, 40)), picture("icon-pointer", GOLD),
                                        component("HandPointerUIAnim", {"startTransform": "pointerFrom",
                                                                        "endTransform": "pointerTo",
                                                                        "handTransform": "pointer", "animTimer": 0.6})],
                            [], id="pointer"))
        children += [obj("PointerFrom", id="pointerFrom"), obj("PointerTo", id="pointerTo", position=[0, -12, 0])]
    card_id = "simpleModeCard" if locked is None else locked[0]
    if locked is not None:
        children.append(obj("Lock", [fill_rect(), picture("card-280x400", "#000000", 0.55)], [
            obj("LockIcon", [rect(TOP, (0, -50), (90, 90)), picture("icon-lock", GOLD)]),
            words("Locked", "LOCKED", 26, at=TOP, offset=(0, -150), box=(240, 40), color=GOLD),
            obj("Videos", [rect((0.5, 0), (0, 22), (200, 64)), picture("pill-240x64", PURPLE)], [
                obj("Icon", [rect(LEFT, (18, 0), (38, 38)), picture("icon-video")]),
                words("Count", "0/2", 28, offset=(20, 0), box=(110, 44), id=locked[4])]),
        ], id=locked[2]))
    behaviours = [rect(CENTRE, (x, -20), (280, 400)), picture("card-280x400", DEEP), component("UiButton"),
                  component("CanvasGroup")]
    return obj(f"{mode[3].title().replace(' ', '')}Card", behaviours, children, id=card_id)


def lock_popup(mode, locked):
    name = mode[3]
    popup_id = locked[3]
    return obj(f"{name.title().replace(' ', '')}LockPopup", [fill_rect(), component("UiImage", {
        "color": "#000000", "opacity": 0.6, "catchesPresses": True})], [
        obj("Card", [rect(CENTRE, (0, 0), (640, 360)), picture("card-640x360", DEEP)], [
            words("Title", f"{name} LOCKED", 40, at=TOP, offset=(0, -36), box=(560, 60), color=GOLD),
            words("Text", "Watch 2 videos to unlock this mode,\n" + locked[5], 26, offset=(0, 20), box=(560, 110),
                  bold=False),
            card_button("Watch", "WATCH VIDEO", (0.5, 0), (0, 40), (360, 110), PURPLE, "button-360x110", font=28,
                        glyph="video", id=locked[1]),
            close_button(f"{popup_id}Close", (640, 360)),
        ]),
    ], id=popup_id, active=False)


def attach_close(popup_object, target):
    """The lock popup's close button hides the popup."""
    card = popup_object["children"][0]
    close = card["children"][-1]
    close["components"].append(component("SetActiveOnClick", {"target": target, "active": False}))
    return popup_object


def mode_selection():
    fields = {"panelID": "ModeSelection", "nextScreenId": "LevelSelection", "backButton": "modeBack",
              "nextButton": "simpleModeCard"}
    for button, watch, lock, lock_popup_id, counter, _ in LOCKED:
        fields.update({button: button, watch: watch, lock: lock, lock_popup_id: lock_popup_id, counter: counter})
    cards = [mode_card(0, MODES[0], None)] + [mode_card(k + 1, MODES[k + 1], LOCKED[k]) for k in range(3)]
    popups = [attach_close(lock_popup(MODES[k + 1], LOCKED[k]), LOCKED[k][3]) for k in range(3)]
    animation = component("ModeSelectionPanelAnim", {"mode1": "simpleModeCard", "mode2": LOCKED[0][0],
                                                     "mode3": LOCKED[1][0], "mode4": LOCKED[2][0]})
    return panel("ModeSelection", "modeSelection", [component("ModeSelectionMenu", fields), animation], [
        back_button("modeBack"), title("SELECT MODE"), top_bar("Modes"),
        *cards,
        words("Hint", "Locked modes open with two rewarded videos or by playing on.", 22, at=(0.5, 0),
              offset=(0, 80), box=(900, 36), color="#E1F5FE", bold=False),
        *popups,
    ], backdrop="#0B2540")


# --- the level selection --------------------------------------------------------------------------
def grid_shape(count):
    """(columns, tile scale) of a mode's level grid: two rows of five big tiles up to ten levels,
    then up to three rows of ten smaller ones."""
    if count <= 2 * COLUMNS:
        return COLUMNS, 1.0
    if count <= 3 * 2 * COLUMNS:
        return 2 * COLUMNS, 0.6
    raise SystemExit(f"a level grid lays out at most {6 * COLUMNS} levels, not {count}: add a page")


def level_tile(prefix, i, count):
    columns, scale = grid_shape(count)
    rows = (count + columns - 1) // columns
    column, row = i % columns, i // columns
    x = (column - (columns - 1) / 2) * 200 * scale
    y = 60 - row * 220 if rows <= 2 else 130 - row * 150  # under the header either way
    tile, tile_id = 170 * scale, f"{prefix}{i}"
    layout = component("LevelButtonLayout", {"buttonImage": tile_id, "selectedOutline": f"{tile_id}Outline",
                                             "lockobj": f"{tile_id}Lock", "levelTxt": f"{tile_id}Number",
                                             "levelStatus": f"{tile_id}Status"})
    return obj(f"Level{i + 1:02d}", [rect(CENTRE, (x, y), (tile, tile)), picture("tile-170x170", BLUE),
                                    component("UiButton"), layout], [
        obj("Outline", [rect(CENTRE, (0, 0), (tile, tile)), picture("tile-170x170", GOLD, 0.35)],
            id=f"{tile_id}Outline", active=False),
        words("Number", f"{i + 1:02d}", round(64 * scale), offset=(0, 14 * scale), box=(160 * scale, 80 * scale),
              id=f"{tile_id}Number"),
        words("Status", "", max(14, round(22 * scale)), offset=(0, -50 * scale), box=(160 * scale, 30 * scale), color=GOLD,
              id=f"{tile_id}Status"),
        obj("Lock", [fill_rect(), picture("tile-170x170", "#000000", 0.55)],
            [obj("LockIcon", [rect(CENTRE, (0, -46 * scale), (46 * scale, 46 * scale)), picture("icon-lock", GOLD)])],
            id=f"{tile_id}Lock"),
    ], id=tile_id)


def level_grid(mode):
    field, container, levels, name, _, _ = mode
    count = level_count(levels)
    grid_shape(count)  # refuses a list too long for the screen
    prefix = field.replace("LvlButtons", "").replace("lvlButtons", "simple")
    tiles = [level_tile(prefix + "Level", i, count) for i in range(count)]
    return obj(name.title().replace(" ", "") + "Levels", [fill_rect()],
               [words("Mode", name, 30, at=TOP, offset=(0, -BANNER_ROOM - 74), box=(600, 44), color=GOLD), *tiles],
               id=container, active=False), [f"{prefix}Level{i}" for i in range(count)]


def level_selection():
    fields = {"panelID": "LevelSelection", "nextScreenId": "Loading", "backButton": "levelBack",
              "unlockedLvlImage": "textures/menus/tile-170x170.png", "unlockLevels": 5}
    grids = []
    for mode in MODES:
        grid, ids = level_grid(mode)
        fields[mode[0]] = ids
        fields[mode[1]] = mode[1]
        grids.append(grid)
    hint = words("Hint", "Complete a level to unlock the next one.", 22, at=(0.5, 0), offset=(0, 80), box=(900, 36),
                 color="#E1F5FE", bold=False)
    # The groups fade in in this order each time the panel opens.
    groups = [back_button("levelBack"), title("SELECT LEVEL"), top_bar("Levels"), *grids, hint]
    ids = []
    for k, group in enumerate(groups):
        group.setdefault("id", f"levelGroup{k + 1}")
        group["components"].append(component("CanvasGroup"))
        ids.append(group["id"])
    animation = component("LevelSelectionPanelAnim", {f"mode{k + 1}": id for k, id in enumerate(ids)})
    return panel("LevelSelection", "levelSelection", [component("LevelController", fields), animation], groups,
                 backdrop="#0B2540")


# --- the garage and loading panels ----------------------------------------------------------------
def garage():
    """The garage panel's own template (tools/scenes/garage_panel.py): the showroom and its interface."""
    return {"template": "templates/garage/GaragePanel.json", "id": "garage", "name": "Garage"}


def loading():
    bar = obj("Bar", [rect(CENTRE, (0, -140), (520, 24)), picture("bar-520x24", NAVY)],
              [obj("Fill", [component("UiRect", {"anchorBottomLeft": [0, 0], "anchorTopRight": [0, 1], "size": [0, 0]}),
                            picture("bar-520x24", GOLD)], id="loadingFill")])
    fields = {"panelID": "Loading", "nextScreenId": "Loading", "waitSeconds": 2}
    return obj("Loading", [fill_rect(), picture("splash-backdrop"),
                           component("LoadingPanel", fields),
                           component("LoadingBar", {"fill": "loadingFill", "seconds": 2})], [
        obj("TitleBanner", [rect(CENTRE, (0, 90), (760, 190)), picture("title-banner")],
            [words("Title", "BREAKWATER", 92, offset=(0, 26), box=(740, 110), shadow=True),
             words("Tagline", "STUNTS OVER THE SEA", 26, offset=(0, -38), box=(600, 40), color=GOLD)]),
        words("Loading", "LOADING...", 36, offset=(0, -90), box=(500, 50), shadow=True),
        bar,
    ], id="loading", active=False)


# --- the popups -------------------------------------------------------------------------------------
def slider_row(name, y, id):
    track = slider(id, RIGHT, (-40, 0), (360, 24), picture("bar-520x24", NAVY), picture("bar-520x24", GREEN),
                   picture("round-44"))
    return obj(name, [rect(TOP, (0, y), (700, 60))],
               [words("Label", name.upper(), 28, at=LEFT, offset=(40, 0), box=(220, 50), align="Left"), track])


def settings_popup():
    behaviour = component("SettingsPanel", {
        "popupId": "Settings", "canvas": "settingsPopup", "musicSlider": "musicSlider", "soundSlider": "soundSlider",
        "voiceOverSlider": "voiceSlider", "closeButton": "settingsClose", "moreGamesButton": "settingsMoreGames",
        "privacyButton": "settingsPrivacy"})
    return popup("SettingsPopup", "settingsPopup", behaviour, [
        words("Title", "SETTINGS", 48, at=TOP, offset=(0, -30), box=(500, 70), color=GOLD),
        slider_row("Music", -120, "musicSlider"),
        slider_row("Sound", -200, "soundSlider"),
        slider_row("Voice-over", -280, "voiceSlider"),
        card_button("MoreGames", "MORE GAMES", (0.5, 0), (-150, 40), (260, 84), BLUE, "button-260x84", font=28,
                    id="settingsMoreGames"),
        card_button("Privacy", "PRIVACY", (0.5, 0), (150, 40), (260, 84), "#546E7A", "button-260x84", font=28,
                    id="settingsPrivacy"),
        close_button("settingsClose", (760, 520)),
    ], card_size=(760, 520))


def store_popup():
    behaviour = component("StorePanel", {"popupId": "Store", "canvas": "storePopup", "watchVideoButton": "storeWatch",
                                         "closeButton": "storeClose"})
    return popup("StorePopup", "storePopup", behaviour, [
        obj("Coin", [rect(TOP, (0, -24), (110, 110)), picture("icon-coin")]),
        words("Title", "FREE COINS", 40, at=TOP, offset=(0, -140), box=(560, 56), color=GOLD),
        words("Text", "Watch a short video and get 1000 coins.", 24, offset=(0, -30), box=(560, 40), bold=False),
        card_button("Watch", "WATCH VIDEO", (0.5, 0), (0, 30), (360, 110), PURPLE, "button-360x110", font=28,
                    glyph="video", id="storeWatch"),
        close_button("storeClose", (640, 360)),
    ])


def exit_popup():
    behaviour = component("QuitPanel", {"popupId": "Exit", "canvas": "exitPopup", "backButton": "exitNo",
                                        "yesButton": "exitYes"})
    return popup("ExitPopup", "exitPopup", behaviour, [
        words("Title", "QUIT GAME?", 48, at=TOP, offset=(0, -50), box=(560, 70), color=GOLD),
        words("Text", "Your progress and coins are saved.", 26, offset=(0, 20), box=(560, 50), bold=False),
        card_button("No", "NO", (0.5, 0), (-150, 40), (260, 84), GREEN, "button-260x84", font=34, id="exitNo"),
        card_button("Yes", "YES", (0.5, 0), (150, 40), (260, 84), RED, "button-260x84", font=34, id="exitYes"),
    ])


def message_popup():
    behaviour = component("CongratesMessagePanel", {
        "popupId": "CongratesMessage", "canvas": "messagePopup", "messageTxt": "messageText",
        "continueButton": "messageContinue", "titleText": "messageTitle", "cancelButtonText": "messageContinueText"})
    return popup("MessagePopup", "messagePopup", behaviour, [
        words("Title", "CONGRATULATIONS!", 44, at=TOP, offset=(0, -40), box=(580, 64), color=GOLD, id="messageTitle"),
        words("Message", "", 30, offset=(0, 20), box=(580, 100), id="messageText"),
        obj("Continue", [rect((0.5, 0), (0, 40), (300, 84)), picture("button-260x84", GREEN), component("UiButton")],
            [obj("Label", [rect(CENTRE, (0, 4), (300, 84)), caption("CONTINUE", 32)], id="messageContinueText")],
            id="messageContinue"),
    ])


def ad_cover():
    return obj("AdCover", [component("Canvas", {"followHeight": 1, "drawOrder": 5000}), fill_rect(),
                           component("UiImage", {"color": "#000000", "opacity": 0.8, "catchesPresses": True}),
                           component("AdLoadingCover", {"timeoutSeconds": 3})],
               [words("Text", "LOADING AD...", 40, box=(600, 60), shadow=True)], id="adCover", active=False)


def canvas():
    return obj("MenuCanvas", screen_canvas(), [
        main_menu(), mode_selection(), level_selection(), garage(), loading(),
        obj("BannerBackdrop", [rect(TOP, (0, 0), (340, 64)), component("UiImage", {"color": "#000000", "opacity": 0.5})],
            id="bannerBg", active=False),
        settings_popup(), store_popup(), exit_popup(), message_popup(), ad_cover(),
    ])


def scene():
    return {"comment": "The menu scene: the navigator shows one panel at a time (main menu, mode selection, level "
                       "selection, garage, loading) and raises popups over it. Generated by tools/scenes/menu_scene.py.",
            "objects": [navigator(), *world(), canvas()]}


def main():
    return documents.main(__doc__, lambda: [(SCENE, scene())])

if __name__ == "__main__":
    sys.exit(main())
