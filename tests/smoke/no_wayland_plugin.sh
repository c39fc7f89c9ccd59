#!/usr/bin/env bash
# In a Wayland session with no X display, on a system without Qt's Wayland
# platform plugin (Debian's qt6-wayland not installed), the program says in
# one line that the plugin is missing and which package brings it, and ends
# with status 1. The system without the plugin is a copy of the program whose
# qt.conf gives it Qt's plugins less the Wayland ones.
#   no_wayland_plugin.sh PATH-TO-PROGRAM QT-PLUGIN-DIR
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
program="$1" plugins="$2"
fail() { session_fail "$@"; }
[[ -d "$plugins/platforms" ]] || fail "no Qt plugin folder $plugins"
start_weston

mkdir -p "$session_dir/bin" "$session_dir/plugins/platforms"
cp "$program" "$session_dir/bin/arithmisi"
for d in "$plugins"/*/; do
    d=${d%/}
    [[ "$(basename "$d")" == platforms ]] || ln -s "$d" "$session_dir/plugins/"
done
for p in "$plugins"/platforms/*; do
    [[ "$(basename "$p")" == libqwayland* ]] || ln -s "$p" "$session_dir/plugins/platforms/"
done
printf '[Paths]\nPlugins=%s\n' "$session_dir/plugins" >"$session_dir/bin/qt.conf"

status=0
"$session_dir/bin/arithmisi" >"$session_dir/out" 2>"$session_dir/err" </dev/null || status=$?
[[ "$status" == 1 ]] || fail "status $status, not 1 ($(cat "$session_dir/err"))"
[[ ! -s "$session_dir/out" ]] || fail "wrote to standard output: $(cat "$session_dir/out")"
lines="$(wc -l <"$session_dir/err")"
[[ "$lines" == 1 ]] || fail "$lines lines instead of one: $(cat "$session_dir/err")"
expected="arithmisi: the window system platform (wayland) could not be started: Qt's Wayland plugin is not installed (package qt6-wayland)"
[[ "$(cat "$session_dir/err")" == "$expected" ]] || fail "'$(cat "$session_dir/err")' is not '$expected'"
echo "$(cat "$session_dir/err")"

