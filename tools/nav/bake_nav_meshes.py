#!/usr/bin/env python3
"""Bakes the navigation tiles of the drivers' walk area, so a level reads its mesh instead of building it.

Run from anywhere:  python3 tools/nav/bake_nav_meshes.py GAME [--check]
GAME is a built breakwater. It plays the first frames of each mode's first level headless with
--bake-nav-meshes (the walk area's mesh is built on the gameplay scene's first frames, before a
level is placed), and keeps in assets/nav/ exactly the tiles those runs built (one file per distinct
walk area, named after the key of its geometry and build settings; docs/navigation.md). A walk area
without its tile is still built at run time, so a missing tile costs time, never the game.
The output is deterministic; --check only reports (exit 1) if the checked-in tiles differ.
"""
import argparse
import concurrent.futures
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ASSETS, "nav")
RUNS = [(0, 0), (1, 0), (2, 0), (3, 0)]  # (mode, level): each mode's first level
FRAMES = 30  # the scene's first frames build the walk area's mesh (by frame 5 today)
BUILT_LINE = "navigation mesh built:"


def bake(game, mode, level, into):
    """Runs the level's start with baking on; None, or why it baked nothing."""
    with tempfile.TemporaryDirectory(prefix="breakwater-nav-bake-") as data:
        log = os.path.join(data, "game.log")
        command = [game, "--headless", "--autoplay", "--data-dir", data, "--scene", "2", "--mode", str(mode),
                   "--level", str(level), "--frames", str(FRAMES), "--bake-nav-meshes", into, "--log", log]
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, BREAKWATER_ASSETS=ASSETS), timeout=120)
        with open(log, encoding="utf-8", errors="replace") as f:
            if BUILT_LINE not in f.read():
                return f"mode {mode} level {level}: no navigation mesh built in its first {FRAMES} frames"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game", help="the built breakwater program")
    parser.add_argument("--check", action="store_true", help="only report whether assets/nav is up to date")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="breakwater-nav-tiles-") as baked:
        workers = max(1, min(4, len(os.sched_getaffinity(0))))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            problems = [p for p in pool.map(lambda run: bake(args.game, *run, baked), RUNS) if p]
        if problems:
            print("\n".join(problems), file=sys.stderr)
            return 1
        made = sorted(os.listdir(baked))
        kept = sorted(n for n in os.listdir(OUT) if n.endswith(".navtile")) if os.path.isdir(OUT) else []
        if args.check:
            stale = [n for n in made if n not in kept or not filecmp.cmp(os.path.join(baked, n), os.path.join(OUT, n), shallow=False)]
            extra = [n for n in kept if n not in made]
            for name in stale:
                print(f"assets/nav/{name} is missing or differs from what the game builds", file=sys.stderr)
            for name in extra:
                print(f"assets/nav/{name} is no walk area's tile any more", file=sys.stderr)
            if stale or extra:
                print("run: python3 tools/nav/bake_nav_meshes.py GAME", file=sys.stderr)
                return 1
            print(f"assets/nav: {len(made)} tile(s) up to date")
            return 0
        os.makedirs(OUT, exist_ok=True)
        for name in kept:
            if name not in made:
                os.remove(os.path.join(OUT, name))
        for name in made:
            shutil.copyfile(os.path.join(baked, name), os.path.join(OUT, name))
        print(f"assets/nav: {len(made)} tile(s) written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
