#!/usr/bin/env python3
"""Draws the menus' pictures (assets/textures/menus/*.png): rounded cards and buttons in white
(the scene tints them), icons, the title banner and the splash backdrop.

Run from anywhere:  python3 tools/menus/menu_art.py [--check]
Shapes are signed-distance functions sampled once per pixel with a one-pixel soft edge, so the
pictures are smooth at the sizes they are drawn at. Cards are drawn at twice their size in canvas
units, so they stay sharp on screens up to 1.35 pixels per unit and above. Only the Python
standard library is used; the same tables always give the same bytes.
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "textures", "menus"))
SUPER = 2  # texture pixels per canvas unit for cards and buttons

# Rounded shapes, (width, height, corner radius) in canvas units; the scene names them by size.
CARDS = {
    "card-280x400": (280, 400, 28), "card-760x520": (760, 520, 36), "card-640x360": (640, 360, 36),
    "button-360x110": (360, 110, 55), "button-260x84": (260, 84, 42), "button-220x84": (220, 84, 42),
    "button-160x160": (160, 160, 36), "round-96": (96, 96, 48), "pill-240x64": (240, 64, 32),
    "tile-170x170": (170, 170, 30), "bar-520x24": (520, 24, 12), "round-44": (44, 44, 22),
}
ICON = 128  # icons are square, this many pixels


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def rounded_box(px, py, hw, hh, r):
    """Signed distance to a rounded box centred at the origin (negative inside)."""
    qx, qy = abs(px) - hw + r, abs(py) - hh + r
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def polygon(px, py, points):
    d = float("inf")
    inside = False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        t = clamp01(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey))
        d = min(d, math.hypot(px - ax - ex * t, py - ay - ey * t))
        if (ay > py) != (by > py) and px < ax + (py - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) in 0..1 for the pixel centre (x, y) in pixels."""
    out = bytearray(width * height * 4)
    i = 0
    for y in range(height):
        for x in range(width):
            r, g, b, a = shade(x + 0.5, y + 0.5)
            out[i:i + 4] = bytes((round(clamp01(r) * 255), round(clamp01(g) * 255), round(clamp01(b) * 255),
                                  round(clamp01(a) * 255)))
            i += 4
    return out


def card(w, h, radius):
    """White with a soft top light and a darker lip along the bottom, like a pressed-in button."""
    W, H, R = w * SUPER, h * SUPER, radius * SUPER
    lip = min(10 * SUPER, H * 0.12)

    def shade(x, y):
        d = rounded_box(x - W / 2, y - H / 2, W / 2 - 1, H / 2 - 1, R)
        alpha = clamp01(0.5 - d)
        light = 1.0 - 0.12 * (y / H)
        inner = rounded_box(x - W / 2, y - H / 2 + lip / 2, W / 2 - 1, H / 2 - 1 - lip / 2, R)
        if inner > 0:
            light *= 0.72
        return light, light, light, alpha

    return W, H, render(W, H, shade)


def icon(coverage, colour=(1, 1, 1)):
    """An icon from a signed-distance function of (x, y) in -1..1 units (y up)."""
    scale = ICON / 2

    def shade(x, y):
        u, v = x / scale - 1, 1 - y / scale
        return (*colour, clamp01(0.5 - coverage(u, v) * scale))

    return ICON, ICON, render(ICON, ICON, shade)


def union(*ds):
    return min(ds)


def subtract(a, b):
    return max(a, -b)


def lock(u, v):
    body = rounded_box(u, v + 0.3, 0.62, 0.45, 0.12)
    ring = abs(math.hypot(u, v - 0.2) - 0.38) - 0.12
    shackle = ring if v > 0.2 else max(ring, -(v + 10))
    shackle = max(shackle, -(v - 0.05))
    hole = union(math.hypot(u, v + 0.22) - 0.13, rounded_box(u, v + 0.42, 0.05, 0.16, 0.04))
    return subtract(union(body, shackle), hole)


