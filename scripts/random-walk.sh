#!/usr/bin/env bash
# Walks through the whole program at random, on the offscreen platform, for
# STEPS steps from SEED, checking every window after every step (see
# tests/reliability/random_walk.cpp). A failure prints the seed and the steps
# that led to it, and writes all steps of that program run to
# random-walk-SEED.log in the build folder.
#   scripts/random-walk.sh STEPS SEED
# BUILD_DIR picks another build folder than the dev preset's build/dev.
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 STEPS SEED" >&2
    exit 2
fi
steps="$1"
seed="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [[ -n "${BUILD_DIR:-}" ]]; then
    build="$BUILD_DIR"
else
    build="$root/build/dev"
    cmake --preset dev >/dev/null
fi
cmake --build "$build" --target random_walk >/dev/null
QT_QPA_PLATFORM=offscreen exec "$build/tests/reliability/random_walk" \
    --steps "$steps" --seed "$seed" --log "$build/random-walk-$seed.log"
