#!/usr/bin/env python3
"""Kills the game at random moments while it autoplays levels on one data folder, hundreds of times.

After every kill the save must be an intact store of the game (never moved aside as unreadable), and
neither the unlocked level nor the coin balance may have gone back. Each run goes on from where the
last one was killed, so the levels are won one after another across the kills. Seeded: a failure
names the seed and the kill that showed it.

usage: kill_soak.py GAME ASSETS [--kills N] [--seed S] [--longest-run-seconds T]
"""
import argparse
import glob
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

UNLOCKED_KEY = "campunlocklvl"
COINS_KEY = "mpCoins"


def saved(data):
    """(integrity check result, unlocked level, coins) of the save; a missing save reads as fresh."""
    path = os.path.join(data, "save.db")
    if not os.path.exists(path):
        return "ok", 0, 0
    # A kill can leave a journal that the next open must roll back or merge, which a read-only
    # connection cannot do; the check opens a copy of the files as the game would open them, so it
    # reads what the next run will read without changing what that run finds.
    with tempfile.TemporaryDirectory(prefix="breakwater-soak-check-") as scratch:
        for name in glob.glob(path + "*"):
            shutil.copy(name, scratch)
        with sqlite3.connect(os.path.join(scratch, "save.db")) as db:
            check = db.execute("PRAGMA integrity_check").fetchone()[0]
            # A kill before the first run made its table leaves a save with nothing in it yet.
            made = db.execute("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'").fetchone()
            values = dict(db.execute("SELECT key, value FROM entries WHERE key IN (?, ?)",
                                     (UNLOCKED_KEY, COINS_KEY))) if made else {}
        db.close()
    return check, values.get(UNLOCKED_KEY, 0), values.get(COINS_KEY, 0)


def seconds_for_one_level(command, env):
    """Wall time of one level autoplayed to its end on a fresh folder: on a loaded machine the kills
    must wait longer for a level to be won between them."""
    with tempfile.TemporaryDirectory(prefix="breakwater-soak-timing-") as data:
        started = time.monotonic()
        subprocess.run(command + ["--data-dir", data, "--levels", "1", "--mode", "0", "--level", "0"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True, timeout=300)
        return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--longest-run-seconds", type=float, default=0.4)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data = tempfile.mkdtemp(prefix="breakwater-soak-")
    env = dict(os.environ, BREAKWATER_ASSETS=args.assets)
    last_unlocked = last_coins = 0
    autoplay = [args.game, "--headless", "--autoplay", "--scene", "2"]
    # Three levels' time at most: most runs win one or two levels before their kill, some none.
    longest = max(args.longest_run_seconds, 3 * seconds_for_one_level(autoplay, env))
    try:
        for kill in range(args.kills):
            # The first run picks the mode and level; the later ones go on with the stored ones.
            start = ["--mode", "0", "--level", "0"] if kill == 0 else []
            command = autoplay + ["--levels", "50", "--data-dir", data] + start
            game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            time.sleep(rng.uniform(0, longest))
            game.send_signal(signal.SIGKILL)
            game.wait()
            where = f"kill {kill + 1} of {args.kills} (seed {args.seed})"
            aside = glob.glob(os.path.join(data, "save.db.corrupt-*"))
            if aside:
                sys.exit(f"{where}: the save was found unreadable and moved aside: {aside}")
            check, unlocked, coins = saved(data)
            if check != "ok":
                sys.exit(f"{where}: the save is damaged: {check}")
            if unlocked < last_unlocked or coins < last_coins:
                sys.exit(f"{where}: went back from level {last_unlocked} and {last_coins} coins "
                         f"to level {unlocked} and {coins} coins")
            last_unlocked, last_coins = unlocked, coins
        print(f"{args.kills} kills: the save stayed intact; unlocked level {last_unlocked}, {last_coins} coins")
        if last_unlocked == 0:
            sys.exit("no level was ever completed between the kills: the soak tested nothing")
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
