#!/usr/bin/env python3
"""Renders the mode cards' pictures (assets/textures/menus/mode-*.png) from the game's own levels:
each mode's third level, photographed by the game itself from behind a car on its start deck.

Run after a build:  python3 tools/menus/mode_pictures.py path/to/breakwater
The game renders headless (offscreen GL) at 1280 x 720; the middle 4:3 of the shot is boxed down
to the card's picture size at twice the canvas units. The pictures are committed, so only a change
of the levels' look needs a new run. Only the Python standard library is used.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SIZE = (496, 372)  # the card's 248 x 186 units, twice over
# (picture, level template, car template)
SHOTS = (("mode-simple-stunt", "templates/levels/simple-stunt/03.json", "templates/cars/buggy.json"),
         ("mode-gt-stunt", "templates/levels/gt-stunt/03.json", "templates/cars/supercar.json"),
         ("mode-race", "templates/levels/race/03.json", "templates/cars/muscle.json"),
         ("mode-parking", "templates/levels/parking/03.json", "templates/cars/van.json"))


def scene(level, car):
    return {"objects": [
        {"name": "Camera", "position": [9, 17, -12], "rotation": [17, -16, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfViewDegrees": 55, "farClip": 900}}]},
        {"name": "Sun", "rotation": [40, -35, 0], "components": [{"type": "DirectionalLight"}]},
        {"name": "Sky", "components": [{"type": "Atmosphere"}]},
        {"name": "Sea", "components": [{"type": "SeaSurface"}]},
        {"template": level, "name": "Level"},
        {"template": car, "name": "Car", "position": [0, 10.6, 4]},
    ]}


def box_down(width, height, rgba, left, top, crop_w, crop_h, out_w, out_h):
    out = bytearray(out_w * out_h * 4)
    for oy in range(out_h):
        y0, y1 = top + oy * crop_h // out_h, top + (oy + 1) * crop_h // out_h
        for ox in range(out_w):
            x0, x1 = left + ox * crop_w // out_w, left + (ox + 1) * crop_w // out_w
            sums = [0, 0, 0]
            for y in range(y0, y1):
                row = (y * width + x0) * 4
                for x in range(x1 - x0):
                    sums[0] += rgba[row + x * 4]
                    sums[1] += rgba[row + x * 4 + 1]
                    sums[2] += rgba[row + x * 4 + 2]
            n = (y1 - y0) * (x1 - x0)
            out[(oy * out_w + ox) * 4:(oy * out_w + ox) * 4 + 4] = bytes((sums[0] // n, sums[1] // n, sums[2] // n, 255))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="breakwater-mode-pictures-") as work:
        for name, level, car in SHOTS:
            scene_path = os.path.join(work, name + ".json")
            shot = os.path.join(work, name + ".png")
            with open(scene_path, "w", encoding="utf-8") as f:
                json.dump(scene(level, car), f)
            subprocess.run([game, "--headless", "--frames", "3", "--scene-file", scene_path, "--data-dir",
                            os.path.join(work, "data"), "--screenshot", shot], check=True,
                           env=dict(os.environ, BREAKWATER_ASSETS=ASSETS), stdout=subprocess.DEVNULL)
            width, height, rgba = png.read(shot)
            crop_w = height * 4 // 3
            picture = box_down(width, height, rgba, (width - crop_w) // 2, 0, crop_w, height, *SIZE)
            with open(os.path.join(ASSETS, "textures", "menus", name + ".png"), "wb") as out:
                out.write(png.encode(*SIZE, picture))
            print("wrote textures/menus/" + name + ".png")


if __name__ == "__main__":
    main()
