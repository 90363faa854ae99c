#!/usr/bin/env python3
"""Headless autoplay of whole levels on one core: simulated seconds per wall second and the
process's peak memory. Figures go to docs/performance.md.

  python3 bench/autoplay_bench.py build/game/breakwater [MODE:LEVEL ...]   (default 0:0 1:3 2:0 3:0)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

COMPLETED = re.compile(r"autoplay: completed mode \d+ level \d+ after (\d+) frames")
STOPPED = re.compile(r"stopped after (\d+) frames")
FRAMES_PER_SECOND = 60


def timed_run(game, mode, level, *extra):
    """(exit code, wall seconds, peak MB, log text) of one headless run on core 0."""
    with tempfile.TemporaryDirectory(prefix="breakwater-bench-") as data:
        log = os.path.join(data, "game.log")
        command = ["taskset", "-c", "0", game, "--headless", "--data-dir", data, "--scene", "2",
                   "--mode", str(mode), "--level", str(level), "--log", log, *extra]
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)  # this child's own peak, not the largest so far
        wall = time.perf_counter() - start
        with open(log, encoding="utf-8", errors="replace") as f:
            return os.waitstatus_to_exitcode(status), wall, usage.ru_maxrss / 1024, f.read()


REPEATS = 3  # the best of three: the first run of a level pays for a cold file cache


def best_run(game, mode, level, *extra):
    runs = [timed_run(game, mode, level, *extra) for _ in range(REPEATS)]
    return min(runs, key=lambda run: run[1])


def run(game, mode, level):
    code, wall, peak_mb, text = best_run(game, mode, level, "--autoplay")
    driven, stopped = COMPLETED.search(text), STOPPED.search(text)
    if code != 0 or not driven or not stopped:
        return f"mode {mode} level {level}: not completed (exit code {code})"
    # Start-up (the process, the splash scene's hand-over, the level's first frame) is measured on
    # its own, so the driving figure is the simulation's speed.
    _, startup, _, _ = best_run(game, mode, level, "--frames", "2")
    simulated = int(stopped[1]) / FRAMES_PER_SECOND
    return (f"mode {mode} level {level}: {simulated:.1f} simulated s in {wall:.2f} wall s "
            f"({simulated / wall:.0f}x with start-up; start-up {startup:.2f} s, driving "
            f"{simulated / max(wall - startup, 1e-6):.0f}x real time), peak memory {peak_mb:.0f} MB")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    levels = sys.argv[2:] or ["0:0", "1:3", "2:0", "3:0"]
    for spec in levels:
        mode, level = (int(part) for part in spec.split(":"))
        print(run(sys.argv[1], mode, level), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
