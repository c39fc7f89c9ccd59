#!/usr/bin/env bash
# Builds the Debian package twice from this checkout with debian/ (as
# scripts/package.sh does), in two folders of different names, under
# different umasks, time zones and locales, and checks that the two builds are
# the same byte for byte; then checks the package: its control fields, that
# every library the program links is in its dependencies (as dpkg-shlibdeps
# names it on this release) and each once, the hardening flags read back from
# the binary, its contents, and that lintian finds nothing in it, pedantic
# and informational tags included.
# Usage: deb_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=installed_tree.sh
source "$here/installed_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

jobs=$(($(nproc) / 2))
((jobs >= 1)) || jobs=1
((jobs <= 4)) || jobs=4
changelog=$build/packaging/changelog
mkdir -p "$work/one" "$work/the-other-build"
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=parallel=$jobs \
    "$here/../build-deb.sh" "$changelog" "$work/one") &
first=$!
(umask 002 && TZ=JST-9 LC_ALL=C DEB_BUILD_OPTIONS=parallel=$jobs \
    "$here/../build-deb.sh" "$changelog" "$work/the-other-build") &
second=$!
wait "$first" || fail "the first package build failed"
wait "$second" || fail "the second package build failed"

arch=$(dpkg --print-architecture)
deb=$work/one/arithmisi_${version}_$arch.deb
[[ -f "$deb" ]] || fail "no arithmisi_${version}_$arch.deb, found: $(ls "$work/one")"

echo "== the two builds"
for f in "arithmisi_${version}_$arch.deb" "arithmisi-dbgsym_${version}_$arch.deb"; do
    if ! cmp "$work/one/$f" "$work/the-other-build/$f"; then
        for d in one the-other-build; do
            mkdir -p "$work/x/$d" && dpkg-deb -R "$work/$d/$f" "$work/x/$d"
        done
        diff -r "$work/x/one" "$work/x/the-other-build" | head -n 20 >&2 || true
        fail "$f differs between the two builds"
    fi
done
echo "both builds made the same packages, byte for byte"

echo "== control fields"
field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == arithmisi ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == education ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "Number systems team <team@example.invalid>" ]] ||
    fail "Maintainer: $(field Maintainer)"
[[ "$(field Homepage)" == "$(cat "$build/homepage")" ]] ||
    fail "Homepage: $(field Homepage), the build's: $(cat "$build/homepage")"
[[ "$(field Recommends)" == qt6-wayland ]] || fail "Recommends: $(field Recommends)"
description=$(field Description)
[[ "$(wc -l <<<"$description")" -ge 2 && -n "$(head -n1 <<<"$description")" ]] ||
    fail "Description has no synopsis and long text: $description"

echo "== dependencies"
dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/arithmisi
# One entry of Depends per line, without the version: libc6, libqt6widgets6, ...
depends=$(field Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
twice=$(LC_ALL=C sort <<<"$depends" | uniq -d)
[[ -z "$twice" ]] || fail "Depends names $(echo $twice) more than once: $(field Depends)"
# The package of this system that holds each library the program links, under
# the name this release gives it.
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n "$needed" ]] || fail "the program links no library"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
owner_of() {
    local p
    for p in "$1" "$(readlink -f "$1")"; do
        dpkg -S "$p" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return
    done
    return 1
}
for soname in $needed; do
    path=$(ldconfig -p | awk -v s="$soname" -v m="/$multiarch/" '$1 == s && index($NF, m) && !found {print $NF; found = 1}')
    [[ -n "$path" ]] || fail "no $soname on this system"
    owner=$(owner_of "$path") || fail "no package holds $path"
    grep -qx "$owner" <<<"$depends" || fail "Depends lacks $owner (for $soname): $(field Depends)"
    echo "$soname: $owner"
