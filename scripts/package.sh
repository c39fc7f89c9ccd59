#!/usr/bin/env bash
# Makes the Debian package of the program from debian/, the way Debian builds
# its packages (dpkg-buildpackage, debhelper, the hardening flags of
# dpkg-buildflags, dependencies by dpkg-shlibdeps): build/deb/
# arithmisi_<version>_<arch>.deb, beside its -dbgsym, .buildinfo and .changes.
# lintian's report on them follows.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh
# The configured release build writes the changelog (the version and its date
# from the top CMakeLists.txt) that the package's debian/changelog is.
cmake --preset release >/dev/null
out=build/deb
rm -rf "$out"
mkdir -p "$out"
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" \
    packaging/build-deb.sh build/release/packaging/changelog "$out"

shopt -s nullglob
debs=("$out"/arithmisi_*.deb)
changes=("$out"/arithmisi_*.changes)
if ((${#debs[@]} != 1 || ${#changes[@]} != 1)); then
    echo "dpkg-buildpackage made no arithmisi_*.deb and .changes in $out" >&2
    exit 1
fi
if command -v lintian >/dev/null; then
    lintian --pedantic --display-info --tag-display-limit 0 "${changes[0]}"
fi
echo "Package: ${debs[0]}"
