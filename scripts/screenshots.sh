#!/usr/bin/env bash
# Pictures of the seven windows as a student sees them, at device pixel ratio
# 1 (docs/screenshots/) and 2 (docs/screenshots/2x/), made under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target screenshots
export QT_QPA_PLATFORM=xcb
# A session bus of the run's own: none is autolaunched to outlive it.
xvfb() { dbus-run-session -- xvfb-run -a "$@"; }
xvfb -s "-screen 0 1280x1024x24" build/release/tests/screenshots docs/screenshots
QT_SCALE_FACTOR=2 xvfb -s "-screen 0 2560x2048x24" build/release/tests/screenshots docs/screenshots/2x
