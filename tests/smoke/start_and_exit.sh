#!/usr/bin/env bash
# Starts the real program on a virtual X display, finds its start screen where
# the first tick puts it, and ends the program with the start screen's exit
# button, as a student would.
#   start_and_exit.sh PATH-TO-PROGRAM
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@"
fi
program="$2"
export QT_QPA_PLATFORM=xcb

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$program" &
pid=$!

wid=""
for _ in $(seq 100); do
    wid="$(xdotool search --onlyvisible --name '^Form3$' 2>/dev/null | head -n1 || true)"
    [[ -n "$wid" ]] && break
    sleep 0.1
done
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

# The exit button: 5280, 4680, 4095 x 1095 twips; press its middle.
xdotool mousemove --window "$wid" 488 349 click 1

for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        [[ "$status" == 0 ]] || fail "the program ended with status $status"
        echo "the exit button ended the program"
        exit 0
    fi
    sleep 0.1
done
fail "the program was still running after the exit button"
