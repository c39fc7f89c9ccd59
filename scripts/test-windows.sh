#!/usr/bin/env bash
# The Windows program, built and tested on this Linux machine: Qt for
# Windows (built once, then kept: scripts/build-qt-windows.sh), the program
# with the `windows` preset and its packages (scripts/package-windows.sh),
# then its tests under Wine (`ctest --preset windows`): the core and window
# tests, the real program converting 1011, the installer installed and
# uninstalled. Wine draws on a private X display; it and the Wine server of
# the build's prefix end with this script.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
source tests/support/session.sh
build="$here/build/windows"
session_start
# The build's own cache folders, not the ones of the session's private home.
unset XDG_CACHE_HOME
export HOME="$(getent passwd "$(id -u)" | cut -d: -f6)"
end_all() {
    WINEPREFIX="$build/wine" wineserver -k 2>/dev/null || true
    session_end
}
trap end_all EXIT
start_x 1280x1024x24
scripts/package-windows.sh
ctest --preset windows "$@"
