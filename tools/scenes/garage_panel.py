#!/usr/bin/env python3
"""Generates the garage panel: a template the menu scene includes, holding the showroom (a turntable
under its lights, the showroom camera and the purchase showcase's camera with its four sweeps round
the car) and the garage's interface (name, price, four stat bars, arrows, the card strip, buy,
select, coins for a video, the detail view, the coin balance), all driven by its StoreManager.

Run from anywhere:  python3 tools/scenes/garage_panel.py [--check]
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "content"))
import cars  # noqa: E402
import garage  # noqa: E402
import output  # noqa: E402
from menu_ui import BANNER_ROOM, top_bar  # noqa: E402
from ui import (BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, LEFT, RIGHT, TOP, TOP_LEFT, TOP_RIGHT, WHITE, button,  # noqa: E402
                component, fill_rect, image, obj, panel, rect, text)

PANEL = "templates/garage/GaragePanel.json"
FLOOR, TURNTABLE, BACKDROP = "materials/garage/floor.json", "materials/garage/turntable.json", "materials/garage/backdrop.json"
BOX, DISC = "meshes/track/box.json", "meshes/cars/wheel.json"  # the disc is the wheel's cylinder standing up

SHOWROOM_HEIGHT = 300  # metres above the sea, out of sight of the menu's own view
DARK, GOLD, GREEN, BLUE, GREY, RED = "#1B2631", "#FFD54F", "#2E7D32", "#1565C0", "#546E7A", "#C62828"
BARS = (("Damage", "TOP SPEED"), ("Accuracy", "ACCELERATION"), ("MagSize", "GRIP"), ("Reload", "NITRO"))
CARD_WIDTH, CARD_GAP = 92, 6
# The showcase: four sweeps round the new car (start, end, seconds), in the showroom's own metres.
SWEEPS = (((-6, 1.2, 4), (-3, 1.0, 6), 1.6),
          ((5, 0.6, -5), (6, 1.4, 2), 1.6),
          ((4.5, 3.5, -4.5), (-4.5, 3.0, -4.5), 1.6),
          ((-2, 0.8, -7.5), (0, 2.2, -8), 1.6))
SHOWROOM_CAMERA = ((0, 1.9, -6.8), (9, 0, 0))


def mesh(name, shape, material, position, scale, rotation=None):
    placement = {"position": list(position), "scale": list(scale)}
    if rotation:
        placement["rotation"] = list(rotation)
    return obj(name, [component("MeshRenderer", {"mesh": shape, "material": material})], **placement)


def look_at(start, end):
    """Euler degrees (pitch, yaw) of a camera at `start` looking at `end`."""
    dx, dy, dz = (e - s for s, e in zip(start, end))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def showroom():
    car_centre = (0, 0.7, 0)
    sweeps = []
    for n, (start, end, _) in enumerate(SWEEPS, 1):
        # The camera keeps its turn while it moves: aimed half a sweep behind the car, the car
        # crosses the middle of the picture halfway along.
        aim = [c - (e - b) / 2 for c, b, e in zip(car_centre, start, end)]
        sweeps.append(obj(f"Sweep{n}Start", id=f"sweep{n}Start", position=list(start), rotation=look_at(start, aim)))
        sweeps.append(obj(f"Sweep{n}End", id=f"sweep{n}End", position=list(end)))
    effect = component("CinematicCameraEffect", {
        "cameraPaths": [{"startPoint": f"sweep{n}Start", "endPoint": f"sweep{n}End", "animTime": seconds}
                        for n, (_, _, seconds) in enumerate(SWEEPS, 1)],
        "canvasGroup": "showcaseFlash", "itemScreenCanvas": "garageInterface", "mainCamera": "showroomCamera",
        "cinematicCamera": "showcaseCamera"})
    return obj("Showroom", position=[0, SHOWROOM_HEIGHT, 0], children=[
        mesh("Floor", BOX, FLOOR, (0, -0.05, 0), (60, 0.1, 60)),
        mesh("Backdrop", BOX, BACKDROP, (0, 8, 14), (60, 16, 0.2)),
        obj("Turntable", id="turntable", children=[mesh("Disc", DISC, TURNTABLE, (0, 0.06, 0), (6.2, 0.12, 6.2))]),
        obj("ShowroomLight", rotation=[50, -30, 0], components=[component("DirectionalLight", {"intensity": 1.1})]),
        obj("pointlight1", id="pointlight1", rotation=[25, 150, 0],
            components=[component("DirectionalLight", {"color": "#BFD9FF", "intensity": 0.45})]),
        obj("ShowroomCamera", id="showroomCamera", position=list(SHOWROOM_CAMERA[0]), rotation=list(SHOWROOM_CAMERA[1]),
            components=[component("Camera", {"depth": 5, "fieldOfViewDegrees": 50, "clear": "SolidColor",
                                              "clearColor": DARK})]),
        obj("ShowcaseCamera", id="showcaseCamera", active=False,
            components=[component("Camera", {"depth": 6, "fieldOfViewDegrees": 50, "clear": "SolidColor",
                                             "clearColor": DARK}, enabled=False), effect]),
        obj("ShowcaseShots", children=sweeps),
    ])


def stat_bars():
    rows = []
    for n, (key, caption) in enumerate(BARS):
        y = -120 - 64 * n
        rows.append(obj(key, [rect(TOP_LEFT, (40, y), (330, 56)),
                              component("ItemSpecsListView", {"Slider": f"{key}Bar", "text": f"{key}Value"})],
                        [text("Caption", caption, 22, at=TOP_LEFT, offset=(0, 0), box=(240, 26)),
                         obj("Bar", [rect(BOTTOM_LEFT, (0, 4), (260, 18)), image("#37474F"),
                                     component("UiSlider", {"acceptsInput": False, "fill": f"{key}Fill"})],
                             [obj("Fill", [fill_rect(), image(GOLD)], id=f"{key}Fill")], id=f"{key}Bar"),
                         text("Value", "0", 22, GOLD, at=BOTTOM_RIGHT, offset=(0, 0), box=(64, 26), id=f"{key}Value")],
                        id=key))
    return rows


def card(n, car):
    x = (n - (len(cars.CARS) - 1) / 2) * (CARD_WIDTH + CARD_GAP)
    return obj(f"Card{n}", [rect((0.5, 0), (x - CARD_WIDTH / 2, 20), (CARD_WIDTH, 74)), image(DARK, 0.8),
                            component("ItemCardListView", {"itemNumber": n, "carStateText": f"card{n}State",
                                                           "lockImg": f"card{n}Lock", "equipedTickObj": f"card{n}Tick"})],
               [text("Name", garage.shown_name(car), 15, at=TOP, offset=(0, -6), box=(CARD_WIDTH - 6, 22)),
                text("State", "Locked", 17, GOLD, at=CENTRE, offset=(0, -12), box=(CARD_WIDTH - 6, 24), id=f"card{n}State"),
                obj("Lock", [rect(TOP_RIGHT, (-4, -26), (16, 16)), image(RED)], id=f"card{n}Lock"),
                obj("Tick", [rect(TOP_RIGHT, (-4, -26), (16, 16)), image("#66BB6A")], id=f"card{n}Tick")],
               id=f"card{n}")


def interface():
    cards = [card(n, car) for n, car in enumerate(cars.CARS)]
    return obj("GarageCanvas", [component("Canvas", {"followHeight": 1, "drawOrder": 2})], [
        obj("GarageInterface", [fill_rect()], id="garageInterface", children=[
            text("CarName", "", 56, at=TOP, offset=(0, -BANNER_ROOM), box=(520, 80), id="carName"),
            text("Price", "0", 36, GOLD, at=TOP, offset=(0, -BANNER_ROOM - 82), box=(400, 50), id="price"),
            button("Back", "BACK", TOP_LEFT, (30, -30), (150, 64), GREY, font=30, id="back"),
            top_bar("Garage"),
            button("WatchVideo", "+1000 COINS", TOP_RIGHT, (-24, -110), (260, 64), BLUE, font=28, id="watchVideo"),
            button("Next", "CHOOSE MODE", TOP, (0, -BANNER_ROOM - 140), (300, 64), GREEN, font=28, id="garageNext"),
            *stat_bars(),
            button("PreviousCar", "<", LEFT, (30, -60), (80, 110), GREY, font=60, id="previous", active=False),
            button("NextCar", ">", RIGHT, (-30, -60), (80, 110), GREY, font=60, id="next"),
            button("Buy", "BUY", BOTTOM_RIGHT, (-40, 110), (240, 80), GREEN, font=40, id="buy"),
            button("Select", "SELECT", BOTTOM_RIGHT, (-300, 110), (240, 80), BLUE, font=36, id="select"),
            text("Selected", "SELECTED", 34, "#66BB6A", at=BOTTOM_RIGHT, offset=(-40, 110), box=(240, 80), id="selected"),
            button("Details", "DETAILS", BOTTOM_LEFT, (40, 110), (200, 70), GREY, font=30, id="details"),
            button("CloseDetails", "CLOSE", BOTTOM_LEFT, (40, 110), (200, 70), GREY, font=30, id="closeDetails",
                   active=False),
            obj("Cards", [fill_rect()], cards, id="cards"),
            obj("DetailView", [fill_rect()], [
                text("Caption", "Turn it about on the stand: the car stops at three-quarter view", 24,
                     at=(0.5, 0), offset=(0, 40), box=(900, 40))], id="detailView", active=False)]),
        obj("ShowcaseFlash", [fill_rect(), image(WHITE), component("CanvasGroup", {"opacity": 0})],
            id="showcaseFlash", active=False),
    ])


def menu_panel():
    """The navigator's garage panel: back one step, next to the mode selection."""
    return component("ItemStoreMenu", {"panelID": "StoreSelection", "nextScreenId": "ModeSelection",
                                       "backButton": "back", "nextButton": "garageNext"})


