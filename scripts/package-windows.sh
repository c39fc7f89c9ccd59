#!/usr/bin/env bash
# The Windows program's packages, both from one build: a portable zip (a
# folder to unpack anywhere and run arithmisi.exe from) and a per-user NSIS
# installer with its uninstaller. Builds Qt for Windows first if this machine
# has none yet (scripts/build-qt-windows.sh), then the `windows` preset.
#
#   scripts/package-windows.sh   ->  build/windows/arithmisi-VERSION-windows-x64.zip
#                                    build/windows/arithmisi-VERSION-setup.exe
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
qt="$(scripts/build-qt-windows.sh)"
# A build made against another Qt for Windows (its cache key has changed)
# is configured afresh.
fresh=()
if [[ -f build/windows/CMakeCache.txt ]] &&
    ! grep -qxF "ARITHMISI_WINDOWS_QT:PATH=$qt" build/windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" >/dev/null
cmake --build --preset windows -j "${JOBS:-8}"

build="$here/build/windows"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version="$(cache_value CMAKE_PROJECT_VERSION)"
name="$(cache_value ARITHMISI_NAME_EL)"
[[ -n "$version" && -n "$name" ]] || { echo "no version or name in $build/CMakeCache.txt" >&2; exit 1; }

# The folder, as the program runs from it.
stage="$build/stage/arithmisi"
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The compiler's run-time DLLs come with their symbols.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

zip="$(cache_value ARITHMISI_WINDOWS_ZIP)"
rm -f "$zip"
(cd "$build/stage" && zip -q -r -X -9 "$zip" arithmisi)

# What the installer puts where, and the uninstaller takes away, file by file.
files="$build/stage/files.nsh"
unfiles="$build/stage/unfiles.nsh"
: >"$files"
: >"$unfiles"
while IFS= read -r dir; do
    win="${dir#.}"
    win="${win//\//\\}"
    echo "SetOutPath \"\$INSTDIR$win\"" >>"$files"
    find "$stage/${dir#./}" -maxdepth 1 -type f -printf '%f\n' | sort | while IFS= read -r f; do
        echo "File \"$stage/${dir#./}/$f\"" >>"$files"
        echo "Delete \"\$INSTDIR$win\\$f\"" >>"$unfiles"
    done
done < <(cd "$stage" && find . -type d | sort)
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r dir; do
    win="${dir#.}"
    echo "RMDir \"\$INSTDIR${win//\//\\}\"" >>"$unfiles"
done
echo "SetOutPath \"\$INSTDIR\"" >>"$files"

setup="$(cache_value ARITHMISI_WINDOWS_SETUP)"
makensis -V2 -INPUTCHARSET UTF8 "-DNAME=$name" "-DVERSION=$version" "-DVERSION4=$version.0" \
    "-DFILES=$files" "-DUNFILES=$unfiles" "-DICON=$build/packaging/windows/arithmisi.ico" \
    "-DOUTFILE=$setup" packaging/windows/installer.nsi
ls -l "$zip" "$setup" | awk '{print $5, $9}'
