# shellcheck shell=bash
# Sourced by the build scripts: the number of parallel jobs, and the one configuration of
# build/ (run.sh, test.sh, screenshot.sh), which the README's Install section installs
# from too, so that running them in any order builds the programs once.

# Parallel jobs: CMake's own CMAKE_BUILD_PARALLEL_LEVEL when set, else one a processor.
MORVELKA_JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export MORVELKA_JOBS

MORVELKA_BUILD_CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELKA_WERROR=ON)

# morvelka_configure_programs SOURCE BUILD: configures BUILD with that configuration. A
# new folder gets the programs alone (no tests, no benchmarks, so none of their
# packages); an existing one keeps what it builds, such as the tests test.sh switched on.
morvelka_configure_programs() {
    local source=$1 build=$2 extra=()
    [ -f "$build/CMakeCache.txt" ] || extra=(-DMORVELKA_BUILD_TESTS=OFF -DMORVELKA_BUILD_BENCH=OFF)
    cmake -S "$source" -B "$build" "${MORVELKA_BUILD_CONFIG[@]}" "${extra[@]}"
}
