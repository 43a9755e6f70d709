#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
# Until the window ships, conjugates its arguments:  scripts/run.sh "dust dâštan"
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
morvelka_install_deps

build="${MORVELKA_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

exec "$build/dist/morvelka-cli" "$@"
