#!/usr/bin/env bash
# The program in a Wayland session (weston on its headless backend, with
# XWayland), started as a user starts it, with no platform chosen:
#   - with DISPLAY and WAYLAND_DISPLAY both set it runs on X: its windows are
#     X windows on XWayland, and every window and message box, each reached
#     as a student reaches it, lies wholly inside the part of the screen that
#     weston's panel leaves free (weston places them itself, and honours no
#     place a window asks for once it is shown);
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
probe="$(dirname "$0")/window_probe.py"
places="$(dirname "$0")/../x11/places.py"
fail() { session_fail "$@"; }
start_weston
# A Wayland session, as the desktop announces it (Qt would go to Wayland).
export XDG_SESSION_TYPE=wayland
# Qt offers its windows to assistive tools only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start="ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"
leave="ΕΞΟΔΟΣ ΠΡΟΓΡΑΜΜΑΤΟΣ"

# Weston's own window manager announces no work area and places windows
# itself; its panel, 32 pixels across the top of the screen (weston's
# desktop shell), is the part of the screen it keeps. The program's windows
# and boxes, each shown as weston draws it (its frame window less the shadow
# it draws around every window, as wide as the frameless start screen's),
# lie wholly inside the rest.
panel=32
geometry() { # WINDOW: "X Y W H" on the screen
    DISPLAY="$XWAYLAND_DISPLAY" xwininfo -id "$1" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}'
}
frame_window() { # WINDOW: the frame weston's window manager put it in
    DISPLAY="$XWAYLAND_DISPLAY" xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
inside() { # WINDOW: sets x y w h to where it shows; true when inside
    read -r x y w h < <(geometry "$(frame_window "$1")")
    ((x += shadow, y += shadow, w -= 2 * shadow, h -= 2 * shadow))
    ((x >= 0 && y >= panel && x + w <= sw && y + h <= sh))
}
check_inside() { # WHAT WINDOW
    local x y w h sw sh
    read -r sw sh < <(DISPLAY="$XWAYLAND_DISPLAY" xdotool getdisplaygeometry)
    # A frame stands at the screen's corner until weston has placed it.
    for _ in $(seq 15); do
        [[ "$(geometry "$(frame_window "$2")" | cut -d' ' -f1-2)" != "0 0" ]] && break
        sleep 0.1
    done
    inside "$2" ||
        fail "on X: the $1 lies at ${x},${y} ${w}x${h}, outside the ${sw}x$((sh - panel)) under weston's panel"
    echo "on X: the $1 lies at ${x},${y} ${w}x${h}, inside the ${sw}x$((sh - panel)) under weston's panel"
}
x_windows() { # the program's X windows on the screen, one a line (not the frames around them)
    local w
    for w in $(DISPLAY="$XWAYLAND_DISPLAY" xdotool search --onlyvisible --pid "$pid" '' 2>/dev/null); do
        DISPLAY="$XWAYLAND_DISPLAY" xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '=' && echo "$w"
    done | sort
}
new_x_window() { # the program's X window that was not there before ($known)
    local w
    for _ in $(seq 50); do
        for w in $(x_windows); do
            grep -qx "$w" <<<"$known" || { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    fail "on X: $1 never showed"
}

# --- both displays: X -----------------------------------------------------
DISPLAY="$XWAYLAND_DISPLAY" "$program" &
pid=$!
session_pids+=("$pid")
form3=""
for _ in $(seq 100); do
    form3="$(DISPLAY="$XWAYLAND_DISPLAY" xdotool search --onlyvisible --name '^Form3$' 2>/dev/null | head -n1 || true)"
    [[ -n "$form3" ]] && break
    sleep 0.1
done
[[ -n "$form3" ]] || fail "with DISPLAY set the start screen is no X window"
read -r _ _ start_width _ < <(geometry "$form3")
read -r _ _ framed_width _ < <(geometry "$(frame_window "$form3")")
shadow=$(((framed_width - start_width) / 2))
check_inside "start screen" "$form3"
known="$(x_windows)"
/usr/bin/python3 "$press" "$pid" "$start" --opens || fail "on X: the start button did not open the main screen"
main="$(new_x_window "the main screen")"
known+=$'\n'"$main"
check_inside "main screen" "$main"
# A conversion: its explanations, each a message box.
/usr/bin/python3 "$probe" type "$pid" sarvon Text1 101
/usr/bin/python3 "$probe" press "$pid" sarvon Command1
for n in 1 2 3; do
    box="$(new_x_window "explanation $n")"
    check_inside "explanation $n" "$box"
    /usr/bin/python3 "$probe" answer "$pid" || fail "on X: explanation $n could not be answered"
    for _ in $(seq 50); do
        x_windows | grep -qx "$box" || break
        sleep 0.1
    done
done
# Every other window, each through the button that brings it up.
while read -r to from button; do
    [[ "$to" == sarvon ]] && continue # open already
    if [[ "$from" == key ]]; then
        DISPLAY="$XWAYLAND_DISPLAY" xdotool key "$button"
    else
        /usr/bin/python3 "$probe" press "$pid" "$from" "$button"
    fi
    w="$(new_x_window "$to")"
    known+=$'\n'"$w"
    check_inside "$to" "$w"
done < <(/usr/bin/python3 "$places" --routes)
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
