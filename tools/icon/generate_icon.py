#!/usr/bin/env python3
"""Draws the game's desktop icon: a car in the air over a ramp, above the sea, on a rounded tile.

Run from anywhere:  python3 tools/icon/generate_icon.py [--check]
Writes packaging/icons/<size>/breakwater.png for the sizes desktops look up (48, 128 and 256 px
squares), each drawn at its own size with 4 x 4 samples per pixel so the small ones stay sharp.
The output is deterministic; --check only reports (exit 1) if a checked-in icon differs.
Only the Python standard library is used.
"""
import argparse
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "packaging", "icons"))
SIZES = (48, 128, 256)
SAMPLES = 4  # per axis and pixel

SKY_TOP, SKY_LOW = (0x4F, 0xC3, 0xF7), (0xE1, 0xF5, 0xFE)
SEA_TOP, SEA_LOW = (0x02, 0x88, 0xD1), (0x01, 0x4F, 0x8C)
FOAM = (0xFF, 0xFF, 0xFF)
RAMP, RAMP_EDGE = (0x37, 0x47, 0x4F), (0xFF, 0xD5, 0x4F)
CAR, WINDOW, WHEEL = (0xE5, 0x39, 0x35), (0xB3, 0xE5, 0xFC), (0x21, 0x21, 0x21)
HORIZON = 0.62  # of the tile's height, from the top
CORNER = 0.18  # radius of the tile's corners


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def inside_tile(x, y):
    cx = min(max(x, CORNER), 1 - CORNER)
    cy = min(max(y, CORNER), 1 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def inside_polygon(x, y, points):
    hit = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# The car leaves the ramp nose up: its body and cabin are tilted by this slope (dy per dx).
TILT = -0.28


def tilted(points, pivot=(0.62, 0.30)):
    px, py = pivot
    return [(px + (x - px), py + (y - py) + (x - px) * TILT) for x, y in points]


RAMP_SHAPE = [(0.06, HORIZON + 0.02), (0.48, HORIZON + 0.02), (0.48, HORIZON - 0.16)]
RAMP_TOP = [(0.06, HORIZON + 0.02), (0.48, HORIZON - 0.16), (0.48, HORIZON - 0.13), (0.12, HORIZON + 0.02)]
CAR_BODY = tilted([(0.44, 0.36), (0.82, 0.36), (0.82, 0.28), (0.72, 0.27), (0.66, 0.20), (0.52, 0.20),
                   (0.47, 0.27), (0.44, 0.28)])
CAR_WINDOW = tilted([(0.54, 0.27), (0.69, 0.27), (0.645, 0.22), (0.555, 0.22)])
WHEELS = [tilted([(0.52, 0.37)])[0], tilted([(0.74, 0.37)])[0]]


def colour_at(x, y):
    """The icon's colour at (x, y) in the unit square, y downwards; None outside the tile."""
    if not inside_tile(x, y):
        return None
    for wx, wy in WHEELS:
        if inside_circle(x, y, wx, wy, 0.045):
            return WHEEL
    if inside_polygon(x, y, CAR_WINDOW):
        return WINDOW
    if inside_polygon(x, y, CAR_BODY):
        return CAR
    if inside_polygon(x, y, RAMP_TOP):
        return RAMP_EDGE
    if inside_polygon(x, y, RAMP_SHAPE):
        return RAMP
    if y < HORIZON:
        return mix(SKY_TOP, SKY_LOW, y / HORIZON)
    depth = (y - HORIZON) / (1 - HORIZON)
    # Two bands of foam where the sea meets the breakwater's foot.
    for band, height in ((0.10, 0.035), (0.32, 0.025)):
        if abs(depth - band - 0.012 * math.sin(x * 5 * math.tau)) < height / 2:
            return FOAM
    return mix(SEA_TOP, SEA_LOW, depth)


def draw(size):
    """Rows of RGBA bytes, each pixel the average of its samples (outside the tile is clear)."""
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            # Colour is averaged over the covered samples only, so edges fade out rather than darken.
            row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the checked-in icons, write nothing")
    args = parser.parse_args()
    stale = []
    for size in SIZES:
        path = os.path.join(OUT, str(size), "breakwater.png")
        data = png(size, draw(size))
        current = open(path, "rb").read() if os.path.exists(path) else None
        if current == data:
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if args.check and stale:
        print("out of date (run tools/icon/generate_icon.py): " + ", ".join(stale))
        return 1
    for path in stale:
        print("wrote " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
