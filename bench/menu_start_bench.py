#!/usr/bin/env python3
"""Launch to the main menu's first frame, whole process: the time from starting the game to the
navigator's "panel stacked MainMenu" line (written in the menu scene's first frame, which is drawn
at that frame's end), less the splash's fixed 2 s in a window. Headless the splash's wait is
simulated, so the figure is the whole cost of getting there.

  python3 bench/menu_start_bench.py GAME [RUNS]        (under xvfb-run for the window figure)

Prints the median and range over RUNS (default 5) for a window when DISPLAY is set, and headless.
Only the Python standard library is used.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
SPLASH_SECONDS = 2.0
MARK = "panel stacked MainMenu"


def one_run(game, headless):
    with tempfile.TemporaryDirectory(prefix="breakwater-menu-start-") as work:
        log = os.path.join(work, "game.log")
        command = [game, "--data-dir", os.path.join(work, "data"), "--ads", "nofill", "--log", log, "--seconds", "4"]
        if headless:
            command.insert(1, "--headless")
        start = time.monotonic()
        game_process = subprocess.Popen(command, env=dict(os.environ, BREAKWATER_ASSETS=ASSETS),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while time.monotonic() - start < 30:
                if os.path.exists(log):
                    with open(log, encoding="utf-8", errors="replace") as f:
                        if MARK in f.read():
                            return time.monotonic() - start - (0 if headless else SPLASH_SECONDS)
                if game_process.poll() is not None:
                    break
                time.sleep(0.002)
        finally:
            game_process.kill()
            game_process.wait()
    raise SystemExit(f"no '{MARK}' line within 30 s")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    game, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 5
    kinds = ([("window", False)] if os.environ.get("DISPLAY") else []) + [("headless", True)]
    for name, headless in kinds:
        figures = [one_run(game, headless) * 1000 for _ in range(runs)]
        print(f"{name}: median {statistics.median(figures):.0f} ms, range {min(figures):.0f}-{max(figures):.0f} ms "
              f"({'after the splash' if not headless else 'from launch'}, {runs} runs)")


if __name__ == "__main__":
    main()
