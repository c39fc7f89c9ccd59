#!/usr/bin/env bash
# The forms layer's cases that need a real window manager's frame, on a
# private X display under openbox.
#   framed_window_under_openbox.sh FORMS-TEST CASE...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/session.sh"
session_bus "$@"
session_start
start_x 1024x768x24
start_wm openbox
test=$1
shift
QT_QPA_PLATFORM=xcb "$test" "$@"
