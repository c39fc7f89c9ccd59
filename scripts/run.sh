#!/usr/bin/env bash
# Builds the program (release) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target arithmisi
exec build/release/app/arithmisi
