#!/usr/bin/env bash
# Builds everything (debug, warnings as errors) and runs every test.
# Installs what building and running need and what the tests add.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh build run test
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev "$@"
