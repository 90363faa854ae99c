#!/usr/bin/env python3
"""Drawn gameplay frames in a window: the frame times `--bench-frames` prints, for all cores and for
two software-rasteriser threads pinned to two cores (LP_NUM_THREADS=2, taskset -c 0,1, or the two
cpus `--cpus` names).

  DISPLAY=:N python3 bench/frame_bench.py build/game/breakwater [--runs R] [--frames F] [--cpus A,B]
      [MODE:LEVEL ...]
      (default 1:9 2:9, the largest shipped levels; 3 runs of 600 frames; the two threads on cpus 0,1)

The computer driver plays the level from the car (no intro, no driver line-up: the frames measured are
the driving), so the camera moves along the track as in a game. The two
setups run in turn (all cores, two cores, all cores, ...); each line has the median over the runs of
each run's median and p99, with the lowest and highest in brackets.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

SUMMARY = re.compile(r"frames (\d+), median ([\d.]+) ms, p99 ([\d.]+) ms")
CPUS = re.compile(r"\d+,\d+")


def setups(cpus):
    """The runs to take in turn: all cores, then two rasteriser threads pinned to `cpus`."""
    return {"all cores": ([], {}), f"2 threads on cpus {cpus}": (["taskset", "-c", cpus], {"LP_NUM_THREADS": "2"})}


def one_run(game, mode, level, frames, prefix, env):
    with tempfile.TemporaryDirectory(prefix="breakwater-frames-") as data:
        command = [*prefix, game, "--data-dir", data, "--scene", "2", "--mode", str(mode), "--level",
                   str(level), "--autoplay", "--skip-intro-and-drivers", "--bench-frames", str(frames)]
        done = subprocess.run(command, env={**os.environ, **env}, capture_output=True, text=True, timeout=600)
        found = SUMMARY.search(done.stdout)
        return (float(found[2]), float(found[3])) if found else None


def spread(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f}-{max(values):.1f})"


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    game, rest, runs, frames, cpus = args[0], args[1:], 3, 600, "0,1"
    while rest[:1] in (["--runs"], ["--frames"], ["--cpus"]):
        if rest[0] == "--cpus":
            if len(rest) < 2 or not CPUS.fullmatch(rest[1]):
                print("--cpus needs two cpu numbers, as in 2,3", file=sys.stderr)
                return 2
            cpus, rest = rest[1], rest[2:]
            continue
        if len(rest) < 2 or not rest[1].isdigit() or int(rest[1]) < 1:
            print(f"{rest[0]} needs a whole number above 0", file=sys.stderr)
            return 2
        if rest[0] == "--runs":
            runs = int(rest[1])
        else:
            frames = int(rest[1])
        rest = rest[2:]
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run it under a desktop or Xvfb (1280x720x24)", file=sys.stderr)
        return 2
    for spec in rest or ["1:9", "2:9"]:
        mode, level = (int(part) for part in spec.split(":"))
        chosen = setups(cpus)
        results = {name: [] for name in chosen}
        for _ in range(runs):
            for name, (prefix, env) in chosen.items():
                result = one_run(game, mode, level, frames, prefix, env)
                if result:
                    results[name].append(result)
        for name, found in results.items():
            if not found:
                print(f"mode {mode} level {level}, {name}: no frame times printed", flush=True)
                continue
            print(f"mode {mode} level {level}, {name}: {len(found)} runs of {frames} frames, median "
                  f"{spread([m for m, _ in found])} ms, p99 {spread([p for _, p in found])} ms", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
