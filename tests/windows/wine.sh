#!/usr/bin/env bash
# Runs a Windows program of this build under Wine: the emulator CMake puts in
# front of every test of the `windows` preset, and of the programs the build
# itself runs (the icon, the lists of test cases).
#
#   wine.sh FOLDER PATH PROGRAM [ARG...]
#
# FOLDER holds the Wine of this build: while a test run is on, the run's
# session (FOLDER/session, tests/windows/wine_session.sh: a fresh prefix and
# an X server of the run's own); otherwise a prefix of the build's own
# (FOLDER/build, made by the first program run in it; its Wine server ends
# by itself once its last program has). PATH: the folders, separated by ':',
# where Windows finds the DLLs (Qt's and the compiler's).
#
# The program is ended by its process id when this script is (a test's time
# out). Wine hands a Windows program no variable whose name begins with QT_:
# a Qt Test program is given QT_QPA_PLATFORM's platform on its command line.
# Under Wine it writes its log to the debugger, not to its standard output:
# it is asked for a file, which is printed when it ends.
set -euo pipefail
folder="$1"
dlls="$2"
program="$3"
shift 3

export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="${dlls//:/;}"
if [[ -f "$folder/session/env" ]]; then
    # shellcheck disable=SC1091
    source "$folder/session/env"
else
    export WINEPREFIX="$folder/build"
    mkdir -p "$folder"
    {
        flock 9
        if [[ ! -f "$WINEPREFIX/.made" ]]; then
            wineboot --init >/dev/null 2>&1
            wineserver --wait
            touch "$WINEPREFIX/.made"
        fi
    } 9>"$folder/build.lock"
fi

log=""
if grep -q --text 'Qt6Test.dll' "$program"; then
    case " $* " in
    *" -o "* | *" -functions "* | *" -datatags "* | *" -help "*) ;;
    *)
        log="$(mktemp --suffix=.txt)"
        set -- -o "Z:${log//\//\\},txt" "$@"
        ;;
    esac
    if [[ -n "${QT_QPA_PLATFORM:-}" ]]; then
        set -- -platform "$QT_QPA_PLATFORM" "$@"
    fi
fi

pid=""
finish() {
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
    fi
    if [[ -n "$log" ]]; then
        cat "$log" 2>/dev/null || true
        rm -f "$log"
    fi
}
trap finish EXIT
trap 'exit 143' TERM INT
wine "$program" "$@" &
pid=$!
status=0
wait "$pid" || status=$?
pid=""
exit "$status"
