#!/usr/bin/env bash
# Start-up of the program beside a bare Qt Widgets window (one window with a
# button and a text box, the practical limit): the time from the start of the
# process until its first window is mapped on the X display, and its resident
# memory (VmRSS) one second later. Both are timed in one run, in turn, on one
# private Xvfb display, by the same outside watcher.
#
#   scripts/bench-startup.sh [RUNS]       (default 15 of each)
#
# Builds with the release preset in build/release, or uses the configured
# build directory in $BUILD. Prints every run, the medians and the ratios.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-15}"
# shellcheck source=../bench/startup/common.sh
source "$root/bench/startup/common.sh"

build_targets arithmisi bare_window map_watcher
start_display

watcher="$build/bench/startup/map_watcher"
program="$build/app/arithmisi"
bare="$build/bench/startup/bare_window"
log="$(mktemp)"

measure() { # NAME COMMAND
    local name="$1" line
    shift
    line="$("$watcher" --settle-ms 1000 -- "$@" 2>/dev/null)"
    echo "$name $line" | tee -a "$log"
}

echo "display $DISPLAY, $runs runs of each, in turn (the order swaps every run)"
# One unrecorded start of each first, so that both find their files cached.
"$watcher" -- "$program" >/dev/null 2>&1
"$watcher" -- "$bare" >/dev/null 2>&1
for i in $(seq "$runs"); do
    if ((i % 2)); then
        measure program "$program"
        measure bare "$bare"
    else
        measure bare "$bare"
        measure program "$program"
    fi
done

python3 - "$log" <<'PY'
import re, statistics, sys

runs = {"program": [], "bare": []}
for line in open(sys.argv[1]):
    name, rest = line.split(" ", 1)
    fields = dict(re.findall(r"(\w+)=(\S+)", rest))
    runs[name].append((float(fields["map_ms"]), int(fields["rss_kb"])))

def med(xs):
    return statistics.median(xs)

p, b = runs["program"], runs["bare"]
pairs = list(zip(p, b))
t_ratio = med([x[0] / y[0] for x, y in pairs])
m_ratio = med([x[1] / y[1] for x, y in pairs])
print()
print(f"{'':24}{'program':>12}{'bare window':>14}{'ratio':>8}")
print(f"{'to the map, median ms':24}{med([x[0] for x in p]):12.2f}{med([x[0] for x in b]):14.2f}"
      f"{med([x[0] for x in p]) / med([x[0] for x in b]):8.3f}")
print(f"{'  min / max ms':24}{min(x[0] for x in p):6.1f}/{max(x[0] for x in p):5.1f}"
      f"{min(x[0] for x in b):8.1f}/{max(x[0] for x in b):5.1f}")
print(f"{'VmRSS after 1 s, median kB':24}{med([x[1] for x in p]):12.0f}{med([x[1] for x in b]):14.0f}"
      f"{med([x[1] for x in p]) / med([x[1] for x in b]):8.3f}")
print(f"median of the run-by-run ratios: time {t_ratio:.3f} (aim 1.15), memory {m_ratio:.3f} (aim 1.10)")
PY
rm -f "$log"
