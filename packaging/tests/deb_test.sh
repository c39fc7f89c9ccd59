#!/usr/bin/env bash
# Builds the Debian package from the build with cpack and checks its control
# fields (the dependencies found by dpkg-shlibdeps and the ones named by hand,
# each once), its contents, and what lintian says of it.
# Usage: deb_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
# shellcheck source-path=SCRIPTDIR source=installed_tree.sh
source "$(dirname "${BASH_SOURCE[0]}")/installed_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$work/out/arithmisi_${version}_"*.deb)
((${#debs[@]} == 1)) || fail "expected one arithmisi_${version}_<arch>.deb, found: $(ls "$work/out")"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == arithmisi ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] ||
    fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == education ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "Number systems team <team@example.invalid>" ]] ||
    fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[[ "$(wc -l <<<"$description")" -ge 2 && -n "$(head -n1 <<<"$description")" ]] ||
    fail "Description has no synopsis and long text: $description"

# One entry of Depends per line, without the version: libc6, libqt6widgets6, ...
depends=$(field Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    fonts-liberation2; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

twice=$(LC_ALL=C sort <<<"$depends" | uniq -d)
[[ -z "$twice" ]] || fail "Depends names $(echo $twice) more than once: $(field Depends)"

dpkg-deb --extract "$deb" "$work/root"
check_installed_tree "$work/root" usr "$version"
if dpkg-deb --contents "$deb" | awk '{print $2}' | grep -v '^root/root$'; then
    fail "files in the package not owned by root"
fi
# lintian's verdict on the package (hardening, manual page, icons, control
# fields...): no error and no warning, nor the hints once found here.
# lintian comes from packaging/debian-packages.txt.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
    >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in the package"; }
if grep -E 'hardening-no-bindnow|binary-without-manpage|duplicate' "$work/lintian.log" >&2; then
    fail "lintian gives a hint that was fixed before"
fi
echo "package $(basename "$deb") as expected"
