# shellcheck shell=bash
# Sourced by the build scripts: the number of parallel jobs, and the one configuration of
# build/ (run.sh, test.sh, screenshot.sh), which the README's Install section installs
# from too, so that running them in any order builds the programs once.

# Parallel jobs: CMake's own CMAKE_BUILD_PARALLEL_LEVEL when set, else one a processor.
MORVELKA_JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export MORVELKA_JOBS

MORVELKA_BUILD_CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELKA_WERROR=ON)

# The sanitizer build (test.sh --sanitize): the same configuration, with AddressSanitizer
# and UndefinedBehaviorSanitizer on every object and every link, and no benchmarks.
MORVELKA_SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
MORVELKA_SANITIZE_CONFIG=("${MORVELKA_BUILD_CONFIG[@]}" -DMORVELKA_BUILD_BENCH=OFF
    "-DCMAKE_CXX_FLAGS=$MORVELKA_SANITIZE_FLAGS"
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")

# morvelka_build_dir ROOT [KIND]: the folder of a build. KIND is empty for the one build of
# run.sh, test.sh and screenshot.sh, or a suffix such as asan. MORVELKA_BUILD_DIR moves
# them all; each kind still has its own folder beside it (MORVELKA_BUILD_DIR-asan).
morvelka_build_dir() {
    local root=$1 kind=${2:-}
    local base="${MORVELKA_BUILD_DIR:-$root/build}"
    if [ -n "$kind" ]; then
        echo "$base-$kind"
    else
        echo "$base"
    fi
}

# morvelka_configure_programs SOURCE BUILD: configures BUILD with that configuration. A
# new folder gets the programs alone (no tests, no benchmarks, so none of their
# packages); an existing one keeps what it builds, such as the tests test.sh switched on.
morvelka_configure_programs() {
    local source=$1 build=$2 extra=()
    [ -f "$build/CMakeCache.txt" ] || extra=(-DMORVELKA_BUILD_TESTS=OFF -DMORVELKA_BUILD_BENCH=OFF)
    cmake -S "$source" -B "$build" "${MORVELKA_BUILD_CONFIG[@]}" "${extra[@]}"
}
