#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and stops the display afterwards.
#   with-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
# Xvfb picks a free display number itself and writes it to us (-displayfd), so window tests
# started side by side never share a display, as two `xvfb-run -a` looking for a free number at
# the same moment can (the second test then photographs the first one's game).
set -euo pipefail
screen=$1
shift
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 200); do  # up to 10 s for the server to come up on a loaded machine
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number_file" ] || { echo "Xvfb gave no display number within 10 s" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$number_file")" "$@"