done
# What the program needs without linking it: the SVG plugins Qt loads to
# draw every picture (in libqt6svg6 on Debian 12, in a package of their own
# later), here as the package of this system that holds them, perhaps as one
# of alternatives; and the font its windows ask for.
alternatives=$(field Depends | tr ',|' '\n\n' | sed -e 's/^ *//' -e 's/ .*//')
for plugin in iconengines/libqsvgicon.so imageformats/libqsvg.so; do
    owner=$(dpkg -S "*/plugins/$plugin" | sed -n '1s/:.*//p')
    [[ -n "$owner" ]] || fail "no package of this system holds the Qt plugin $plugin"
    grep -qx "$owner" <<<"$alternatives" || fail "Depends lacks $owner (for $plugin): $(field Depends)"
    echo "$plugin: $owner"
done
grep -qx fonts-liberation2 <<<"$depends" || fail "Depends lacks fonts-liberation2: $(field Depends)"

echo "== hardening"
# Every hardening flag dpkg-buildflags gives on this release with
# hardening=+all (stack protector, stack clash and control-flow protection,
# as far as the release has them) in every C++ unit of the program, as the
# compiler recorded its options in the debugging symbols.
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS | tr ' ' '\n' |
    sed -n 's/^\(-f[a-z-]*protect[a-z-]*\|-mbranch-protection\)\(=.*\)\{0,1\}$/\1/p')
grep -qx -- -fstack-protector-strong <<<"$flags" || fail "dpkg-buildflags gives no stack protector: $flags"
dbgsym=$work/one/arithmisi-dbgsym_${version}_$arch.deb
dpkg-deb --extract "$dbgsym" "$work/dbgsym"
producers=$(find "$work/dbgsym/usr/lib/debug" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null |
    sed -n 's/.*DW_AT_producer *:.*: \(GNU C++.*\)/\1/p')
[[ -n "$producers" ]] || fail "the debugging symbols record no C++ unit"
for flag in $flags; do
    unflagged=$(grep -cvE -- " $flag(=[^ ]*)?( |$)" <<<"$producers" || true)
    ((unflagged == 0)) || fail "$unflagged of $(wc -l <<<"$producers") C++ units built without $flag"
done
echo "$(wc -l <<<"$producers") C++ units built with:" $flags
# hardening-check reads the same back from the program itself. Its
# control-flow check looks for the x86 mark that the linker sets only when
# every object linked carries it, the C library's start files among them;
# where those lack it (Debian 13) no program of the release has it, and the
# units' options above are the check. Its branch check is ARM's.
features=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --query-features hardening)
options=()
start_files_marked() { readelf -n "$(g++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; }
if ! grep -A1 -x 'Feature: branch' <<<"$features" | grep -qx 'Enabled: yes' || ! start_files_marked; then
    options+=(--nocfprotection)
fi
checker_options=$(hardening-check --help 2>&1 || true)
if [[ "$arch" != arm64 && "$checker_options" == *--nobranchprotection* ]]; then
    options+=(--nobranchprotection)
fi
report=$(hardening-check "${options[@]}" "$program") ||
    { echo "$report" >&2; fail "hardening-check finds a missing hardening feature"; }
echo "$report"
for line in 'Position Independent Executable: yes' 'Stack protected: yes' \
    'Fortify Source functions: yes' 'Read-only relocations: yes' 'Immediate binding: yes'; do
    grep -qF "$line" <<<"$report" || fail "hardening-check does not say '$line'"
done

echo "== contents"
check_installed_tree "$work/root" usr "$version"
if dpkg-deb --contents "$deb" | awk '{print $2}' | grep -v '^root/root$'; then
    fail "files in the package not owned by root"
fi

echo "== lintian"
# lintian's verdict on the packages and the build's record, pedantic hints and
# informational tags included: none at all. lintian comes from the project's
# package list.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 \
    "$work/one/arithmisi_${version}_$arch.changes" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian finds something in the package"; }
if grep -vx 'running with root privileges is not recommended!' "$work/lintian.log" >&2; then
    fail "lintian reports tags on the package"
fi
echo "package $(basename "$deb") as expected"
