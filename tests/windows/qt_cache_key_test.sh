#!/usr/bin/env bash
# The folder scripts/build-qt-windows.sh keeps Qt for Windows in follows what
# is built, not the script's wording: each row of the table edits a copy of
# the script, the toolchain file or our Qt patches and says whether the
# folder must stay the same (a comment, a blank line) or change (a flag, a
# pinned version, a patch, a compiler). Nothing is built.
#
#   qt_cache_key_test.sh SOURCE-DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A fresh copy of what the script reads, in the layout of the project.
copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts" "$work/tree/cmake" "$work/tree/packaging/windows"
    cp "$source_dir/scripts/build-qt-windows.sh" "$work/tree/scripts/"
    cp "$source_dir/cmake/windows-mingw.cmake" "$work/tree/cmake/"
    cp -r "$source_dir/packaging/windows/qt-patches" "$work/tree/packaging/windows/"
}
folder() { ARITHMISI_CACHE="$work/cache" PATH="$work/bin:$PATH" "$work/tree/scripts/build-qt-windows.sh" --print; }

# A MinGW compiler of another version, found first on the path.
mkdir -p "$work/bin"
newer_compiler() {
    printf '#!/bin/sh\necho "x86_64-w64-mingw32-g++-posix (GCC) 99.1.0"\n' \
        >"$work/bin/x86_64-w64-mingw32-g++-posix"
    chmod +x "$work/bin/x86_64-w64-mingw32-g++-posix"
}

copy
base="$(folder)"
[[ "$base" == "$work/cache/qt-windows-"* ]] || { echo "FAIL: folder $base"; exit 1; }

failures=0
# expected | what | file | sed script (or a command, for "run")
while IFS='|' read -r expected what file edit; do
    [[ -n "$expected" ]] || continue
    copy
    rm -f "$work/bin/"*
    if [[ "$file" == run ]]; then
        "$edit"
    else
        sed -i -e "$edit" "$work/tree/$file"
        cmp -s "$work/tree/$file" "$source_dir/$file" && {
            echo "FAIL: the edit for «$what» changed nothing in $file"
            failures=$((failures + 1))
            continue
        }
    fi
    got="$(folder)"
    if [[ "$expected" == same && "$got" != "$base" ]] ||
        [[ "$expected" == changes && "$got" == "$base" ]]; then
        echo "FAIL: $what: the folder should $( [[ $expected == same ]] && echo stay || echo change) ($got)"
        failures=$((failures + 1))
    else
        echo "ok: $what: $expected"
    fi
done <<'EOF'
same|a comment in the script|scripts/build-qt-windows.sh|2i # a new comment
same|a comment in the toolchain file|cmake/windows-mingw.cmake|1i # a new comment
same|a blank line in the toolchain file|cmake/windows-mingw.cmake|1{x;p;x}
same|the wording of a log line|scripts/build-qt-windows.sh|s/log "Qt for Windows: qtsvg"/log "qtsvg"/
changes|a flag of Qt for Windows|scripts/build-qt-windows.sh|s/-DFEATURE_jpeg=OFF/-DFEATURE_jpeg=ON/
changes|a flag of the host tools|scripts/build-qt-windows.sh|s/-DFEATURE_glib=OFF/-DFEATURE_glib=ON/
changes|a flag shared by both|scripts/build-qt-windows.sh|s/-DFEATURE_concurrent=OFF/-DFEATURE_concurrent=ON/
changes|a flag of Qt SVG|scripts/build-qt-windows.sh|/^svg_flags=/s/)$/ -DFEATURE_svg=ON)/
changes|the Debian revision of qtbase|scripts/build-qt-windows.sh|s/^qtbase_version=6.8.2+dfsg-9+deb13u2$/qtbase_version=6.8.2+dfsg-9+deb13u3/
changes|the version of qtsvg|scripts/build-qt-windows.sh|s/^qtsvg_version=.*/qtsvg_version=6.8.2-4/
changes|a setting of the toolchain file|cmake/windows-mingw.cmake|s/^set(CMAKE_SYSTEM_PROCESSOR x86_64)/set(CMAKE_SYSTEM_PROCESSOR amd64)/
changes|a line of our Qt patch|packaging/windows/qt-patches/uia-window-control-type-i4.patch|s/long{ UIA_WindowControlTypeId }/int{ UIA_WindowControlTypeId }/
changes|the MinGW compiler's version|run|newer_compiler
EOF

if ((failures)); then
    echo "$failures of the rows failed"
    exit 1
fi
