#!/usr/bin/env bash
# The start screen stays behind: under a real window manager every other
# window of the program and every message box is stacked above the start
# screen, before and after a click on the start screen, and the start screen
# has no frame and no task-bar entry. The stacking is the window manager's
# own list (_NET_CLIENT_LIST_STACKING, bottom first), read from outside.
#   stacking.sh openbox|mutter PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_bus "$@"
session_start
wm="$1"
program="$2"
fail() { session_fail "$wm: $*"; }
start_x 1280x1024x24
start_wm "$wm"

"$program" &
pid=$!
session_pids+=("$pid")

ids_of() { # PROPERTY: the window ids in a property of the root window, one a line
    xprop -root "$1" 2>/dev/null | sed -n 's/.*# //p' | tr ',' '\n' | sed 's/ //g'
}
dec() { printf '%d\n' "$1"; }
# The program's own windows that the window manager stacks, bottom first.
program_stack() {
    local w
    for w in $(ids_of _NET_CLIENT_LIST_STACKING); do
        [[ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')" == "$pid" ]] && dec "$w"
    done
    return 0
}
# check_stacking WHEN COUNT: the start screen lowest of COUNT program windows.
check_stacking() {
    local stack
    for _ in $(seq 30); do
        stack="$(program_stack)"
        [[ "$(wc -l <<<"$stack")" -ge "$2" ]] && break
        sleep 0.1
    done
    [[ "$(wc -l <<<"$stack")" -ge "$2" ]] || fail "$1: $(wc -l <<<"$stack") windows stacked, $2 expected"
    [[ "$(head -n1 <<<"$stack")" == "$start" ]] ||
        fail "$1: the start screen is not below the others (stack, bottom first: $(tr '\n' ' ' <<<"$stack"); start screen $start)"
    echo "$1: the start screen lies under all $(wc -l <<<"$stack") windows"
}
click() { # WINDOW DESIGN-WINDOW CONTROL: brought to the front, then the control pressed
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"
    sleep 0.2
    press "$@"
}
answer() { # BOX: Enter, until the box has gone
    for _ in $(seq 10); do
        xdotool key Return
        for _ in $(seq 6); do
            program_stack | grep -qx "$1" || return 0
            sleep 0.05
        done
    done
    return 1
}
new_window() { # the program's window that was not there before ($known)
    local w
    for _ in $(seq "${tries:-50}"); do
        for w in $(program_stack); do
            grep -qx "$w" <<<"$known" || { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

start="$(dec "$(wait_window '^Form3$')")"
[[ "$start" != 0 ]] || fail "the start screen never appeared"
# The first tick puts it in place.
for _ in $(seq 50); do
    state="$(xprop -id "$start" _NET_WM_STATE)"
    grep -q _NET_WM_STATE_BELOW <<<"$state" && break
    sleep 0.1
done
for s in _NET_WM_STATE_BELOW _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    grep -q "$s" <<<"$state" || fail "the start screen's state lacks $s: $state"
done
xprop -id "$start" _NET_WM_WINDOW_TYPE | grep -q -e _NET_WM_WINDOW_TYPE_NORMAL -e 'not found' ||
    fail "the start screen is not a normal window: $(xprop -id "$start" _NET_WM_WINDOW_TYPE)"
# Motif hints: flags, functions, decorations; decorations 0 is no frame.
motif="$(xprop -id "$start" _MOTIF_WM_HINTS | sed -n 's/.* = //p')"
(( $(cut -d, -f3 <<<"$motif" | tr -d ' ') == 0 )) || fail "the start screen asks for a frame: $motif"
echo "the start screen: frameless, below, out of the task bar and the pager"

known="$start"
click "$start" Form3 Command1 # the start button
main="$(new_window)" || fail "the main screen never appeared"
known+=$'\n'"$main"
check_stacking "main screen open" 2

# A conversion: each of its three explanations comes above the start screen.
click "$main" sarvon Text1 # the entry box
xdotool type --delay 30 101
click "$main" sarvon Command1 # convert
for n in 1 2 3; do
    box="$(new_window)" || fail "explanation $n never came"
    check_stacking "explanation $n" 3
    answer "$box" || fail "explanation $n stayed open"
done

# Every other window, opened from the main screen and the methods menu.
click "$main" sarvon Command2 # the methods menu
menu="$(new_window)" || fail "the methods menu never appeared"
known+=$'\n'"$menu"
click "$main" sarvon Command4 # the complement screen
known+=$'\n'"$(new_window)" || fail "the complement screen never appeared"
click "$main" sarvon Command6 # the decimal screen
known+=$'\n'"$(new_window)" || fail "the decimal screen never appeared"
click "$menu" Form5 Command1 # the first method
known+=$'\n'"$(new_window)" || fail "the first method never appeared"
click "$menu" Form5 Command2 # the second method
known+=$'\n'"$(new_window)" || fail "the second method never appeared"
check_stacking "seven windows open" 7

# A click on the start screen, away from its buttons, leaves it behind.
xdotool mousemove --window "$start" 20 200 click 1
sleep 0.5
check_stacking "after a click on the start screen" 7
click "$main" sarvon Command1 # convert again: the first explanation
box="$(new_window)" || fail "the explanation after the click never came"
check_stacking "an explanation after the click" 8

# The three explanations answered, then the exit button.
for n in 1 2 3; do
    box="$(new_window)" || fail "explanation $n after the click never came"
    xdotool windowactivate "$box" 2>/dev/null || true
    answer "$box" || fail "explanation $n after the click stayed open"
    known+=$'\n'"$box"
done
# The other windows cover the exit button now: it is reached by the keyboard,
# the start button (pressed last) giving the focus on to it.
xdotool windowactivate --sync "$start" 2>/dev/null || true
sleep 0.3
xdotool key Tab
sleep 0.2
xdotool key space
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
echo "$wm: the start screen stayed behind every window and box"
