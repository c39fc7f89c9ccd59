#!/usr/bin/env bash
# Started where its windows cannot be shown, the program says in one line
# what is missing and ends with status 1.
#   no_display.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
program="$1"
fail() { session_fail "$@"; }

# A display no X server serves. Other tests start X servers at the same
# time and take the lowest free numbers, so the number of one that just ended
# may already be someone else's: take a high one that has no lock file and no
# socket, in the file system or in the abstract namespace.
listening="$(cat /proc/net/unix)"
n=6000
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || grep -q "/tmp/.X11-unix/X$n\b" <<<"$listening"; do
    n=$((n + 1))
done
gone_display=":$n"

# environment | arguments | what the one line must name
cases=(
    "|                 | DISPLAY is not set, and WAYLAND_DISPLAY is not set"
    "DISPLAY=$gone_display|   | the X display DISPLAY=$gone_display does not answer"
    "WAYLAND_DISPLAY=wayland-gone| | the Wayland display WAYLAND_DISPLAY=wayland-gone does not answer"
    "|-platform xcb            | platform xcb chosen with -platform: DISPLAY is not set"
    "QT_QPA_PLATFORM=wayland|  | platform wayland chosen with QT_QPA_PLATFORM: WAYLAND_DISPLAY is not set"
    "QT_QPA_PLATFORM=nothing-of-that-name| | platform (nothing-of-that-name chosen with QT_QPA_PLATFORM) could not be started: Qt has no plugin of that name"
    "|-platform nothing-of-that-name:with=arguments| platform (nothing-of-that-name:with=arguments chosen with -platform) could not be started: Qt has no plugin of that name"
    "QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0| | platform linuxfb:fb=/nonexistent/fb0 chosen with QT_QPA_PLATFORM: it has no screen"
)
for c in "${cases[@]}"; do
    IFS='|' read -r environment arguments expected <<<"$c"
    expected="$(echo "$expected" | sed 's/^ *//;s/ *$//')"
    # shellcheck disable=SC2086 # the words of the case
    status=0
    env $environment "$program" $arguments >"$session_dir/out" 2>"$session_dir/err" </dev/null || status=$?
    what="${environment:-nothing set} ${arguments}"
    [[ "$status" == 1 ]] || fail "$what: status $status, not 1 ($(cat "$session_dir/err"))"
    [[ ! -s "$session_dir/out" ]] || fail "$what: wrote to standard output"
    lines="$(wc -l <"$session_dir/err")"
    [[ "$lines" == 1 ]] || fail "$what: $lines lines instead of one: $(cat "$session_dir/err")"
    grep -qF -- "$expected" "$session_dir/err" || fail "$what: '$(cat "$session_dir/err")' does not name '$expected'"
    echo "$what: $(cat "$session_dir/err")"
done
