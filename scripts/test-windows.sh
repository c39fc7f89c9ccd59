#!/usr/bin/env bash
# The Windows program, built and tested on this Linux machine, as CI runs it:
# Qt for Windows from Debian's sources (scripts/build-qt-windows.sh: built
# once, then taken from its cache), the program with the `windows` preset and
# its two packages (scripts/package-windows.sh), then every test of the
# Windows build under Wine: the core and window tests, the real program
# converting 1011 from the folder it ships in, and the installer installed
# and uninstalled silently. Arguments go to ctest. The tests start their own
# Wine sessions and X servers (tests/windows/wine_session.sh) and end them.
#
# The cache of Qt for Windows is kept for the next run in
# ${ARITHMISI_CACHE:-/var/cache/arithmisi} (where the machine lets this
# script write; otherwise ~/.cache/arithmisi).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z "${ARITHMISI_CACHE:-}" ]] &&
    { [[ -w /var/cache/arithmisi ]] || { [[ ! -e /var/cache/arithmisi ]] && [[ -w /var/cache ]]; }; }; then
    export ARITHMISI_CACHE=/var/cache/arithmisi
fi

time_of() {
    local start=$SECONDS
    "$@"
    echo "   ($((SECONDS - start)) s: $*)"
}

time_of scripts/build-qt-windows.sh
time_of scripts/package-windows.sh
time_of ctest --preset windows "$@"
