#!/usr/bin/env bash
# The start screen under a real window manager, read from outside: the
# manager's own stacking (_NET_CLIENT_LIST_STACKING, bottom first) and
# active window (_NET_ACTIVE_WINDOW), and the focus over AT-SPI.
#   - it has no frame and no task-bar entry;
#   - every window the program opens after it, and every message box, opens
#     above it; the windows are those of the build's descriptions, each
#     reached by the button that brings it up;
#   - a real click on its visible part brings it to the front, active; a click
#     on another window puts it back behind;
#   - with a message box open, a click on it leaves the box on top and
#     active;
#   - brought forward, its start button brings the one main screen to the
#     front with its entry kept, and its exit button ends the program with
#     the other windows open;
#   - whenever the window in front closes (its own button, Alt+F4, the close
#     box), the keyboard goes to the window now in front, and to the start
#     screen when it is alone: active, its start button focused as a screen
#     reader hears it, Space on it opening the main screen again.
#   stacking.sh openbox|mutter|kwin|mutter-xwayland PATH-TO-PROGRAM
# (mutter-xwayland: mutter as a Wayland compositor, the program on its XWayland)
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_bus "$@"
session_start
wm="$1"
program="$2"
probe="$(dirname "$0")/window_probe.py"
places="$(dirname "$0")/../x11/places.py"
fail() { session_fail "$wm: $*"; }
if [[ "$wm" == mutter-xwayland ]]; then
    start_mutter_xwayland 1280x1024
else
    start_x 1280x1024x24
    start_wm "$wm"
fi
# The focus over AT-SPI: Qt offers it only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_label="ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"

ids_of() { # PROPERTY: the window ids in a property of the root window, one a line
    xprop -root "$1" 2>/dev/null | sed -n 's/.*# //p' | tr ',' '\n' | sed 's/ //g'
}
dec() { printf '%d\n' "$1"; }
active() { dec "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p' | cut -d, -f1)"; }
# The program's own windows that the window manager stacks, bottom first.
program_stack() {
    local w
    for w in $(ids_of _NET_CLIENT_LIST_STACKING); do
        [[ "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')" == "$pid" ]] && dec "$w"
    done
    return 0
}
top_window() { program_stack | tail -n1; }
stack_text() { program_stack | tr '\n' ' '; }
# wait_for WHAT COMMAND...: up to 5 s for the command to succeed.
wait_for() {
    local what="$1"
    shift
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what (stack, bottom first: $(stack_text); active $(active))"
}
is_active() { [[ "$(active)" == "$1" ]]; }
is_top() { [[ "$(top_window)" == "$1" ]]; }
is_bottom() { [[ "$(program_stack | head -n1)" == "$1" ]]; }
is_gone() { ! program_stack | grep -qx "$1"; }
in_front_and_active() { is_top "$1" && is_active "$1"; }
has_at_least() { (($(program_stack | wc -l) >= $1)); }
# check_behind WHEN COUNT: the start screen lowest of COUNT program windows.
check_behind() {
    wait_for "$1: $2 windows stacked" has_at_least "$2"
    wait_for "$1: the start screen is not below the others" is_bottom "$start"
    echo "$1: the start screen lies under all $(program_stack | wc -l) windows"
}
# rect WINDOW: "X Y W H" of the window with its frame, on the screen.
rect() {
    local x y w h extents left=0 right=0 top=0 bottom=0
    read -r x y w h < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}')
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')"
    [[ -n "$extents" ]] && IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
