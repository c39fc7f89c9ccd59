#!/usr/bin/env bash
# Builds the Debian package from this checkout with dpkg-buildpackage and
# debian/, in a folder of its own: copies the project's files there, gives the
# copy its debian/changelog (the changelog a configured build wrote from the
# project's version and release date), and builds the binary packages. The
# .deb, its -dbgsym and the .buildinfo and .changes land in OUT_DIR.
# Usage: build-deb.sh CHANGELOG OUT_DIR
# Environment: DEB_BUILD_OPTIONS as dpkg-buildpackage reads it (parallel=N).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
changelog=$1 out=$2

[[ -f "$changelog" ]] || {
    echo "build-deb.sh: no changelog $changelog (configure a build first)" >&2
    exit 1
}
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
src=$out/arithmisi-$version
rm -rf "$src"
mkdir -p "$src"

# The project's own files: what git knows of (committed or not, less what it
# ignores, such as build/), or, outside a git checkout, everything but build/.
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$here" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
        tar --null --files-from=- --create --file=-) | tar -x -C "$src"
else
    tar -C "$here" --exclude=./build --exclude=./.git --create --file=- . | tar -x -C "$src"
fi
cp "$changelog" "$src/debian/changelog"

(cd "$src" && dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1 || {
    tail -n 15 "$out/build.log" | cut -c1-300 >&2
    echo "build-deb.sh: dpkg-buildpackage failed (log: $out/build.log)" >&2
    exit 1
}
rm -rf "$src"
