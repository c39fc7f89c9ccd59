#!/usr/bin/env bash
# Start-up of the program beside a bare Qt Widgets window (one window with a
# button and a text box, the practical limit): the time from the start of the
# process until its first window (the start screen) is mapped on the X
# display, until the first drawing into it, the processor time used by the
# map, and the resident memory (VmRSS) one second after the map. Both are
# timed in one run, in turn, on one private Xvfb display, by the same outside
# watcher.
#
#   scripts/bench-startup.sh [RUNS]       (default 15 of each)
#
# Builds with the release preset in build/release, or uses the configured
# build directory in $BUILD; $PROGRAM, if set, is timed instead of the
# program of that build (another build of it, to compare). Prints every run,
# the medians and the ratios.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-15}"
# shellcheck source=../bench/startup/common.sh
source "$root/bench/startup/common.sh"

build_targets arithmisi bare_window map_watcher
start_display

watcher="$build/bench/startup/map_watcher"
program="${PROGRAM:-$build/app/arithmisi}"
bare="$build/bench/startup/bare_window"
log="$(mktemp)"

measure() { # NAME COMMAND
    local name="$1" line
    shift
    if ! line="$("$watcher" --settle-ms 1000 -- "$@" 2>"$log.err")"; then
        cat "$log.err" >&2
        exit 1
    fi
    echo "$name $line" | tee -a "$log"
}

echo "display $DISPLAY, $runs runs of each, in turn (the order swaps every run)"
# One unrecorded start of each first, so that both find their files cached.
for command in "$program" "$bare"; do
    "$watcher" -- "$command" >/dev/null 2>"$log.err" || { cat "$log.err" >&2; exit 1; }
done
measure_in_turn "$runs" "$program" "$bare"

python3 "$root/bench/startup/summary.py" "$log"
rm -f "$log" "$log.err"
