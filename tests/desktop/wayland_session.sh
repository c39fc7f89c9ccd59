#!/usr/bin/env bash
# The program in a Wayland session (weston on its headless backend, with
# XWayland), started as a user starts it, with no platform chosen:
#   - with DISPLAY and WAYLAND_DISPLAY both set it runs on X: its windows are
#     X windows on XWayland that ask for the design's places (the start
#     screen centred across at 180 pixels from the top, the main screen
#     centred across, and down as far as its frame leaves room for);
#   - with DISPLAY unset it runs on Wayland itself, and its start button,
#     pressed through AT-SPI, opens the main screen.
# Either way its exit button, pressed the same way, ends it with 0.
#   wayland_session.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_bus "$@"
session_start
program="$1"
press="$(dirname "$0")/press.py"
fail() { session_fail "$@"; }
start_weston
# A Wayland session, as the desktop announces it (Qt would go to Wayland).
export XDG_SESSION_TYPE=wayland
# Qt offers its windows to assistive tools only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start="ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"
leave="ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ"

asked_place() { # WINDOW: where the window asks to be, "X Y"
    DISPLAY="$XWAYLAND_DISPLAY" xprop -id "$1" WM_NORMAL_HINTS |
        sed -n 's/.*specified location: \([-0-9]*\), \([-0-9]*\).*/\1 \2/p'
}
asks_for() { # X Y WANT-X WANT-Y EXACT-TOP
    [[ -n "$1" && -n "$2" ]] || return 1
    (($1 - $3 <= 1 && $3 - $1 <= 1)) || return 1
    if [[ -n "$5" ]]; then ((${2} == $4)); else ((${2} >= 0 && ${2} <= $4)); fi
}
check_centred() { # WHAT WINDOW WIDTH HEIGHT [TOP]: asks for its design place
    # (without TOP: centred down, or higher where its frame needs the room)
    local place x y want_x want_y
    read -r screen_w screen_h < <(DISPLAY="$XWAYLAND_DISPLAY" xdotool getdisplaygeometry)
    want_x=$(((screen_w - $3) / 2))
    want_y="${5:-$(((screen_h - $4) / 2))}"
    for _ in $(seq 50); do
        place="$(asked_place "$2")"
        read -r x y <<<"$place"
        asks_for "$x" "$y" "$want_x" "$want_y" "${5:-}" && break
        sleep 0.1
    done
    asks_for "$x" "$y" "$want_x" "$want_y" "${5:-}" ||
        fail "on X: the $1 asks for ${place:-no place}, not $want_x $want_y"
    echo "on X: the $1 asks for $x,$y on a ${screen_w}x${screen_h} screen"
}

# --- both displays: X -----------------------------------------------------
DISPLAY="$XWAYLAND_DISPLAY" "$program" &
pid=$!
session_pids+=("$pid")
form3=""
for _ in $(seq 100); do
    form3="$(DISPLAY="$XWAYLAND_DISPLAY" xdotool search --name '^Form3$' 2>/dev/null | head -n1 || true)"
    [[ -n "$form3" ]] && break
    sleep 0.1
done
[[ -n "$form3" ]] || fail "with DISPLAY set the start screen is no X window"
check_centred "start screen" "$form3" 646 397 180
/usr/bin/python3 "$press" "$pid" "$start" --opens || fail "on X: the start button did not open the main screen"
main="$(DISPLAY="$XWAYLAND_DISPLAY" xdotool search --name '^Form2$' 2>/dev/null | head -n1 || true)"
[[ -n "$main" ]] || fail "on X: the main screen is no X window"
check_centred "main screen" "$main" 534 591
/usr/bin/python3 "$press" "$pid" "$leave"
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "on X: the program ended with status $exit_status after the exit button"

# --- Wayland alone ----------------------------------------------------------
# Built with the sanitizers, the program's exit would report what Qt's Wayland
# plugin and libwayland-client leave unfreed (some 700 bytes, partly from a
# plugin already unloaded, which no suppression can name); leaks are checked
# on the X run above and by the other tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" &
pid=$!
session_pids+=("$pid")
/usr/bin/python3 "$press" "$pid" "$start" --opens || fail "on Wayland: the start button did not open the main screen"
kill -0 "$pid" 2>/dev/null || fail "on Wayland: the program ended"
if DISPLAY="$XWAYLAND_DISPLAY" xdotool search --name '^Form[23]$' >/dev/null 2>&1; then
    fail "with DISPLAY unset the program still made X windows"
fi
echo "on Wayland: the start button opened the main screen"
/usr/bin/python3 "$press" "$pid" "$leave"
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "on Wayland: the program ended with status $exit_status after the exit button"
echo "X where X answers, Wayland where it alone does"
