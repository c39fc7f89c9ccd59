#!/usr/bin/env bash
# Start-up of the Windows program beside a bare Qt Widgets window built the
# same way (bench/startup/bare_window.cpp, with the same Qt for Windows and
# the same compiler), both under Wine, in one run: the time from the start of
# the process until its first window is mapped on the X display, until the
# first drawing into it, the processor time used by then, and the resident
# memory one second after the map, by the same outside watcher as on Linux
# (scripts/bench-startup.sh). Both run from one folder, the program's as it
# ships, so that they load the same DLLs.
#
#   scripts/bench-windows.sh [RUNS]       (default 9 of each)
#
# Needs the `windows` build (scripts/package-windows.sh or the `windows`
# preset); the watcher is built in build/release. Wine runs in a prefix and
# on an X display of the run's own, both ended when it ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-9}"
# shellcheck source=../bench/startup/common.sh
source "$root/bench/startup/common.sh"

build_targets map_watcher
watcher="$build/bench/startup/map_watcher"
windows="$root/build/windows"
cmake --build "$windows" --target arithmisi bare_window >/dev/null
start_display

folder="$runtime_dir/arithmisi"
cmake --install "$windows" --prefix "$folder" >/dev/null
cp "$windows/bench/bare_window.exe" "$folder/"
export WINEPREFIX="$runtime_dir/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The prefix's Wine server is the run's own, ended by its id with every
# program of the prefix.
wine_server="$root/tests/windows/wine_server.sh"
server=""
trap '[[ -z "$server" ]] || "$wine_server" end "$server" "$WINEPREFIX"; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime_dir"' EXIT
server="$("$wine_server" start "$WINEPREFIX" --persistent)"
echo "making a Wine prefix for the run"
wineboot --init >/dev/null 2>&1
log="$runtime_dir/runs.log"

measure() { # NAME PROGRAM.EXE
    local name="$1" line
    # `wine` becomes the Windows program: the watcher's child is the program.
    if ! line="$("$watcher" --settle-ms 1000 --timeout-ms 60000 -- wine "$2" 2>"$log.err")"; then
        cat "$log.err" >&2
        exit 1
    fi
    echo "$name $line" | tee -a "$log"
}

echo "display $DISPLAY, Wine $(wine --version 2>/dev/null), $runs runs of each, in turn (the order swaps every run)"
# One unrecorded start of each first: Wine's services up, the files cached.
for exe in arithmisi.exe bare_window.exe; do
    "$watcher" --timeout-ms 60000 -- wine "$folder/$exe" >/dev/null 2>"$log.err" ||
        { cat "$log.err" >&2; exit 1; }
done
measure_in_turn "$runs" "$folder/arithmisi.exe" "$folder/bare_window.exe"
python3 "$root/bench/startup/summary.py" "$log"