client_rect() {
    xwininfo -id "$1" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}'
}
design_of() { # WINDOW: its design name
    local d
    for d in "${!windows[@]}"; do
        [[ "${windows[$d]}" == "$1" ]] && { echo "$d"; return 0; }
    done
    echo unknown
}
# free_point WINDOW DESIGN: "X Y", a point of the window that no other window
# of the program covers and no control of it takes.
free_point() {
    local covers=() w above=0
    for w in $(program_stack); do
        ((above)) && covers+=($(rect "$w"))
        [[ "$w" == "$1" ]] && above=1
    done
    # shellcheck disable=SC2046
    /usr/bin/python3 "$probe" free "$2" $(client_rect "$1") "${covers[@]}" 2>/dev/null
}
click_free() { # WINDOW DESIGN: a real click there
    local point
    point="$(free_point "$@")" || fail "no free part of $2 to click"
    # shellcheck disable=SC2086 # "X Y"
    xdotool mousemove $point click 1
}
# click_other: a real click on a free part of the highest window of the
# program, other than the start screen, that shows one; prints that window.
click_other() {
    local w point
    for w in $(program_stack | tac); do
        [[ "$w" == "$start" ]] && continue
        point="$(free_point "$w" "$(design_of "$w")")" || continue
        # shellcheck disable=SC2086 # "X Y"
        xdotool mousemove $point click 1
        echo "$w"
        return 0
    done
    fail "no other window shows a free part to click"
}
click() { # WINDOW DESIGN-WINDOW CONTROL: brought to the front, then the control pressed
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"
    wait_for "$2 did not come to the front" in_front_and_active "$1"
    press "$@"
}
answer() { # BOX: Enter, until the box has gone
    for _ in $(seq 10); do
        xdotool key Return
        for _ in $(seq 6); do
            is_gone "$1" && return 0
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
# opened DESIGN: the new window, checked to be that window of the design.
opened() {
    local w width height
    w="$(new_window)" || fail "$1 never appeared"
    read -r _ _ width height < <(client_rect "$w")
    /usr/bin/python3 "$probe" is "$1" "$width" "$height" "$start_width" ||
        fail "a window of ${width}x${height} came instead of $1"
    known+=$'\n'"$w"
    windows[$1]="$w"
}
# open_every_window: each window of the descriptions, through its route.
open_every_window() {
    local to from button
    while read -r to from button; do
        [[ -n "${windows[$to]:-}" ]] && continue
        if [[ "$from" == key ]]; then
            xdotool key "$button"
        else
            click "${windows[$from]}" "$from" "$button"
        fi
        opened "$to"
    done < <(/usr/bin/python3 "$places" --routes)
}
settled() { (($(client_rect "$start" | cut -d' ' -f2) > 0)); }
# start_program: the program, its start screen settled in place.
start_program() {
    "$program" &
    pid=$!
    session_pids+=("$pid")
    declare -gA windows=()
    start="$(dec "$(wait_window '^Form3$')")"
    [[ "$start" != 0 ]] || fail "the start screen never appeared"
    windows[Form3]="$start"
    known="$start"
    # The first tick brings it down from the top of the screen.
    wait_for "the start screen did not settle" settled
    start_width="$(client_rect "$start" | cut -d' ' -f3)"
}
# start_screen_has_the_keyboard WHEN: active, its start button focused as a
# screen reader hears it; Space on it then opens the main screen.
start_screen_has_the_keyboard() {
    local focus
    wait_for "$1: the start screen is not active" is_active "$start"
    focus="$(/usr/bin/python3 "$probe" focused "$pid")"
    [[ "$focus" == "ROLE_PUSH_BUTTON"$'\t'"$start_label" ]] ||
        fail "$1: the focus over AT-SPI is «$focus», not the start button"
    xdotool key space
    unset 'windows[sarvon]'
    opened sarvon
    wait_for "$1: the main screen opened by Space is not in front" in_front_and_active "${windows[sarvon]}"
    echo "$1: the start screen had the keyboard, its start button the focus"
}

# --- stacking ---------------------------------------------------------------
start_program
state="$(xprop -id "$start" _NET_WM_STATE)"
for s in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    grep -q "$s" <<<"$state" || fail "the start screen's state lacks $s: $state"
done
xprop -id "$start" _NET_WM_WINDOW_TYPE | grep -q -e _NET_WM_WINDOW_TYPE_NORMAL -e 'not found' ||
    fail "the start screen is not a normal window: $(xprop -id "$start" _NET_WM_WINDOW_TYPE)"
# Motif hints: flags, functions, decorations; decorations 0 is no frame.
motif="$(xprop -id "$start" _MOTIF_WM_HINTS | sed -n 's/.* = //p')"
(($(cut -d, -f3 <<<"$motif" | tr -d ' ') == 0)) || fail "the start screen asks for a frame: $motif"
echo "the start screen: frameless, out of the task bar and the pager"

click "$start" Form3 Command1 # the start button
opened sarvon
main="${windows[sarvon]}"
check_behind "main screen open" 2
wait_for "the main screen is not active" is_active "$main"

# A conversion: each of its three explanations comes above the start screen.
click "$main" sarvon Text1 # the entry box
xdotool type --delay 30 101
click "$main" sarvon Command1 # convert
for n in 1 2 3; do
    box="$(new_window)" || fail "explanation $n never came"
    check_behind "explanation $n" 3
    answer "$box" || fail "explanation $n stayed open"
done

open_every_window
count=${#windows[@]}
check_behind "all $count windows open" "$count"

# A click on the start screen brings it to the front; a click on another
# window puts it back behind.
click_free "$start" Form3
wait_for "a click on the start screen did not bring it to the front" in_front_and_active "$start"
echo "a click on the start screen brought it to the front"
other="$(click_other)"
wait_for "a click on $(design_of "$other") did not bring it to the front" in_front_and_active "$other"
check_behind "after a click on $(design_of "$other")" "$count"

# With a message box open, a click on the start screen changes nothing.
click "$main" sarvon Command1 # convert again: the first explanation
box="$(new_window)" || fail "the explanation never came"
wait_for "the explanation is not in front" in_front_and_active "$box"
click_free "$start" Form3
sleep 0.5 # what the window manager does with the click, it does at once
in_front_and_active "$box" ||
    fail "a click on the start screen took the front from a message box (stack: $(stack_text); active $(active))"
check_behind "a message box open, after a click on the start screen" $((count + 1))
for n in 1 2 3; do
    ((n == 1)) || box="$(new_window)" || fail "explanation $n never came"
    answer "$box" || fail "explanation $n stayed open"
    known+=$'\n'"$box"
done

# Its start button, with the start screen in front, brings the main screen
# forward: the same one, its entry kept.
click_free "$start" Form3
wait_for "a click on the start screen did not bring it to the front" in_front_and_active "$start"
press "$start" Form3 Command1
wait_for "the start button did not bring the main screen to the front" in_front_and_active "$main"
tries=5 new_window >/dev/null && fail "the start button opened a second window"
entry="$(/usr/bin/python3 "$probe" text "$pid" sarvon Text1)"
[[ "$entry" == 101 ]] || fail "the main screen brought forward shows «$entry», not the entry 101"
echo "the start button brought the one main screen forward, its entry kept"

# Its exit button ends the program, every other window open.
click_free "$start" Form3
wait_for "a click on the start screen did not bring it to the front" in_front_and_active "$start"
press "$start" Form3 Command2
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
echo "the exit button ended the program with all $count windows open"

# --- the keyboard after a window closes -------------------------------------
start_program
click "$start" Form3 Command1
opened sarvon
wait_for "the main screen is not in front" in_front_and_active "${windows[sarvon]}"
press "${windows[sarvon]}" sarvon Command5 # its OK button
wait_for "the main screen did not close" is_gone "${windows[sarvon]}"
start_screen_has_the_keyboard "after the main screen's OK"

# A Wayland compositor takes its keys and the clicks on the frames it draws
# from its own seat, which the X server's test input never reaches: under
# mutter on Wayland the program's own OK button is the last way tried.
if [[ "$wm" == mutter-xwayland ]]; then
    press "${windows[sarvon]}" sarvon Command5
    wait_for "the main screen did not close" is_gone "${windows[sarvon]}"
    click_free "$start" Form3
    wait_for "a click on the start screen did not bring it to the front" in_front_and_active "$start"
    press "$start" Form3 Command2
    wait_exit "$pid"
    [[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
    echo "$wm: the start screen opened behind, came forward when asked, and had the keyboard after OK"
    exit 0
fi
xdotool key alt+F4
wait_for "Alt+F4 did not close the main screen" is_gone "${windows[sarvon]}"
start_screen_has_the_keyboard "after Alt+F4 on the main screen"

# Every window open; each closed in turn by its close box, the front one
# first: the keyboard goes to the one now in front.
click "${windows[sarvon]}" sarvon Text1
xdotool type --delay 30 101
press "${windows[sarvon]}" sarvon Command1
for n in 1 2 3; do
    box="$(new_window)" || fail "explanation $n never came"
    answer "$box" || fail "explanation $n stayed open"
    known+=$'\n'"$box"
done
open_every_window
while (($(program_stack | wc -l) > 1)); do
    w="$(top_window)"
    [[ "$w" == "$start" ]] && fail "the start screen is in front of the other windows"
    wait_for "the window in front is not active" is_active "$w"
    read -r x y width _ < <(rect "$w")
    read -r cx cy _ _ < <(client_rect "$w")
    # The close box: the last button of the title bar, at its right end.
    xdotool mousemove $((x + width - (cy - y) / 2 - (cx - x))) $((y + (cy - y) / 2)) click 1
    wait_for "the close box did not close $(design_of "$w")" is_gone "$w"
    if (($(program_stack | wc -l) > 1)); then
        wait_for "after $(design_of "$w") closed, the window in front has not the keyboard" \
            in_front_and_active "$(top_window)"
    fi
done
start_screen_has_the_keyboard "after the close box of the last other window"

click_free "$start" Form3
wait_for "a click on the start screen did not bring it to the front" in_front_and_active "$start"
press "$start" Form3 Command2
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"
echo "$wm: the start screen opened behind, came forward when asked, and the keyboard was never lost"
