#!/usr/bin/env bash
# Whatever locale the program starts under (none set at all, C, POSIX, a
# UTF-8 one), the window manager reads its Greek titles right: both the
# UTF-8 title (_NET_WM_NAME) and the legacy one (WM_NAME), which Xlib encodes
# by the C library's locale, read back as the design's text. The title is a
# message box's, the application's title, opened the way a student opens
# one: start, an entry that is not binary, convert.
#   titles_under_any_locale.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
start_x 1280x1024x24
program="$1"
fail() { session_fail "$@"; }
title="ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ"

# xprop writes what it reads as UTF-8, whatever the program's locale.
property() { # WINDOW-ID NAME: the text of that title property
    LC_ALL=C.UTF-8 xprop -id "$1" "$2" | sed -n "s/^$2([A-Z0-9_]*) = \"\\(.*\\)\"\$/\\1/p"
}

for locale in "" "LANG=C" "LC_ALL=C" "LC_ALL=POSIX" "LANG=C.UTF-8" "LANG=en_US.UTF-8 LC_CTYPE=C"; do
    what="${locale:-no locale}"
    # shellcheck disable=SC2086 # the words of the locale
    env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES $locale QT_QPA_PLATFORM=xcb \
        "$program" >"$session_dir/program.log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    start=$(wait_window '^Form3$')
    [[ -n "$start" ]] || fail "$what: the start screen never appeared"
    press "$start" Form3 Command1
    main=$(wait_window '^Form2$')
    [[ -n "$main" ]] || fail "$what: the main screen never appeared"
    press "$main" sarvon Text1
    xdotool type --delay 20 2
    press "$main" sarvon Command1
    box=""
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            [[ "$w" == "$start" || "$w" == "$main" ]] || box=$w
        done
        [[ -n "$box" ]] && break
        sleep 0.1
    done
    [[ -n "$box" ]] || fail "$what: no message box appeared"
    for name in _NET_WM_NAME WM_NAME; do
        read_back=$(property "$box" "$name")
        [[ "$read_back" == "$title" ]] || fail "$what: $name reads '$read_back', not '$title'"
    done
    echo "$what: both titles read '$title'"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
