#!/usr/bin/env bash
# Pictures of every window as a student sees it, at device pixel ratio
# 1 (docs/screenshots/) and 2 (docs/screenshots/2x/), made under Xvfb, in a
# session of their own: a bus, X servers on free displays, and none of the
# user's settings or theme (tests/support/session.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
if [[ -z "${ARITHMISI_TEST_BUS:-}" ]]; then
    scripts/install-packages.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target screenshots
fi
source tests/support/session.sh
session_bus "$@"
session_start
export QT_QPA_PLATFORM=xcb
start_x 1280x1024x24
build/release/tests/screenshots docs/screenshots
start_x 2560x2048x24
QT_SCALE_FACTOR=2 build/release/tests/screenshots docs/screenshots/2x
