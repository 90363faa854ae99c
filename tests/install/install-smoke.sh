#!/usr/bin/env bash
# The install check: `cmake --install` into a fresh prefix, then the installed game, started from an
# unrelated folder with no BREAKWATER_ASSETS, autoplays one level headless from the installed assets.
# usage: install-smoke.sh <build folder> <work folder>
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
prefix="$work/prefix" elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for file in bin/breakwater share/breakwater/scenes/gameplay.json share/applications/breakwater.desktop \
            share/icons/hicolor/48x48/apps/breakwater.png share/icons/hicolor/256x256/apps/breakwater.png; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

cd "$elsewhere"
status=0
env -u BREAKWATER_ASSETS "$prefix/bin/breakwater" --headless --autoplay --data-dir "$work/data" --scene 2 \
  --mode 3 --level 0 --levels 1 --log "$work/game.log" >/dev/null 2>&1 || status=$?
grep -F "assets in $prefix/share/breakwater" "$work/game.log" || { echo "the installed assets were not used"; exit 1; }
grep -F "autoplay: completed mode 3 level 0" "$work/game.log" || { echo "the level was not completed"; exit 1; }
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
