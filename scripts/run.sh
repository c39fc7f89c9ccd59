#!/usr/bin/env bash
# Builds the program (release, without the tests and benchmarks, in
# build/run) and starts it. Installs only what building and running need.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/install-packages.sh build run
cmake --preset release -B build/run -DBUILD_TESTING=OFF -DARITHMISI_BENCH=OFF >/dev/null
cmake --build build/run --target arithmisi
exec build/run/app/arithmisi
