#!/usr/bin/env bash
# The program never runs with no window the user can reach. Under openbox,
# the start screen (no task-bar entry) is put away by a minimise request
# (WM_CHANGE_STATE iconic) or by openbox's show-desktop key (after which
# _NET_SHOWING_DESKTOP is 1); once it is the only window left, it is back on
# the screen:
#   - put away with every window by show-desktop, the main screen brought
#     back from the task bar (_NET_ACTIVE_WINDOW) and then closed, it comes
#     back;
#   - minimised while the main screen is open, it comes back when the main
#     screen closes;
#   - minimised alone, it comes back at once.
#   no_window_lost.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_bus "$@"
session_start
program="$1"
fail() { session_fail "$@"; }
start_x 1280x1024x24
start_wm openbox

"$program" &
pid=$!
session_pids+=("$pid")

on_screen() { # WINDOW: mapped and viewable
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}
wait_until() { # on|off WINDOW WHAT
    for _ in $(seq 50); do
        if on_screen "$2"; then [[ "$1" == on ]] && return 0; else [[ "$1" == off ]] && return 0; fi
        sleep 0.1
    done
    fail "$3"
}
open_main() {
    xdotool windowactivate --sync "$start" 2>/dev/null || true
    press "$start" Form3 Command1 # the start button
    main="$(wait_window '^Form2$')"
    [[ -n "$main" ]] || fail "the main screen never appeared"
    # Settled: the main screen active, as it asks to be when shown.
    for _ in $(seq 50); do
        (($(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p') == main)) && break
        sleep 0.1
    done
    sleep 0.3
}
close_main() { # with its OK button
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    press "$main" sarvon Command5
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Form2$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the main screen did not close"
}

start="$(wait_window '^Form3$')"
[[ -n "$start" ]] || fail "the start screen never appeared"
# The first tick brings it down from the top of the screen into its place.
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$start")"
    ((Y > 0)) && break
    sleep 0.1
done

# Show-desktop puts every window away; the task bar brings the main screen
# back; when it closes, the start screen comes back.
open_main
xdotool key super+d # openbox's show-desktop key
wait_until off "$main" "show-desktop did not put the main screen away"
xprop -root _NET_SHOWING_DESKTOP | grep -q '= 1' || fail "the desktop is not shown after its key"
sleep 0.5
xdotool windowactivate "$main" # as from the task bar
wait_until on "$main" "the task bar did not bring the main screen back"
close_main
wait_until on "$start" "after show-desktop, the start screen did not come back when the main screen closed"
echo "after show-desktop, the start screen came back when the main screen closed"

# Minimised behind the main screen, back when the main screen closes.
open_main
xdotool windowminimize "$start"
wait_until off "$start" "the start screen was not minimised while the main screen was open"
sleep 0.5
on_screen "$start" && fail "the start screen came back while the main screen was still open"
close_main
wait_until on "$start" "minimised, the start screen did not come back when the main screen closed"
echo "minimised, the start screen came back when the main screen closed"

# Minimised alone: back at once.
xdotool windowminimize "$start"
sleep 1
wait_until on "$start" "minimised alone, the start screen stayed away"
echo "minimised alone, the start screen came straight back"

xdotool windowactivate --sync "$start" 2>/dev/null || true
press "$start" Form3 Command2 # the exit button
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
echo "no state without a window within reach"
