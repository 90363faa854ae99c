#!/usr/bin/env python3
"""Renders a small picture of every level: the game, headless, draws a scene that holds only the
level's template, the sea, the sky and a camera high behind the start deck looking down the
course; the frame is shrunk to 320x180 and written to assets/textures/previews/<mode>/<NN>.png.

Run from anywhere, after building the game:
    python3 tools/previews/render_previews.py BUILD/game/breakwater [--only MODE/NN ...]
Only the Python standard library is used; each level takes a second or two.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "content"))
sys.path.insert(0, os.path.join(HERE, "..", "menus"))

import level as content_level  # noqa: E402
import levels  # noqa: E402
import png  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SHRINK = 4  # 1280x720 frames become 320x180 pictures
FOG_START_FOR_A_CAR = 250.0  # the clear noon fog start: a preview's fog starts this share of the course's size away


def preview_path(mode, number):
    return f"textures/previews/{mode}/{number:02d}.png"


def camera_over(builder):
    """A camera behind the start deck, off to one side and high, that sees the whole course."""
    corners = [c for f in builder.footprints for c in f.corners()]
    x0, x1 = min(x for x, _ in corners), max(x for x, _ in corners)
    z0, z1 = min(z for _, z in corners), max(z for _, z in corners)
    extent = max(x1 - x0, z1 - z0, 120)
    centre = ((x0 + x1) / 2, 10.0, (z0 + z1) / 2)
    position = (centre[0] - 0.35 * extent, 0.3 * extent + 25, z0 - 0.2 * extent)
    across, along = centre[0] - position[0], centre[2] - position[2]
    yaw = math.degrees(math.atan2(across, along))
    pitch = math.degrees(math.atan2(position[1] - centre[1], math.hypot(across, along)))
    return position, (pitch, yaw), extent


def scene_document(assets, mode, number, builder):
    """The level itself (its template's objects, not a copy of the template, so that its time of
    day can keep the fog far enough out for a camera this high), the sea, a sky and sun for the
    level's LevelSky to set, and the camera."""
    position, (pitch, yaw), extent = camera_over(builder)
    with open(os.path.join(assets, content_level.level_path(mode, number)), encoding="utf-8") as f:
        level = json.load(f)["object"]
    for component in level.get("components", []):
        if component["type"] == "LevelSky":
            fog_start = component["fields"]["fogStartMetres"] / FOG_START_FOR_A_CAR * extent
            component["fields"].update(fogStartMetres=fog_start, fogEndMetres=fog_start + 2 * extent + 1000)
    return {"objects": [
        {"name": "Sun", "components": [{"type": "DirectionalLight"}]},
        {"name": "Sky", "components": [{"type": "Atmosphere"}]},
        # Drawn past where the fog is whole, so its edge never shows.
        {"name": "Sea", "components": [{"type": "SeaSurface", "fields": {"extentMetres": 4 * extent + 2000}}]},
        {"name": "PreviewCamera", "position": list(position), "rotation": [pitch, yaw, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfViewDegrees": 55, "farClip": 4 * extent + 1500}}]},
        level,
    ]}


def render(job):
    game, assets, mode, number = job
    spec = levels.MODES[mode][number - 1]
    builder = content_level.LevelBuilder(mode, number, spec, 1).build()
    with tempfile.TemporaryDirectory(prefix="breakwater-preview-") as work:
        scene, frame = os.path.join(work, "preview.json"), os.path.join(work, "frame.png")
        with open(scene, "w", encoding="utf-8") as f:
            json.dump(scene_document(assets, mode, number, builder), f)
        subprocess.run([game, "--headless", "--data-dir", work, "--scene-file", scene, "--frames", "3",
                        "--screenshot", frame], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, BREAKWATER_ASSETS=assets), timeout=120)
        width, height, rgba = png.read(frame)
    out = os.path.join(assets, preview_path(mode, number))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(png.encode(width // SHRINK, height // SHRINK, shrink(width, height, rgba, SHRINK)))
    return preview_path(mode, number)


def shrink(width, height, rgba, factor):
    """The RGBA picture averaged over factor x factor blocks, opaque."""
    small_width, small_height = width // factor, height // factor
    out = bytearray()
    for y in range(small_height):
        rows = [rgba[(y * factor + dy) * width * 4:(y * factor + dy + 1) * width * 4] for dy in range(factor)]
        for x in range(small_width):
            sums = [0, 0, 0]
            for row in rows:
                block = row[x * factor * 4:(x + 1) * factor * 4]
                for channel in range(3):
                    sums[channel] += sum(block[channel::4])
            out += bytes(s // (factor * factor) for s in sums) + b"\xff"
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game", help="the built game, e.g. build/game/breakwater")
    parser.add_argument("--only", nargs="*", default=[], help="levels as MODE/NN, e.g. race/04")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--assets", default=ASSETS, help="the assets folder to read and write (default: the repository's)")
    args = parser.parse_args()
    jobs = [(os.path.abspath(args.game), os.path.abspath(args.assets), mode, number) for mode, table in levels.MODES.items()
            for number in range(1, len(table) + 1)
            if not args.only or f"{mode}/{number:02d}" in args.only]
    with Pool(args.jobs) as pool:
        for path in pool.imap(render, jobs):
            print("wrote " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