def gear(u, v):
    angle = math.atan2(v, u)
    teeth = 0.72 + 0.16 * clamp01(math.cos(angle * 8) * 3 + 0.5)
    return subtract(math.hypot(u, v) - teeth, math.hypot(u, v) - 0.3)


def video(u, v):
    body = rounded_box(u + 0.18, v, 0.55, 0.42, 0.14)
    lens = polygon(u, v, [(0.42, 0.0), (0.92, 0.38), (0.92, -0.38)])
    return union(body, lens)


def back(u, v):
    head = polygon(u, v, [(-0.85, 0), (-0.15, 0.62), (-0.15, -0.62)])
    shaft = rounded_box(u - 0.28, v, 0.52, 0.2, 0.08)
    return union(head, shaft)


def play(u, v):
    return polygon(u, v, [(-0.5, 0.72), (0.75, 0), (-0.5, -0.72)]) - 0.06


def star(u, v):
    points = []
    for k in range(10):
        radius = 0.9 if k % 2 == 0 else 0.38
        angle = math.pi / 2 + k * math.pi / 5
        points.append((radius * math.cos(angle), radius * math.sin(angle) - 0.06))
    return polygon(u, v, points)


def plus(u, v):
    return union(rounded_box(u, v, 0.62, 0.17, 0.08), rounded_box(u, v, 0.17, 0.62, 0.08))


def close(u, v):
    a, b = (u + v) / math.sqrt(2), (u - v) / math.sqrt(2)
    return union(rounded_box(a, b, 0.7, 0.15, 0.08), rounded_box(a, b, 0.15, 0.7, 0.08))


def car(u, v):
    body = rounded_box(u, v + 0.05, 0.88, 0.22, 0.12)
    cabin = polygon(u, v, [(-0.5, 0.12), (-0.25, 0.55), (0.35, 0.55), (0.6, 0.12)])
    wheels = union(math.hypot(u + 0.5, v + 0.3) - 0.22, math.hypot(u - 0.5, v + 0.3) - 0.22)
    return union(body, cabin - 0.04, wheels)


def grid(u, v):
    cells = [rounded_box(u - cx, v - cy, 0.32, 0.32, 0.1) for cx in (-0.42, 0.42) for cy in (-0.42, 0.42)]
    return min(cells)


def shield(u, v):
    top = rounded_box(u, v - 0.25, 0.7, 0.55, 0.15)
    point = polygon(u, v, [(-0.7, 0.1), (0.7, 0.1), (0, -0.92)])
    return union(top, point)


def pointer(u, v):
    """An arrow pointing down, at what to tap."""
    head = polygon(u, v, [(-0.75, 0.05), (0.75, 0.05), (0, -0.85)])
    return union(head, rounded_box(u, v - 0.45, 0.26, 0.45, 0.08))


def person(u, v):
    head = math.hypot(u, v - 0.38) - 0.34
    shoulders = max(rounded_box(u, v + 0.62, 0.72, 0.55, 0.5), v - 0.05 - 10 * 0)
    return union(head, max(shoulders, -(v + 0.9)))


def coin():
    def shade(x, y):
        u, v = x / (ICON / 2) - 1, 1 - y / (ICON / 2)
        d = math.hypot(u, v)
        alpha = clamp01(0.5 - (d - 0.9) * ICON / 2)
        if d > 0.72:
            r, g, b = 0.96, 0.62, 0.05  # the rim
        else:
            shine = 0.12 * clamp01(v + 0.4)
            r, g, b = 1.0, 0.8 + shine, 0.18 + shine
            mark = rounded_box(u, v, 0.14, 0.42, 0.07)
            if mark < 0:
                r, g, b = 0.96, 0.62, 0.05
        return r, g, b, alpha

    return ICON, ICON, render(ICON, ICON, shade)