def store_manager():
    bars = {key: key for key, _ in BARS}
    return component("StoreManager", {
        "items": garage.item_paths(), "itemsList": [f"card{n}" for n in range(len(cars.CARS))], **bars,
        "statsGunNameTxt": "carName", "itemPrice": "price", "BuyButton": "buy", "SelectBtn": "select",
        "SelectedBtn": "selected", "nextbtnObj": "next", "prevbtnObj": "previous", "watchVideoAdBtn": "watchVideo",
        "modelsParentTransform": "turntable", "pointlight1": "pointlight1", "mainCamera": "showroomCamera",
        "cinematicCamera": "showcaseCamera", "itemStoreObj": "garageInterface", "upgradeButton": "details",
        "backPrimaryWeaponButton": "back", "hideUpgradeButton": "closeDetails", "weaponsContainer": "cards",
        "scopesContainer": "detailView"})


def documents():
    return {
        PANEL: {"comment": "The garage panel: the showroom and its interface, driven by StoreManager. Generated by "
                           "tools/scenes/garage_panel.py.",
                "object": obj("GaragePanel", [fill_rect(), menu_panel(), store_manager()], [showroom(), interface()],
                              active=False)},
        FLOOR: {"color": "#2C3440"}, TURNTABLE: {"color": "#B0BEC5"}, BACKDROP: {"color": "#223044"},
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    check = parser.parse_args().check
    changed = output.write_all(os.path.normpath(os.path.join(HERE, "..", "..", "assets")), documents(), check_only=check,
                               owned_folders=())
    for relative in changed:
        print(("would change " if check else "wrote ") + relative)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
