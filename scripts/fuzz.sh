#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), both at
# once:  scripts/fuzz.sh 600
# Each target starts from a scratch copy of its committed corpus plus the regression
# inputs, so new coverage stays in build-fuzz/scratch/ and the corpus in fuzz/ is left as
# it is. Crash files go to build-fuzz/findings/, logs to build-fuzz/logs/. Exits non-zero
# when any target finds a failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
morvelka_install_deps

seconds="${1:-60}"
case "$seconds" in
    '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

build="${MORVELKA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVELKA_FUZZ=ON -DMORVELKA_BUILD_WINDOW=OFF -DMORVELKA_BUILD_TESTS=OFF \
    -DMORVELKA_BUILD_BENCH=OFF >/dev/null
targets=(fuzz_verblist fuzz_conjugate_page)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# The longest input each target is given: a verb list of a few dozen lines, or a verb list
# and an input text that fill a page several times over.
declare -A max_len=([fuzz_verblist]=2048 [fuzz_conjugate_page]=4096)

# Findings of earlier runs are cleared, so that what is there afterwards is this run's.
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings" "$build/logs"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

pids=()
for target in "${targets[@]}"; do
    scratch="$build/scratch/$target"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cp -R "$root/fuzz/corpus/$target/." "$scratch/"
    inputs=("$scratch")
    [ -d "$root/fuzz/regressions/$target" ] && inputs+=("$root/fuzz/regressions/$target")
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "${inputs[@]}" </dev/null >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    rc=0
    wait "${pids[$i]}" || rc=$?
    log="$build/logs/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    found=$(find "$findings" -maxdepth 1 -type f -name "$target-*" | wc -l)
    echo "$target: ${runs:-?} executions, $found findings (log: $log)"
    if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        grep -E '^(fuzz_[a-z_]+:|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$log" \
            | head -n 20 | sed 's/^/    /' || true
    fi
done
exit "$status"
