#!/usr/bin/env bash
# Makes docs/screenshot.png and docs/forms.png (or the files given): builds the window,
# starts it on a virtual X server (Xvfb, through xvfb-run), types "dust d12tan" into the
# input box, which the transliteration keys turn into "dust dâštan", presses Conjugate from
# the keyboard and grabs the window; then clicks More Forms and grabs the Forms window,
# which shows the verb in both scripts.
#   scripts/screenshot.sh [OUTPUT.png [FORMS.png]]
# xdotool types through the XTEST extension, as a user's keyboard would: the window opens
# with the focus in the input box, Tab moves it to Conjugate, next in the tab order, and
# Space presses the button. ImageMagick's import grabs the window alone, without the
# desktop around it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshot.png}")
forms_out=$(realpath -m "${2:-$(dirname "$out")/forms.png}")

if [ -z "${MORVELKA_SCREENSHOT_DISPLAY:-}" ]; then
    # shellcheck source=deps.sh
    source "$root/scripts/deps.sh"
    # shellcheck source=build-config.sh
    source "$root/scripts/build-config.sh"
    morvelka_install_deps build window screenshot
    build=$(morvelka_build_dir "$root")
    morvelka_configure_programs "$root" "$build" >/dev/null
    cmake --build "$build" -j "$MORVELKA_JOBS" --target morvelka >/dev/null
    export MORVELKA_SCREENSHOT_DISPLAY=1 MORVELKA_PROGRAM="$build/dist/morvelka"
    # Large enough for the Forms window to show its whole table; the main window is
    # grabbed alone, so its picture does not depend on the screen's size.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24" \
        bash "${BASH_SOURCE[0]}" "$out" "$forms_out"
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
# Settings of its own, so that a size and place the Forms window kept elsewhere play no part.
(cd "$work" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" "$MORVELKA_PROGRAM") &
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

# The More Forms button's centre in pixels, from its placement in twips (15 twips a pixel)
# in window/MainWindowLayout.h, so that the click follows the layout.
read -r left top width height < <(
    sed -n 's/.*FormsButton{u"cmdForms", *-\?[0-9]*, *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\),.*/\1 \2 \3 \4/p' \
        "$root/window/MainWindowLayout.h")
[ -n "${height:-}" ] || { echo "cmdForms not found in window/MainWindowLayout.h" >&2; exit 1; }
xdotool mousemove --window "$window" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
xdotool mousemove 0 0 # no hover highlight in the picture
forms=$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvelka — dust dâštan( \(.*\))?$' | head -n 1) || {
    echo "The Forms window did not appear." >&2
    exit 1
}
sleep 0.5 # let it paint itself once
mkdir -p "$(dirname "$forms_out")"
import -window "$forms" -strip -define png:exclude-chunks=date,time "PNG24:$work/forms.png"
# A table of forms in two scripts has hundreds of shades of grey; an empty window a few.
colours=$(identify -format '%k' "$work/forms.png")
if [ "${colours:-0}" -lt 100 ]; then
    echo "The Forms window shows no table ($colours colours); no screenshot written." >&2
    exit 1
fi
mv "$work/forms.png" "$forms_out"
echo "Wrote $forms_out"
