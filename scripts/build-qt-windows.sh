#!/usr/bin/env bash
# Builds the Qt the Windows program links with, from Debian's source packages
# with Debian's patches applied, and prints the folder it is installed in.
#
# Debian 13's qt6-base and qt6-svg (Qt 6.8, a long-term release) are used:
# Debian 12's qt6-svg source cannot be had from the archive. Cross-compiling
# Qt needs the host tools (moc, rcc, uic...) of the very same version, so a
# small host Qt (Core and the tools) is built first from
# the same source, then Qt for 64-bit Windows with Debian's MinGW-w64:
# Core, Gui, Widgets, Test and Svg; no network, SQL, D-Bus, XML or OpenGL.
#
# The result is kept outside the clone, in
#   ${ARITHMISI_CACHE:-$HOME/.cache/arithmisi}/qt-windows-<version>-<key>
# where the key is a hash of what decides what is built: the pinned source
# packages (their Debian revisions too), our own patches, the configure
# flags, the toolchain file's settings and the versions of the compilers and
# of CMake. A later run (a clean clone on the same machine, too) finds it and
# builds nothing; an edit of a comment here changes nothing, a flag does.
# QT_BUILD_JOBS sets the parallel jobs (default: every processor).
#
#   scripts/build-qt-windows.sh            build if missing, print the folder
#   scripts/build-qt-windows.sh --print    print the folder only
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The source packages, pinned.
release=trixie
qtbase_version=6.8.2+dfsg-9+deb13u2
qtsvg_version=6.8.2-3
mingw_headers_version=12.0.0-5
# Our patches, applied after Debian's to qtbase.
patches=("$here"/packaging/windows/qt-patches/*.patch)

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF)
# The host tools: Core and the tools only (uic and the other tools of Gui
# and Widgets are built and installed without those libraries).
host_flags=(-DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF)
# Debian's source has no wintab (tablet input); GCC 12 for MinGW-w64 fails
# (an internal error in its unwind tables) on the control-flow protection
# and the stack-clash protection Qt 6.8 asks for, and its C run-time has no
# stack protector of its own (it would need GCC's libssp); no JPEG is read.
windows_flags=(-DFEATURE_testlib=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_intelcet=OFF
    -DFEATURE_stack_clash_protection=OFF -DFEATURE_stack_protector=OFF)
svg_flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

toolchain="$here/cmake/windows-mingw.cmake"
cache="${ARITHMISI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arithmisi}"
upstream="${qtbase_version%%+*}"

# The first line of a tool's --version, or "none" where it is not installed.
version_of() { { "$1" --version 2>/dev/null || echo none; } | head -n1; }

# What the host tools are built from and with.
host_inputs() {
    printf '%s\n' "qt6-base $qtbase_version" "${common[@]}" "${host_flags[@]}"
    version_of g++
    version_of cmake
}

# What Qt for Windows is built from and with: the host tools' inputs, the
# other sources, our patches, the flags and the toolchain file less its
# comments.
key_inputs() {
    host_inputs
    printf '%s\n' "qt6-svg $qtsvg_version" "mingw-w64-common $mingw_headers_version" \
        "${windows_flags[@]}" "${svg_flags[@]}"
    local patch
    for patch in "${patches[@]}"; do
        [[ -f "$patch" ]] && { basename "$patch"; sha256sum <"$patch"; }
    done
    grep -Ev '^\s*(#|$)' "$toolchain"
    version_of x86_64-w64-mingw32-g++-posix
}

if [[ "${1:-}" != "--print" ]]; then
    # The Debian packages the Windows build, its tests and its packages need.
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$here/packaging/windows-packages.txt")
    missing=()
    for p in "${wanted[@]}"; do
        [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == "install ok installed" ]] ||
            missing+=("$p")
    done
    if ((${#missing[@]})); then
        sudo=()
        [[ "$(id -u)" -eq 0 ]] || sudo=(sudo)
        echo "Installing: ${missing[*]}" >&2
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
            -o DPkg::Lock::Timeout=900 "${missing[@]}" >&2
    fi
fi

key="$(key_inputs | sha256sum | cut -c1-12)"
prefix="$cache/qt-windows-$upstream-$key"
if [[ "${1:-}" == "--print" ]]; then
    echo "$prefix"
    exit 0
fi
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/qt-windows.lock"
flock 9
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work"
jobs="${QT_BUILD_JOBS:-$(nproc)}"
# Qt's installed toolchain names the file it was built with: keep a copy
# beside it, so the cache does not depend on where this clone lies.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/windows-mingw.cmake"
toolchain="$prefix/windows-mingw.cmake"
log() { echo "[build-qt-windows $(date +%T)] $*" >&2; }

# A private apt configuration: deb and deb-src entries for Debian $release on the
# archives this machine's own sources name. The system's configuration is
# only read, never changed.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
python3 - "$release" "$apt_dir/sources.list.d/debian-src.sources" <<'EOF'
import glob, re, sys
release, out_path = sys.argv[1], sys.argv[2]
codename = ""
for line in open("/etc/os-release"):
    if line.startswith("VERSION_CODENAME="):
        codename = line.split("=", 1)[1].strip().strip('"')
stanzas = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for block in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in block.splitlines():
            if line.strip() and not line.startswith(("#", " ", "\t")) and ":" in line:
                name, value = line.split(":", 1)
                fields[name.strip()] = value.strip()
        if "deb" not in fields.get("Types", "").split():
            continue
        if "debian-archive-keyring" not in fields.get("Signed-By", ""):
            continue
        suites = [s.replace(codename, release, 1) for s in fields.get("Suites", "").split()
                  if s.startswith(codename)]
        if not suites:
            continue
        stanzas.append("Types: deb deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n"
                       % (fields["URIs"], " ".join(suites), fields["Signed-By"]))
if not stanzas:
    sys.exit("no Debian archive found in /etc/apt/sources.list.d/*.sources")
open(out_path, "w").write("\n".join(stanzas))
EOF
apt_opts=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Dir::State::status=/dev/null"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root" -q)
log "fetching qt6-base $qtbase_version and qt6-svg $qtsvg_version"
apt-get "${apt_opts[@]}" update >&2
(cd "$work" && apt-get "${apt_opts[@]}" source "qt6-base=$qtbase_version" "qt6-svg=$qtsvg_version" >&2)
qtbase_src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
qtsvg_src="$(find "$work" -maxdepth 1 -type d -name 'qt6-svg-*' | head -1)"
[[ -d "$qtbase_src" && -d "$qtsvg_src" ]] || { echo "sources not unpacked" >&2; exit 1; }
for patch in "${patches[@]}"; do
    [[ -f "$patch" ]] || continue
    log "applying $(basename "$patch")"
    patch -d "$qtbase_src" -p1 --fuzz=0 --quiet <"$patch"
done

# The host tools are kept on their own, keyed on their own inputs, so that a
# change to the Windows build alone does not build them again.
host_key="$(host_inputs | sha256sum | cut -c1-12)"
host="$cache/qt-host-$upstream-$host_key"
if [[ ! -f "$host/.complete" ]]; then
    log "host tools ($jobs jobs)"
    rm -rf "$host"
    cmake -S "$qtbase_src" -B "$work/host-build" "${common[@]}" "${host_flags[@]}" \
        -DCMAKE_INSTALL_PREFIX="$host" >"$work/host-configure.log"
    cmake --build "$work/host-build" -j "$jobs" >"$work/host-build.log"
    cmake --install "$work/host-build" >/dev/null
    touch "$host/.complete"
fi

# Debian 12's MinGW-w64 headers (10.0) lack most of UI Automation's
# provider interfaces, which Qt's accessibility bridge implements, and
# declare one function with a parameter named `new`: the four UI Automation
# headers of Debian 13's MinGW-w64 (12.0, header-only COM declarations) are
# put in front of them for the Qt build.
fixes="$work/mingw-fixes"
mkdir -p "$fixes"
(cd "$work" && apt-get "${apt_opts[@]}" download "mingw-w64-common=$mingw_headers_version" >&2)
dpkg-deb -x "$work"/mingw-w64-common_*.deb "$work/mingw-headers"
cp "$work"/mingw-headers/usr/share/mingw-w64/include/uiautomation*.h "$fixes/"

log "Qt for Windows: qtbase ($jobs jobs)"
cmake -S "$qtbase_src" -B "$work/windows-build" "${common[@]}" "${windows_flags[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH="$host" -DCMAKE_CXX_FLAGS="-isystem $fixes" \
    -DCMAKE_INSTALL_PREFIX="$prefix/windows" \
    >"$work/windows-configure.log"
cmake --build "$work/windows-build" -j "$jobs" >"$work/windows-build.log"
cmake --install "$work/windows-build" >/dev/null

log "Qt for Windows: qtsvg"
"$prefix/windows/bin/qt-cmake" -S "$qtsvg_src" -B "$work/svg-build" "${svg_flags[@]}" \
    >"$work/svg-configure.log"
cmake --build "$work/svg-build" -j "$jobs" >"$work/svg-build.log"
cmake --install "$work/svg-build" >/dev/null

cat >"$prefix/VERSIONS" <<EOF
qt6-base $qtbase_version
qt6-svg $qtsvg_version
$("${CMAKE_CXX_COMPILER:-x86_64-w64-mingw32-g++-posix}" --version | head -1)
EOF
rm -rf "$work"
touch "$prefix/.complete"
log "done: $prefix"
echo "$prefix"
