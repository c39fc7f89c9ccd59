#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target (the conversion core, a
# paste's bytes, a box's answers about its text and where its characters are
# drawn) for the given number of seconds (default 60), all at once, one
# process each.
# Fails if any target finds an input that breaks an invariant or crashes; the
# input is kept in build/fuzz/findings/.
#
# Each target starts from its seeds in fuzz/corpus/<target>/ and grows its own
# corpus in build/fuzz/corpus/<target>/, so the seeds in the tree stay as
# they are. Logs go to build/fuzz/logs/<target>.log.
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)); then
    echo "usage: $0 [seconds per target]" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
targets=(binary decimal expansion utf16 paste text box)

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

mkdir -p "$build/findings" "$build/logs"
declare -A pids
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    seeds=()
    if [[ -d "$root/fuzz/corpus/$target" ]]; then
        seeds=("$root/fuzz/corpus/$target")
    fi
    "$build/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$corpus" "${seeds[@]}" >"$build/logs/$target.log" 2>&1 &
    pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" |
            grep -o '[0-9]*$' || echo '?')
        echo "fuzz_$target: no finding in ${seconds} s, $runs runs"
    else
        echo "fuzz_$target: FINDING, see $build/logs/$target.log" >&2
        grep -E 'invariant violated|ERROR:|SUMMARY:|Test unit written' "$build/logs/$target.log" >&2 || true
        failed=1
    fi
done
exit $failed
