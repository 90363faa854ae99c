#!/usr/bin/env python3
"""Writes the in-house promotion pictures the menu's slider shows (assets/textures/promotions/).

Run from anywhere:  python3 tools/promo_server/inhouse_pictures.py [--check]
"""
import argparse
import os
import sys

from pictures import picture_for

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = ("kestrel", "skyrun", "gull")  # the publisher's games the slider promotes
FOLDER = os.path.join("textures", "promotions")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file would change")
    args = parser.parse_args()
    assets = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
    stale = []
    for game in GAMES:
        relative = os.path.join(FOLDER, game + ".png")
        path = os.path.join(assets, relative)
        picture = picture_for("inhouse-" + game, 320, 160)
        if os.path.exists(path) and open(path, "rb").read() == picture:
            continue
        stale.append(relative)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as out:
                out.write(picture)
    for relative in stale:
        print(("would change " if args.check else "wrote ") + relative)
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
