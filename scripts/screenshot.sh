#!/usr/bin/env bash
# Makes docs/screenshot.png (or the file given): builds the window, starts it on a virtual
# X server (Xvfb, through xvfb-run), types "dust d12tan" into the input box, which the
# transliteration keys turn into "dust dâštan", presses Conjugate from the keyboard and
# grabs the window.
#   scripts/screenshot.sh [OUTPUT.png]
# xdotool types through the XTEST extension, as a user's keyboard would: the window opens
# with the focus in the input box, Tab moves it to Conjugate, next in the tab order, and
# Space presses the button. ImageMagick's import grabs the window alone, without the
# desktop around it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshot.png}")

if [ -z "${MORVELKA_SCREENSHOT_DISPLAY:-}" ]; then
    # shellcheck source=deps.sh
    source "$root/scripts/deps.sh"
    # shellcheck source=build-config.sh
    source "$root/scripts/build-config.sh"
    morvelka_install_deps build window screenshot
    build="${MORVELKA_BUILD_DIR:-$root/build}"
    morvelka_configure_programs "$root" "$build" >/dev/null
    cmake --build "$build" -j "$MORVELKA_JOBS" --target morvelka >/dev/null
    export MORVELKA_SCREENSHOT_DISPLAY=1 MORVELKA_PROGRAM="$build/dist/morvelka"
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        bash "${BASH_SOURCE[0]}" "$out"
fi

# From here on, inside the virtual X server.
work=$(mktemp -d)
app=
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
(cd "$work" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$MORVELKA_PROGRAM") &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvelka \(MRK\)$' | head -n 1) || {
    echo "The window did not appear." >&2
    exit 1
}
xdotool windowfocus --sync "$window"
sleep 0.5 # let the window paint itself once

import -window "$window" "$work/before.png"
xdotool type --delay 40 'dust d12tan'
xdotool key --delay 40 Tab space
sleep 0.4 # the status line still shows "Conjugating finished! " (it clears after 1.5 s)
mkdir -p "$(dirname "$out")"
# Without metadata or time stamps, so that an unchanged window gives the same file.
import -window "$window" -strip -define png:exclude-chunks=date,time "PNG24:$work/after.png"

# Fourteen filled lists change tens of thousands of pixels; text in the input box alone, a few
# hundred. Fewer than this means the keys did not press Conjugate.
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 | awk '{ print int($1) }' || true)
if [ "${changed:-0}" -lt 10000 ]; then
    echo "Conjugate did not fill the lists ($changed pixels changed); no screenshot written." >&2
    exit 1
fi
mv "$work/after.png" "$out"
echo "Wrote $out"