ICONS = {"icon-lock": lock, "icon-settings": gear, "icon-video": video, "icon-back": back, "icon-play": play,
         "icon-star": star, "icon-plus": plus, "icon-close": close, "icon-car": car, "icon-more": grid,
         "icon-privacy": shield, "icon-avatar": person,
         "icon-pointer": pointer}


def banner():
    """The title's backdrop: a deep-blue band with a wave along its foot and a golden rim."""
    W, H = 1000, 250

    def shade(x, y):
        d = rounded_box(x - W / 2, y - H / 2, W / 2 - 2, H / 2 - 2, 60)
        alpha = clamp01(0.5 - d)
        t = y / H
        r, g, b = 0.05 + 0.05 * t, 0.2 + 0.25 * t, 0.45 + 0.3 * t
        wave = H * 0.78 + 10 * math.sin(x / W * math.pi * 6)
        if y > wave:
            r, g, b = 0.1, 0.62, 0.82
            if y < wave + 6:
                r, g, b = 0.85, 0.95, 1.0
        if d > -8:
            r, g, b = 1.0, 0.78, 0.2
        return r, g, b, alpha

    return W, H, render(W, H, shade)


def promotion_placeholder():
    """What a promotion widget shows until a promotion picture arrives (a tap then opens the
    publisher's page of games): a blue tile with the more-games grid in white, in full colour,
    since the widget shows downloaded pictures untinted."""
    side = 150 * SUPER
    half = side / 2

    def shade(x, y):
        alpha = clamp01(0.5 - rounded_box(x - half, y - half, half - 1, half - 1, 30 * SUPER))
        t = y / side
        r, g, b = 0.16 - 0.08 * t, 0.56 - 0.16 * t, 0.92 - 0.2 * t
        u, v = (x - half) / (half * 0.42), (half - y) / (half * 0.42)
        if grid(u, v) < 0:
            r, g, b = 1, 1, 1
        return r, g, b, alpha

    return side, side, render(side, side, shade)


def splash_backdrop():
    """Sky over a sunlit sea, for the splash screen (stretched over the whole screen)."""
    W, H = 640, 400
    horizon = H * 0.58

    def shade(x, y):
        if y < horizon:
            t = y / horizon
            r, g, b = 0.12 + 0.6 * t, 0.32 + 0.52 * t, 0.72 + 0.23 * t
            sun = math.hypot(x - W * 0.72, y - horizon * 0.62)
            glow = clamp01(1 - sun / 120) ** 2
            r, g, b = r + glow * 0.8, g + glow * 0.65, b + glow * 0.2
        else:
            t = (y - horizon) / (H - horizon)
            r, g, b = 0.1 - 0.06 * t, 0.45 - 0.2 * t, 0.68 - 0.25 * t
            glitter = 0.25 * clamp01(1 - abs(x - W * 0.72) / (40 + 120 * t)) * (0.5 + 0.5 * math.sin(y * 1.7))
            r, g, b = r + glitter, g + glitter, b + glitter
        return r, g, b, 1

    return W, H, render(W, H, shade)


def pictures():
    for name, (w, h, r) in CARDS.items():
        yield name, card(w, h, r)
    for name, shape in ICONS.items():
        yield name, icon(shape)
    yield "icon-coin", coin()
    yield "title-banner", banner()
    yield "promotion-placeholder", promotion_placeholder()
    yield "splash-backdrop", splash_backdrop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    args = parser.parse_args()
    stale = []
    for name, (width, height, rgba) in pictures():
        path = os.path.join(OUT, name + ".png")
        data = png.encode(width, height, rgba)
        try:
            with open(path, "rb") as existing:
                if existing.read() == data:
                    continue
        except FileNotFoundError:
            pass
        stale.append(name)
        if not args.check:
            os.makedirs(OUT, exist_ok=True)
            with open(path, "wb") as out:
                out.write(data)
    for name in stale:
        print(("would change " if args.check else "wrote ") + f"textures/menus/{name}.png")
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
