#!/usr/bin/env bash
# Without a session bus the program starts none: run on an X display with
# DBUS_SESSION_BUS_ADDRESS unset and a fresh home folder, and ended with its
# exit button, it leaves no process behind (nothing carries its environment
# on) and no file in the home folder (libdbus would note an autolaunched
# bus's address under ~/.dbus).
#   no_session_bus.sh PATH-TO-PROGRAM
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
session_start
start_x 1280x1024x24
program="$1"
fail() { session_fail "$@"; }

export HOME="$session_dir/home"
mkdir "$HOME"
mark="ARITHMISI_RUN_$$_$RANDOM"
# Whatever the program starts inherits the mark, even a daemon that leaves
# its parent.
env "$mark=1" "$program" &
pid=$!
session_pids+=("$pid")

wid="$(wait_window '^Form3$')"
[[ -n "$wid" ]] || fail "the start screen never appeared"
sleep 1 # the first tick puts it in place, and whatever starts with Qt has started
press "$wid" Form3 Command2 # the exit button
wait_exit "$pid"
[[ "$exit_status" == 0 ]] || fail "the program ended with status $exit_status after the exit button"

sleep 0.5 # a daemon the program had started would still be there
left="$(session_leftovers "$mark")"
[[ -z "$left" ]] || fail "processes left behind: $left"
files="$(find "$HOME" -mindepth 1)"
[[ -z "$files" ]] || fail "files written in the home folder: $files"
echo "no session bus started, no process left, nothing written in the home folder"
