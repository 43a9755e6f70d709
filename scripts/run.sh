#!/usr/bin/env bash
# Installs what is missing, builds and starts the window from build/dist/ (the help links
# are relative to the current folder).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
morvelka_install_deps

build="${MORVELKA_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

# The window needs a desktop; without one, the command-line program does the same work.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on; conjugate in the terminal instead: $build/dist/morvelka-cli \"dust dâštan\"" >&2
    exit 1
fi
# From the program folder, so that the help links open.
cd "$build/dist"
exec ./morvelka
