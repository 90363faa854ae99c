#!/usr/bin/env python3
"""Headless autoplay of whole levels on one core: simulated seconds per wall second and the
process's peak memory. Figures go to docs/performance.md.

  python3 bench/autoplay_bench.py build/game/breakwater [--runs N] [MODE:LEVEL ...]
      (default 0:0 1:3 2:0 3:0, 5 runs)

Each run is a pair, one after the other on the same core: the whole level with the autoplay, then
the same start-up alone (the process, the splash scene's hand-over, the level's first frames). The
driving speed of a pair is the level's simulated time over the difference of the two. Figures are
medians over the pairs, with the lowest and highest in brackets; a pair whose start-up is not below
its whole run is refused (the machine was busy in one of them), and no driving figure is printed
when too few pairs are left.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

COMPLETED = re.compile(r"autoplay: completed mode \d+ level \d+ after (\d+) frames")
STOPPED = re.compile(r"stopped after (\d+) frames")
FRAMES_PER_SECOND = 60
STARTUP_FRAMES = 2


# Every run on one core: the lowest of those the bench was started on (`taskset -c 5 python3 ...`).
CORE = str(min(os.sched_getaffinity(0)))


def timed_run(game, mode, level, *extra):
    """(exit code, wall seconds, peak MB, log text) of one headless run on CORE."""
    with tempfile.TemporaryDirectory(prefix="breakwater-bench-") as data:
        log = os.path.join(data, "game.log")
        command = ["taskset", "-c", CORE, game, "--headless", "--data-dir", data, "--scene", "2",
                   "--mode", str(mode), "--level", str(level), "--log", log, *extra]
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)  # this child's own peak, not the largest so far
        wall = time.perf_counter() - start
        with open(log, encoding="utf-8", errors="replace") as f:
            return os.waitstatus_to_exitcode(status), wall, usage.ru_maxrss / 1024, f.read()


def spread(values, form):
    """'median (lowest-highest)' of the values, each written with `form`."""
    return f"{form(statistics.median(values))} ({form(min(values))}-{form(max(values))})"


def run(game, mode, level, runs):
    # One untimed run first: the first run of a level pays for a cold file cache.
    timed_run(game, mode, level, "--frames", str(STARTUP_FRAMES))
    walls, startups, peaks, simulated = [], [], [], None
    for _ in range(runs):
        code, wall, peak_mb, text = timed_run(game, mode, level, "--autoplay")
        driven, stopped = COMPLETED.search(text), STOPPED.search(text)
        if code != 0 or not driven or not stopped:
            return f"mode {mode} level {level}: not completed (exit code {code})"
        simulated = int(stopped[1]) / FRAMES_PER_SECOND
        _, startup, _, _ = timed_run(game, mode, level, "--frames", str(STARTUP_FRAMES))
        walls.append(wall)
        startups.append(startup)
        peaks.append(peak_mb)
    whole = [simulated / wall for wall in walls]
    line = (f"mode {mode} level {level}: {simulated:.1f} simulated s, {runs} pairs; whole process "
            f"{spread(walls, lambda v: f'{v:.2f}')} wall s = {spread(whole, lambda v: f'{v:.0f}')}x real time; "
            f"start-up {spread(startups, lambda v: f'{v:.3f}')} s; ")
    driving = [simulated / (wall - startup) for wall, startup in zip(walls, startups) if startup < wall]
    refused = runs - len(driving)
    if len(driving) * 2 <= runs:
        line += f"driving: no figure, the start-up was not below the whole run in {refused} of {runs} pairs"
    else:
        line += f"driving {spread(driving, lambda v: f'{v:.0f}')}x real time"
        if refused:
            line += f" ({refused} pairs refused: start-up not below the whole run)"
    return line + f"; peak memory {spread(peaks, lambda v: f'{v:.0f}')} MB"


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    game, rest = args[0], args[1:]
    runs = 5
    if rest[:1] == ["--runs"]:
        if len(rest) < 2 or not rest[1].isdigit() or int(rest[1]) < 1:
            print("--runs needs a number of pairs (1, 2, ...)", file=sys.stderr)
            return 2
        runs, rest = int(rest[1]), rest[2:]
    for spec in rest or ["0:0", "1:3", "2:0", "3:0"]:
        try:
            mode, level = (int(part) for part in spec.split(":"))
        except ValueError:
            print(f"'{spec}' is not MODE:LEVEL", file=sys.stderr)
            return 2
        print(run(game, mode, level, runs), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
