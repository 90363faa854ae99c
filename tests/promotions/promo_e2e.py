#!/usr/bin/env python3
"""The game against the promotion server on loopback, end to end.

First a normal server: the game fetches the promotions, downloads every picture, and the main
menu's icon widgets show them (their impression events, and the widget's pixels in a
screenshot). Then each fault mode of the server: the game still plays a level through, and logs
and reports what the fault calls for.

usage: promo_e2e.py GAME ASSETS SERVER_SCRIPT
"""
import json
import os
import select
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

RUN_SECONDS_LIMIT = 60  # wall clock per game run; a hang is a failure, not a stuck CI job


def start_server(script, fault, folder):
    server = subprocess.Popen([sys.executable, script, "--fault", fault, "--slow-seconds", "30", "--lifetime", "120"],
                              stdout=subprocess.PIPE, text=True)
    ready, _, _ = select.select([server.stdout], [], [], 10)
    line = server.stdout.readline() if ready else ""
    if not line.startswith("listening on "):
        server.kill()
        raise SystemExit("promotion server (%s) did not start: %r" % (fault, line))
    return server, line.split()[-1]


def run_game(game, assets, url, folder, *extra):
    command = [game, "--headless", "--data-dir", str(folder), "--promo-server", url, *extra]
    env = dict(os.environ, BREAKWATER_ASSETS=assets)
    started = time.monotonic()
    result = subprocess.run(command, capture_output=True, text=True, env=env, timeout=RUN_SECONDS_LIMIT)
    return result, time.monotonic() - started


def events(folder, sink):
    path = Path(folder) / "analytics" / (sink + ".jsonl")
    return [json.loads(line) for line in path.read_text().splitlines()] if path.exists() else []


def names(folder, sink):
    """The promotion service's events (the game's own, such as level starts, left out)."""
    return [e["name"] for e in events(folder, sink) if not e["name"].startswith("lvl_")]


def png_pixel(path, x, y):
    """The RGBA pixel at (x, y) from the top-left of an 8-bit RGBA, non-interlaced PNG."""
    data = Path(path).read_bytes()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[9] == 6, "expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, previous = zlib.decompress(idat), width * 4, bytearray(width * 4)
    for row in range(y + 1):
        line = bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        kind = raw[row * (stride + 1)]
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
    return tuple(previous[x * 4:x * 4 + 4])


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition


def autoplay(game, assets, url, folder, checks, case):
    result, seconds = run_game(game, assets, url, folder, "--scene", "2", "--autoplay", "--mode", "0", "--level", "0")
    log = result.stdout + result.stderr
    checks.expect(result.returncode == 0 and "autoplay: all 1 levels completed" in log,
                  "%s: the level was not played through (exit %d)" % (case, result.returncode))
    return log, seconds


def main():
    game, assets, script = sys.argv[1:4]
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="breakwater-promo-e2e-") as root:
        # A working server: fetched, downloaded, shown on the main menu.
        server, url = start_server(script, "none", root)
        try:
            folder = Path(root) / "none"
            shot = Path(root) / "menu.png"
            result, _ = run_game(game, assets, url, folder, "--scene", "1", "--seconds", "5", "--screenshot", str(shot))
            engine = names(folder, "engine")
            sdk = names(folder, "sdk")
            checks.expect(result.returncode == 0, "none: the game exited %d" % result.returncode)
            checks.expect(engine.count("UTM_ServerRequest_Successful") == 1, "none: no successful request: %s" % engine)
            checks.expect(engine.count("UTM_TextureRequest_Successful") == 5, "none: pictures missing: %s" % engine)
            checks.expect("kestrel_MainMenu_icon" in sdk and "skyrun_MainMenu_icon" in sdk,
                          "none: the menu's widgets showed no promotions: %s" % sdk)
            checks.expect("kestrel_MainMenu_icon" not in engine, "none: impressions go to the SDK only")
            # The first widget's middle, 40 + 75 canvas units from the left and 55 below the middle, at
            # 0.9 pixels per unit in a 1280 x 720 shot: a picture, not the white tile.
            if checks.expect(shot.exists(), "none: no screenshot"):
                pixel = png_pixel(shot, round(115 * 0.9), round(360 + 55 * 0.9))
                checks.expect(min(pixel[:3]) < 200, "none: the widget shows no picture, pixel %s" % (pixel,))
            log, _ = autoplay(game, assets, url, Path(root) / "none-play", checks, "none")
        finally:
            server.terminate()
            server.wait(10)

        faults = {
            "refused": lambda log, f: (
                checks.expect(all("Network Connection Error (retry - %d time(s))" % n in log for n in range(1, 7)),
                              "refused: retry lines 1-6 missing"),
                checks.expect("(retry - 7 time(s))" not in log, "refused: a seventh attempt"),
                checks.expect(names(f, "engine").count("UTM_ServerRequest_Error") == 1
                              and names(f, "sdk").count("UTM_ServerRequest_Error") == 1,
                              "refused: UTM_ServerRequest_Error not sent once to both sinks")),
            "slow": lambda log, f: (
                checks.expect("API Response" not in log, "slow: an answer arrived that should still be on its way"),
                checks.expect(names(f, "engine") == ["UTM_ServerRequest_Send"], "slow: %s" % names(f, "engine"))),
            "too-many": lambda log, f: (
                checks.expect("Too Many Requests to Server. Wait for 10 mints, then Re-Launch the Application" in log,
                              "too-many: no refusal line"),
                checks.expect(names(f, "engine") == ["UTM_ServerRequest_Send"], "too-many: %s" % names(f, "engine"))),
            "invalid-json": lambda log, f: (
                checks.expect("Issue in Data From Server Side." in log, "invalid-json: no data line"),
                checks.expect("UTM_ServerRequest_DataInvalid" in names(f, "sdk")
                              and "UTM_ServerRequest_DataInvalid" in names(f, "engine"),
                              "invalid-json: UTM_ServerRequest_DataInvalid not sent to both sinks")),
            "missing-picture": lambda log, f: (
                checks.expect(names(f, "engine").count("UTM_TextureRequest_Error") == 5,
                              "missing-picture: %s" % names(f, "engine")),
                checks.expect(not any(n.endswith("_MainMenu_icon") for n in names(f, "sdk")),
                              "missing-picture: a widget showed a promotion without a picture")),
        }
        for fault, check in faults.items():
            server, url = start_server(script, fault, root)
            try:
                folder = Path(root) / fault
                log, seconds = autoplay(game, assets, url, folder, checks, fault)
                check(log, folder)
                checks.expect(seconds < 20, "%s: the game took %.1f s to play and quit" % (fault, seconds))
            finally:
                server.terminate()
                server.wait(10)

    for failure in checks.failures:
        print("FAIL " + failure)
    print("promotion end-to-end: %d problem(s)" % len(checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
