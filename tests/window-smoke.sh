#!/usr/bin/env bash
# The window smoke check: the game opens a real window on a virtual X display, draws the showcase
# scene and photographs it; the picture is then checked region by region.
# usage: window-smoke.sh <breakwater> <test_game_app> <assets folder> <work folder>
set -euo pipefail
game=$1 checker=$2 assets=$3 work=$4
mkdir -p "$work"
shot="$work/window-smoke.png"
rm -f "$shot"
BREAKWATER_ASSETS="$assets" xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --frames 10 --scene-file "$assets/scenes/showcase.json" --data-dir "$work/data" --screenshot "$shot"
# The checker must really have run the check: a filter that matches nothing would pass silently.
BREAKWATER_WINDOW_SHOT="$shot" "$checker" --gtest_filter='Showcase.WindowScreenshot*' | tee "$work/check.log"
grep -q '^\[  PASSED  \] 1 test' "$work/check.log"
