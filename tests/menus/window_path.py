#!/usr/bin/env python3
"""A player's road through the menus in a real window, with a real pointer (xdotool) on a virtual
X display: splash, main menu, mode selection, level selection, level 01 (driven by the autoplay,
which leaves the game running), the level-complete panel, home, and the level selection with level
02 unlocked. A screenshot of each screen is checked at a few points whose colours only that screen
has there. Run on a virtual display of its own with a 1280 x 720 screen (tests/support/with-own-display.sh):

  window_path.py GAME ASSETS WORK

The pointer positions are the widgets' places in canvas units (tools/scenes/menu_scene.py) at this
window size: the menus follow the height (0.9 pixels per unit), the gameplay canvas the width (1).
Only the Python standard library is used, plus xdotool and ImageMagick's import.
"""
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "menus"))
import png  # noqa: E402

WIDTH, HEIGHT = 1280, 720
MENU_SCALE = HEIGHT / 800


def menu_point(x_units, y_units):
    """A point given in canvas units from the screen's middle (y up) as window pixels (y down)."""
    return round(WIDTH / 2 + x_units * MENU_SCALE), round(HEIGHT / 2 - y_units * MENU_SCALE)


PLAY = menu_point(0, -10)
SIMPLE_CARD = menu_point(-450, -20)
LEVEL_01 = menu_point(-540, 130)
LEVEL_STEP = round(120 * MENU_SCALE)  # from one level's tile to the next's
TILE_EDGE = (-36, -20)  # a point on a tile's face beside its number, from the tile's middle
COMPLETE_HOME = (WIDTH // 2 - 260, HEIGHT // 2 + 230)


def green(p):
    return p[1] > 120 and p[1] > p[0] + 40 and p[1] > p[2] + 40


def tile_blue(p):
    return p[2] > 170 and p[0] < 90


def dark_green(p):
    return p[1] > p[0] + 15 and p[1] > p[2] and p[1] < 140


# Per screen: (name, [(point, test, what it means)]).
SCREENS = {
    "main-menu": [((560, 345), green, "the PLAY button")],
    "mode-selection": [((SIMPLE_CARD[0] - 60, menu_point(0, -166)[1]), green, "the simple stunts card's PLAY badge")],
    "level-selection": [((LEVEL_01[0] + TILE_EDGE[0], LEVEL_01[1] + TILE_EDGE[1]), tile_blue, "level 01's open tile"),
                        ((LEVEL_01[0] + LEVEL_STEP + TILE_EDGE[0], LEVEL_01[1] + TILE_EDGE[1]),
                         lambda p: not tile_blue(p), "level 02 locked")],
    "loading": [((560, 345), lambda p: not green(p), "the PLAY button gone behind the loading screen")],
    "level-complete": [((60, 700), dark_green, "the level-complete panel")],
    "level-selection-after": [((LEVEL_01[0] + LEVEL_STEP + TILE_EDGE[0], LEVEL_01[1] + TILE_EDGE[1]), tile_blue,
                               "level 02 open")],
}


class Run:
    def __init__(self, game, assets, work):
        self.work = work
        os.makedirs(work, exist_ok=True)
        self.log_path = os.path.join(work, "game.log")
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)  # a new player: only level 01 is open
        command = [game, "--data-dir", data, "--ads", "nofill", "--autoplay", "--keep-running",
                   "--log", self.log_path]
        self.game = subprocess.Popen(command, env=dict(os.environ, BREAKWATER_ASSETS=assets),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.log_seen = 0

    def wait_for(self, text, seconds):
        """Polls the game's log for a line with `text` written after the last one waited for."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.game.poll() is not None:
                raise SystemExit(f"the game stopped (exit code {self.game.returncode}) before '{text}'")
            try:
                with open(self.log_path, encoding="utf-8", errors="replace") as f:
                    lines = f.read().splitlines()
            except FileNotFoundError:
                lines = []
            for index in range(self.log_seen, len(lines)):
                if text in lines[index]:
                    self.log_seen = index + 1
                    return
            time.sleep(0.1)
        raise SystemExit(f"no '{text}' in the game's log within {seconds} s")

    def screen(self, name, seconds=30):
        """Photographs the screen until its checks pass (the frame may still be on its way: on a loaded
        machine the software rasteriser can take seconds for a menu's first frames)."""
        path = os.path.join(self.work, name + ".png")
        deadline = time.monotonic() + seconds
        while True:
            # PNG24: keeps the layout png.read takes even for a one-colour frame, which import would
            # otherwise write as grey or with a palette.
            subprocess.run(["import", "-window", "root", "PNG24:" + path], check=True)
            width, height, rgba = png.read(path)
            failed = []
            for (x, y), test, meaning in SCREENS[name]:
                i = (y * width + x) * 4
                pixel = tuple(rgba[i:i + 3])
                if not test(pixel):
                    failed.append(f"{meaning} at ({x}, {y}) reads {pixel}")
            if not failed:
                print(f"{name}: ok ({path})")
                return
            if time.monotonic() > deadline:
                raise SystemExit(f"{name}: " + "; ".join(failed) + f" ({path})")
            time.sleep(0.2)

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"], check=True)

    def stop(self):
        if self.game.poll() is None:
            self.game.terminate()
            self.game.wait(timeout=20)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    run = Run(*sys.argv[1:])
    try:
        run.wait_for("panel stacked MainMenu", 60)
        run.screen("main-menu")
        run.click(PLAY)
        run.wait_for("panel stacked ModeSelection", 20)
        run.screen("mode-selection")
        run.click(SIMPLE_CARD)
        run.wait_for("panel stacked LevelSelection", 20)
        run.screen("level-selection")
        run.click(LEVEL_01)
        run.wait_for("panel stacked Loading", 20)
        run.screen("loading")
        run.wait_for("autoplay: completed mode 0 level 0", 240)
        run.wait_for("autoplay: all 1 levels completed", 10)
        run.screen("level-complete")
        time.sleep(1)  # the panel wires its buttons at its first frame, and fades them in
        run.click(COMPLETE_HOME)
        run.wait_for("scene loaded: Menu", 30)
        run.wait_for("panel stacked LevelSelection", 20)
        run.screen("level-selection-after")
    finally:
        run.stop()
    print("the road through the menus passed in a real window")


if __name__ == "__main__":
    main()
