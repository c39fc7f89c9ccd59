#!/usr/bin/env bash
# What the program costs while it waits on its start screen, whose timer
# ticks every 10 ms for the whole run: processor time (utime + stime from
# /proc/PID/stat, and the finer per-thread run time from schedstat), the
# wake-ups, and the drawing on the start screen that the X server sees, over
# ten seconds after one second of settling. A bare Qt window is measured the
# same way beside it, without a timer and with a 10 ms timer that does
# nothing. All on one private Xvfb display.
#
#   scripts/bench-idle.sh [RUNS] [SECONDS]     (defaults: 3 runs of 10 s)
#
# Builds with the release preset in build/release, or uses the configured
# build directory in $BUILD.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
seconds="${2:-10}"
# shellcheck source=../bench/startup/common.sh
source "$root/bench/startup/common.sh"

build_targets arithmisi bare_window map_watcher
start_display

watcher="$build/bench/startup/map_watcher"
log="$(mktemp)"
echo "display $DISPLAY, $runs runs of each, ${seconds} s each after 1 s of settling"
for _ in $(seq "$runs"); do
    for pair in "program $build/app/arithmisi" "bare $build/bench/startup/bare_window" \
        "bare+tick $build/bench/startup/bare_window --tick-ms 10"; do
        read -r name command <<<"$pair"
        # shellcheck disable=SC2086 # the command and its arguments
        if ! line="$("$watcher" --settle-ms 1000 --sample-ms "$((seconds * 1000))" -- $command \
            2>"$log.err")"; then
            cat "$log.err" >&2
            exit 1
        fi
        echo "$name $line" | tee -a "$log"
    done
done

python3 - "$log" <<'PY'
import re, statistics, sys

rows = {"program": [], "bare": [], "bare+tick": []}
for line in open(sys.argv[1]):
    name, rest = line.split(" ", 1)
    rows[name].append(dict(re.findall(r"(\w+)=(\S+)", rest)))

def med(name, key):
    values = [float(r[key]) for r in rows[name] if r.get(key, "unavailable") != "unavailable"]
    return statistics.median(values) if values else float("nan")

print()
print(f"{'median of the runs':34}{'program':>12}{'bare window':>14}{'bare + 10 ms timer':>20}")
for key, label in [("cpu_pct", "CPU, % of a core (utime+stime)"),
                   ("sched_cpu_pct", "CPU, % of a core (schedstat)"),
                   ("wakeups", "voluntary context switches"),
                   ("damage_events", "drawing on the window (DAMAGE)")]:
    print(f"{label:34}{med('program', key):12.3f}{med('bare', key):14.3f}{med('bare+tick', key):20.3f}")
PY
rm -f "$log" "$log.err"
