#!/usr/bin/env python3
"""The game's own autoplay drives shipped levels headless, as a player would.

  playthrough.py GAME ASSETS --mode M     every level of mode M, each one boarded through the driver
                                          line-up: in a row from the first up to the next-level cap,
                                          each later one on its own
  playthrough.py GAME ASSETS --twice M L  level L of mode M twice: the same frames and car position
  playthrough.py GAME ASSETS --golden FILE [--update]
                                          the level FILE names ends in the frames and car state hash
                                          committed there (--update writes what the game makes now)

A level the autoplay cannot finish within its time is a content bug: fix the level or its route.
Only the Python standard library is used.
"""
import argparse
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

LEVEL_LISTS = {0: "levels/simple-stunt.json", 1: "levels/gt-stunt.json", 2: "levels/race.json",
               3: "levels/parking.json"}
UNLOCKED_KEYS = {0: "campunlocklvl", 1: " survUnlockLvl", 2: "multiplayerunlockedlevel", 3: "parkingunlockedlevel"}
FRAMES_PER_SECOND = 60
LEVEL_SECONDS = 150  # simulated seconds a level may take
NEXT_LEVEL_CAP = 26  # the next-level step moves no further: a level past it is played on its own
BOARDED = re.compile(r"autoplay: boarded mode (\d+) level (\d+) after")
FINAL_STATE = re.compile(r"autoplay: final state of mode (\d+) level (\d+): (\d+) frames, hash ([0-9a-f]{16})")
COMPLETED = re.compile(r"autoplay: completed mode (\d+) level (\d+) after (\d+) frames(?:, in place \d+ of \d+)?, car at (\(.*\))")


def level_count(assets, mode):
    with open(os.path.join(assets, LEVEL_LISTS[mode]), encoding="utf-8") as f:
        return len(json.load(f)["levels"])


DATA_FOLDERS = []  # removed when every check passed, kept to look into otherwise


def autoplay(game, assets, mode, level, levels):
    """Runs the game; (exit code, its log text, its data folder)."""
    data = tempfile.mkdtemp(prefix="breakwater-playthrough-")
    DATA_FOLDERS.append(data)
    log_path = os.path.join(data, "game.log")
    command = [game, "--headless", "--autoplay", "--data-dir", data, "--scene", "2", "--mode", str(mode),
               "--level", str(level), "--levels", str(levels), "--log", log_path]
    # Headroom over the simulated limit for a slow machine; the game itself stops at its limit.
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, BREAKWATER_ASSETS=assets), timeout=60 + levels * LEVEL_SECONDS)
    with open(log_path, encoding="utf-8", errors="replace") as f:
        return result.returncode, f.read(), data


def completions(log):
    return [(int(m[1]), int(m[2]), int(m[3]), m[4]) for m in COMPLETED.finditer(log)]


def analytics_names(data):
    path = os.path.join(data, "analytics", "engine.jsonl")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line)["name"] for line in f if line.strip()]


def saved_int(data, key):
    with sqlite3.connect(os.path.join(data, "save.db")) as db:
        row = db.execute("SELECT value FROM entries WHERE key = ?", (key,)).fetchone()
    return row[0] if row else None


def play_levels(game, assets, mode, first, levels):
    """Plays `levels` levels of `mode` in a row from `first`; (problems, completions, data folder)."""
    code, log, data = autoplay(game, assets, mode, first, levels)
    problems = []
    done = completions(log)
    for _, level, frames, at in done:
        print(f"mode {mode} level {level}: {frames / FRAMES_PER_SECOND:.1f} simulated s, car at {at}")
    if code != 0:
        failed = [line for line in log.splitlines() if "autoplay:" in line and "[error]" in line]
        problems.append(f"exit code {code}: " + ("; ".join(failed) or "no autoplay error logged"))
    expected = list(range(first, first + levels))
    if [level for _, level, _, _ in done] != expected:
        problems.append(f"completed levels {[level for _, level, _, _ in done]}, expected {expected}")
    boarded = [int(m[2]) for m in BOARDED.finditer(log)]
    if boarded != expected:
        problems.append(f"levels boarded through the driver selection {boarded}, expected {expected}")
    slow = [level for _, level, frames, _ in done if frames > LEVEL_SECONDS * FRAMES_PER_SECOND]
    if slow:
        problems.append(f"levels over {LEVEL_SECONDS} simulated s: {slow}")
    names = analytics_names(data)
    missing = [k for k in expected if f"lvl_comp_{k}" not in names]
    if missing:
        problems.append(f"no lvl_comp event for levels {missing}")
    return problems, data


def play_mode(game, assets, mode):
    count = level_count(assets, mode)
    in_a_row = min(count, NEXT_LEVEL_CAP + 1)
    problems, data = play_levels(game, assets, mode, 0, in_a_row)
    unlocked = saved_int(data, UNLOCKED_KEYS[mode])
    if unlocked != in_a_row:
        problems.append(f"unlocked level is {unlocked}, expected {in_a_row}")
    for level in range(in_a_row, count):
        problems += play_levels(game, assets, mode, level, 1)[0]
    return problems


def play_twice(game, assets, mode, level):
    runs = []
    for _ in range(2):
        code, log, _ = autoplay(game, assets, mode, level, 1)
        done = completions(log)
        if code != 0 or len(done) != 1:
            return [f"mode {mode} level {level} was not completed (exit code {code})"]
        runs.append(done[0][2:])
    print(f"mode {mode} level {level}: {runs[0][0]} frames, car at {runs[0][1]}; again: {runs[1][0]} frames, "
          f"car at {runs[1][1]}")
    return [] if runs[0] == runs[1] else ["the two runs differ"]


def check_golden(game, assets, path, update):
    with open(path, encoding="utf-8") as f:
        golden = json.load(f)
    mode, level = golden["mode"], golden["level"]
    code, log, _ = autoplay(game, assets, mode, level, 1)
    final = FINAL_STATE.search(log)
    if code != 0 or not final:
        return [f"mode {mode} level {level} was not completed (exit code {code})"]
    frames, state = int(final[3]), final[4]
    print(f"mode {mode} level {level}: {frames} frames, hash {state}; committed: {golden['frames']} frames, "
          f"hash {golden['hash']}")
    if update:
        golden.update(frames=frames, hash=state)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(golden, f, indent=2)
            f.write("\n")
        print(f"wrote {path}: commit it with the change that moved it, saying why")
        return []
    if (frames, state) != (golden["frames"], golden["hash"]):
        return [f"the level now ends after {frames} frames with hash {state}, not as committed in {path}; if the "
                "change meant to move it, run scripts/update-golden and say why in the commit (docs/determinism.md)"]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("--mode", type=int, choices=sorted(LEVEL_LISTS))
    parser.add_argument("--twice", type=int, nargs=2, metavar=("MODE", "LEVEL"))
    parser.add_argument("--golden", metavar="FILE")
    parser.add_argument("--update", action="store_true", help="with --golden: write the result into FILE")
    args = parser.parse_args()
    if args.golden:
        problems = check_golden(args.game, args.assets, args.golden, args.update)
    elif args.twice:
        problems = play_twice(args.game, args.assets, *args.twice)
    elif args.mode is not None:
        problems = play_mode(args.game, args.assets, args.mode)
    else:
        parser.error("give --mode, --twice or --golden")
    for problem in problems:
        print("playthrough: " + problem, file=sys.stderr)
    if problems:
        print("playthrough: the runs' logs and saved state are kept in " + " ".join(DATA_FOLDERS), file=sys.stderr)
        return 1
    for data in DATA_FOLDERS:
        shutil.rmtree(data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
