#!/usr/bin/env bash
# Builds the release preset and makes the Debian package of the program:
# build/release/arithmisi_<version>_<arch>.deb. Where lintian is installed,
# its report on the package follows.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target arithmisi arithmisi_docs arithmisi_icons
rm -f build/release/arithmisi_*.deb
(cd build/release && cpack)

shopt -s nullglob
debs=(build/release/arithmisi_*.deb)
if ((${#debs[@]} == 0)); then
    echo "cpack made no arithmisi_*.deb in build/release" >&2
    exit 1
fi
if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "${debs[@]}"
fi
echo "Package: ${debs[*]}"
