#!/usr/bin/env bash
# Installs what the window needs, builds it in build/ and starts it from build/dist/ (the
# help links are relative to the current folder).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
# shellcheck source=build-config.sh
source "$root/scripts/build-config.sh"
morvelka_install_deps build window

build=$(morvelka_build_dir "$root")
morvelka_configure_programs "$root" "$build"
cmake --build "$build" -j "$MORVELKA_JOBS" --target morvelka morvelka-cli

# The window needs a desktop; without one, the command-line program does the same work.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on; conjugate in the terminal instead: $build/dist/morvelka-cli \"dust dâštan\"" >&2
    exit 1
fi
echo "Starting $build/dist/morvelka"
# From the program folder, so that the help links open.
cd "$build/dist"
exec ./morvelka
