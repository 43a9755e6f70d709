#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), both at
# once:  scripts/fuzz.sh 600
# Each target starts from a scratch copy of its committed corpus plus the regression
# inputs, so new coverage stays in build-fuzz/scratch/ and the corpus in fuzz/ is left as
# it is. Crash files go to build-fuzz/findings/, logs to build-fuzz/logs/. Exits non-zero
# when any target finds a failure, and names each finding's kind (crash, leak, timeout,
# out of memory).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

seconds="${1:-60}"
case "$seconds" in
    '' | *[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
# shellcheck source=build-config.sh
source "$root/scripts/build-config.sh"
morvelka_install_deps build fuzz

# Every file this script names must be there: a missing one stops the run here, instead of
# making a sanitizer or the fuzzer fail later with a report that is not about the program.
need() {
    local path
    for path in "$@"; do
        [ -e "$path" ] || { echo "fuzz.sh: $path is missing" >&2; exit 1; }
    done
}

build="${MORVELKA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVELKA_FUZZ=ON -DMORVELKA_WERROR=ON -DMORVELKA_BUILD_WINDOW=OFF -DMORVELKA_BUILD_TESTS=OFF \
    -DMORVELKA_BUILD_BENCH=OFF >/dev/null
targets=(fuzz_verblist fuzz_conjugate_page fuzz_persian_script fuzz_find fuzz_deck)
cmake --build "$build" -j "$MORVELKA_JOBS" --target "${targets[@]}"
for target in "${targets[@]}"; do
    need "$build/fuzz/$target" "$root/fuzz/corpus/$target"
done

# The longest input each target is given: a verb list of a few dozen lines, or a verb list
# and an input text that fill a page several times over, with a spelling file before them.
declare -A max_len=([fuzz_verblist]=2048 [fuzz_conjugate_page]=4096 [fuzz_persian_script]=4096
    [fuzz_find]=2048 [fuzz_deck]=4096)

# Findings of earlier runs are cleared, so that what is there afterwards is this run's.
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings" "$build/logs"
# Nothing is suppressed: every leak is a finding.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset LSAN_OPTIONS

pids=()
for target in "${targets[@]}"; do
    scratch="$build/scratch/$target"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cp -R "$root/fuzz/corpus/$target/." "$scratch/"
    inputs=("$scratch")
    # Regression inputs are kept only for targets that have found something.
    if [ -d "$root/fuzz/regressions/$target" ]; then
        inputs+=("$root/fuzz/regressions/$target")
    fi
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
    # libFuzzer names each finding after its kind: crash-, leak-, timeout-, oom-, slow-unit-.
    for file in "$findings/$target-"*; do
        [ -f "$file" ] || continue
        kind=${file#"$findings/$target-"}
        kind=${kind%%-*}
        echo "    $kind: $file"
    done
    if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        grep -E '^(fuzz_[a-z_]+:|==[0-9]+==(ERROR|WARNING)|SUMMARY|Direct leak|Indirect leak|Test unit written)' "$log" \
            | head -n 20 | sed 's/^/    /' || true
    fi
done
exit "$status"
