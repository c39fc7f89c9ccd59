#!/usr/bin/env bash
# Builds the benchmarks of the conversion core with the release preset's
# settings and runs them, then prints each operation's speed as a share of the
# plain linear pass over the same characters.
#
# The build goes to build/bench-release, with the windows left out (the
# benchmarks need only the core), so that the release build itself is not
# touched. Extra arguments go to the benchmark program, e.g.
# --benchmark_filter=Decimal.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-release"

cd "$root"
cmake --preset release -B "$build" -DARITHMISI_GUI=OFF -DARITHMISI_BENCH=ON >/dev/null
cmake --build "$build" --target logic_bench

json="$build/logic_bench.json"
"$build/bench/logic_bench" --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]

rate = {}
for b in runs:
    name, size = b["name"].split("/")[:2]
    rate[(name, size)] = b["items_per_second"]

baseline = {"FromUtf16": "LinearPassUtf16"}
print()
print(f"{'operation':<28}{'characters':>12}{'chars/s':>14}{'pass chars/s':>14}{'share':>9}")
for (name, size), speed in rate.items():
    if name.startswith("LinearPass"):
        continue
    base = rate.get((baseline.get(name, "LinearPassUtf32"), size))
    share = f"{speed / base:8.1%}" if base else "       -"
    base_text = f"{base:14.3e}" if base else f"{'-':>14}"
    print(f"{name:<28}{size:>12}{speed:14.3e}{base_text}{share:>9}")
PY
