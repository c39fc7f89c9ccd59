#!/usr/bin/env bash
# Starts the real program on a virtual X display, finds its start screen where
# the first tick puts it, and ends the program with the start screen's exit
# button, as a student would.
#   start_and_exit.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
start_x 1280x1024x24
program="$1"
export QT_QPA_PLATFORM=xcb
fail() { session_fail "$@"; }

"$program" &
pid=$!
session_pids+=("$pid")

wid="$(wait_window '^Form3$')"
[[ -n "$wid" ]] || fail "the start screen never appeared"

# The first tick brings the window down to 2700 twips (180 pixels).
settled=""
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    if [[ "$Y" == 180 ]]; then
        settled=yes
        break
    fi
    sleep 0.1
done
[[ -n "$settled" ]] || fail "the start screen did not settle at y=180 (y=$Y)"
[[ "$WIDTH" == 646 && "$HEIGHT" == 397 ]] || fail "start screen is ${WIDTH}x${HEIGHT}, not 646x397"
screen_width="$(xdotool getdisplaygeometry | cut -d' ' -f1)"
(( X - (screen_width - WIDTH) / 2 <= 1 && (screen_width - WIDTH) / 2 - X <= 1 )) || fail "start screen not centred across (x=$X)"
echo "start screen at ${X},${Y}, ${WIDTH}x${HEIGHT}"

# The exit button, pressed in its middle.
press "$wid" Form3 Command2

wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
echo "the exit button ended the program"
