#!/usr/bin/env bash
# The real program on a virtual X display, on machines of a private font
# configuration: with no font at all it says once on standard error that no
# font has Greek letters and which package to install; with Liberation or
# DejaVu it says nothing of fonts. Each run ends with the exit button.
#   fonts_on_x11.sh PROGRAM FONTS-DIR
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
start_x 1280x1024x24
program=$1 fonts=$(cd "$2" && pwd)
export QT_QPA_PLATFORM=xcb
fail() { session_fail "$@"; }

# run CONFIG EXPECTED-COUNT: the program with that font configuration; its
# standard error must name the package EXPECTED-COUNT times.
run() {
    local config=$1 expected=$2 err="$session_dir/$1.err"
    FONTCONFIG_FILE="$fonts/$config.conf" "$program" 2>"$err" &
    local pid=$!
    session_pids+=("$pid")
    local wid
    wid="$(wait_window '^Form3$')"
    [[ -n "$wid" ]] || { cat "$err" >&2; fail "$config: the start screen never appeared"; }
    # The start button has the focus; Tab to the exit button, Enter presses it.
    xdotool windowfocus --sync "$wid" key Tab Return
    wait_exit "$pid"
    [[ "$exit_status" == 0 ]] ||
        { cat "$err" >&2; fail "$config: the program ended with status $exit_status"; }
    local said
    said="$(grep -c 'fonts-liberation2' "$err" || true)"
    echo "$config: the package named $said time(s) on standard error"
    [[ "$said" == "$expected" ]] || { cat "$err" >&2; fail "$config: expected $expected"; }
    if [[ "$expected" == 1 ]]; then
        grep 'fonts-liberation2' "$err"
        grep -q 'Greek' "$err" || fail "$config: the message does not say what is missing"
    fi
}

run no-fonts 1
run dejavu-only 0
run liberation-only 0
