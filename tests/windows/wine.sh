#!/usr/bin/env bash
# Runs a Windows program of this build under Wine: the emulator CMake puts in
# front of every test of the `windows` preset.
#
#   wine.sh PREFIX PATH PROGRAM [ARG...]
#
# PREFIX is the build's own Wine prefix, made here by the first program run
# in it (the others wait for it); PATH the folders, separated by ':', where
# Windows finds the DLLs (Qt's and the compiler's). Wine's own dialogs (the
# Mono and Gecko installers) are kept away, and its messages are silent. The
# Wine server of the prefix ends by itself when its last program has ended.
set -euo pipefail
prefix="$1"
dlls="$2"
shift 2

export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="${dlls//:/;}"
mkdir -p "$(dirname "$prefix")"
{
    flock 9
    if [[ ! -f "$prefix/.made" ]]; then
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$prefix/.made"
    fi
} 9>"$prefix.lock"
exec wine "$@"
