#!/usr/bin/env bash
# The window smoke check, on virtual X displays with no window manager.
# 1. The game opens a real window, draws the showcase scene and photographs it; the picture is then
#    checked region by region.
# 2. The game plays the first stunt level in a window smaller than the screen; xdotool holds the
#    gas button and clicks pause where the driving screen lays them out, then presses F11 (the ad
#    network finds no ads, so no banner covers the pause panel); the pictures must show the car
#    moved, the pause panel, and the whole picture on the full screen.
# usage: window-smoke.sh <breakwater> <test_game_app> <test_game_content> <assets folder> <work folder>
set -euo pipefail

if [[ ${1:-} == --drive ]]; then
  # Runs inside the virtual display: drives the game and takes the pictures into $3.
  game=$2 work=$3
  "$game" --scene 2 --mode 0 --level 0 --skip-intro-and-drivers --ads nofill --seconds 60 --data-dir "$work/data-drive" --log "$work/drive.log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Breakwater$' | head -1)
  # The centre of a laid-out element: "SIZE NAME LEFT TOP WIDTH HEIGHT" in layout.txt.
  at() { grep "^$1 $2 " "$work/layout.txt" | { read -r _ _ x y w h; echo $((x + w / 2)) $((y + h / 2)); }; }
  shoot() { import -window "$window" "$work/$1"; }
  sleep 5  # the scene loads and the car is handed over, in real time
  shoot still-1.png
  sleep 1
  shoot still-2.png
  read -r x y <<<"$(at 1280x720 gas)"
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  sleep 2
  shoot gas.png
  xdotool mouseup 1
  read -r x y <<<"$(at 1280x720 pause)"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
  shoot pause.png
  xdotool key F11
  sleep 2
  import -window root "$work/fullscreen.png"
  exit 0
fi

game=$1 checker=$2 content=$3 assets=$4 work=$5
mkdir -p "$work"
shot="$work/window-smoke.png"
rm -f "$shot" "$work"/*.png "$work/layout.txt"
own_display="$(dirname "$0")/support/with-own-display.sh"
BREAKWATER_ASSETS="$assets" "$own_display" 1280x720x24 \
  "$game" --frames 10 --scene-file "$assets/scenes/showcase.json" --data-dir "$work/data" --screenshot "$shot"
# A checker must really have run its checks: a filter that matches nothing would pass silently.
expect_passed() { grep -q "^\[  PASSED  \] $1 test" "$2"; }
BREAKWATER_WINDOW_SHOT="$shot" "$checker" --gtest_filter='Showcase.WindowScreenshot*' | tee "$work/check.log"
expect_passed 1 "$work/check.log"

BREAKWATER_ASSETS="$assets" BREAKWATER_LAYOUT_OUT="$work/layout.txt" \
  "$content" --gtest_filter='DrivingWindow.WritesWhereGasPauseAndResumeAre' | tee "$work/layout.log"
expect_passed 1 "$work/layout.log"
BREAKWATER_ASSETS="$assets" "$own_display" 1600x900x24 "$0" --drive "$game" "$work"
BREAKWATER_WINDOW_SHOTS="$work" "$content" --gtest_filter='WindowShots.*' | tee "$work/shots.log"
expect_passed 2 "$work/shots.log"
