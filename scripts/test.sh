#!/usr/bin/env bash
# Installs what the tests need, builds with warnings as errors and runs every test.
#   scripts/test.sh             the whole build, benchmark programs included, in build/
#   scripts/test.sh --sanitize  the same suite built with AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
# shellcheck source=build-config.sh
source "$root/scripts/build-config.sh"

if [ "${1:-}" = "--sanitize" ]; then
    morvelka_install_deps build window tests
    build=$(morvelka_build_dir "$root" asan)
    config=("${MORVELKA_SANITIZE_CONFIG[@]}" -DMORVELKA_BUILD_TESTS=ON)
    # Any report, a leak included, ends the test with a failure.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    # The benchmark programs are compiled too, so that a change that breaks them shows here.
    morvelka_install_deps build window tests benchmark
    build=$(morvelka_build_dir "$root")
    config=("${MORVELKA_BUILD_CONFIG[@]}" -DMORVELKA_BUILD_TESTS=ON -DMORVELKA_BUILD_BENCH=ON)
fi

cmake -S "$root" -B "$build" "${config[@]}"
cmake --build "$build" -j "$MORVELKA_JOBS"

export XDG_RUNTIME_DIR="$build/test-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$MORVELKA_JOBS"
