#!/usr/bin/env bash
# Checks what `cmake --install` leaves in a prefix, as a user or a packager finds it.
#   install-test.sh setup BUILD ROOT   install into ROOT/prefix, and into ROOT/stage with DESTDIR
#   install-test.sh CHECK ROOT [ARGS]  one of the checks below, on that install
# Everything is written below ROOT.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of one key of the desktop entry's [Desktop Entry] group.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# The width and height stored in a PNG file's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

app_id=org.morvelka.Morvelka
cmake=${CMAKE:-cmake}
command=$1
shift

case "$command" in
setup)
    build=$1 root=$2
    rm -rf "$root"
    mkdir -p "$root"
    # cmake --install rewrites the build's install_manifest.txt: keep the one of a user's
    # own install, which says what to remove to uninstall it.
    manifest=$build/install_manifest.txt
    [ ! -f "$manifest" ] || cp -p "$manifest" "$root/install_manifest.saved"
    restore_manifest() {
        if [ -f "$root/install_manifest.saved" ]; then
            mv "$root/install_manifest.saved" "$manifest"
        else
            rm -f "$manifest"
        fi
    }
    trap restore_manifest EXIT
    "$cmake" --install "$build" --prefix "$root/prefix"
    # A packager's install: the files go below DESTDIR, but name the prefix they will have.
    DESTDIR="$root/stage" "$cmake" --install "$build" --prefix "$root/usr"
    [ ! -e "$root/usr" ] || fail "DESTDIR was not honoured: files were written to $root/usr"
    ;;

layout)
    # ROOT then the files the program folder must hold, and nothing else.
    root=$1
    shift
    prefix=$root/prefix
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(cd "$prefix/lib/morvelka" && find . ! -type d | sed 's|^\./||' | sort)
    [ "$actual" = "$expected" ] ||
        fail "the program folder holds"$'\n'"$actual"$'\n'"but should hold"$'\n'"$expected"
    for program in morvelka-cli morvelka; do
        [ -e "$prefix/lib/morvelka/$program" ] || continue
        [ -x "$prefix/lib/morvelka/$program" ] || fail "$program is not executable"
        link=$prefix/bin/$program
        [ -L "$link" ] || fail "bin/$program is not a symbolic link"
        [ "$(readlink "$link")" = "../lib/morvelka/$program" ] ||
            fail "bin/$program points to $(readlink "$link"), not ../lib/morvelka/$program"
    done
    ;;

cli)
    # Started through its link from another folder, the program finds the verb list beside
    # the file the link points to: dâštan's present stem dâr is only in the list.
    root=$1
    work=$root/cli
    rm -rf "$work"
    mkdir -p "$work/elsewhere"
    cd "$work/elsewhere"
    out=$("$root/prefix/bin/morvelka-cli" "dust dâštan") || fail "morvelka-cli exited with $?"
    grep -q 'dust midâram' <<<"$out" || fail "no \"dust midâram\" in the output:"$'\n'"$out"

    # The links are relative, so a prefix moved as a whole still works.
    cp -a "$root/prefix" "$work/moved"
    out=$("$work/moved/bin/morvelka-cli" "dust dâštan") || fail "the moved morvelka-cli exited with $?"
    grep -q 'dust midâram' <<<"$out" || fail "the moved install did not find its verb list"

    # Without the list beside the program it stops, naming the place it looked in.
    rm "$work/moved/lib/morvelka/verblist.csv"
    status=0
    err=$("$work/moved/bin/morvelka-cli" "dust dâštan" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "with no verb list the exit status is $status, not 2"
    grep -qF "\"$work/moved/lib/morvelka/verblist.csv\"" <<<"$err" ||
        fail "the message does not name the program folder's verb list: $err"
    ;;

desktop)
    # ROOT then the pages that Help and Transliteration Key open, relative to the current folder.
    root=$1
    shift
    pages=("$@")
    check_entry() { # ENTRY FILES_ROOT PREFIX: the entry, where its files are, the prefix it names
        local entry=$1 files=$2 prefix=$3
        [ -f "$entry" ] || fail "no desktop entry at $entry"
        desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
        local path exec icon
        path=$(desktop_value "$entry" Path)
        exec=$(desktop_value "$entry" Exec)
        exec=${exec#\"} exec=${exec%\"} # quoted when the prefix holds a space
        icon=$(desktop_value "$entry" Icon)
        [ "$path" = "$prefix/lib/morvelka" ] || fail "Path=$path, not the program folder $prefix/lib/morvelka"
        [ "$exec" = "$prefix/bin/morvelka" ] || fail "Exec=$exec, not $prefix/bin/morvelka"
        [ "$(readlink -f "$files$exec")" = "$(readlink -f "$files$path/morvelka")" ] ||
            fail "Exec does not start the program in the Path folder"
        local page
        for page in "${pages[@]}"; do
            [ -f "$files$path/$page" ] || fail "\"$page\" does not open from the Path folder $path"
        done
        [ "$icon" = "$app_id" ] || fail "Icon=$icon, not $app_id"
        local icons=$files$prefix/share/icons/hicolor
        [ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
        local size
        for size in 16x16 48x48; do
            [ -f "$icons/$size/apps/$icon.png" ] || fail "no $size icon $icon.png"
            [ "$(png_size "$icons/$size/apps/$icon.png")" = "$size" ] ||
                fail "the $size icon is $(png_size "$icons/$size/apps/$icon.png")"
        done
    }
    check_entry "$root/prefix/share/applications/$app_id.desktop" "" "$root/prefix"
    check_entry "$root/stage$root/usr/share/applications/$app_id.desktop" "$root/stage" "$root/usr"
    ;;

metainfo)
    root=$1
    metainfo=$root/prefix/share/metainfo/$app_id.metainfo.xml
    [ -f "$metainfo" ] || fail "no metainfo at $metainfo"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
    # A software centre finds the application through its launchable desktop entry.
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ -f "$root/prefix/share/applications/$launchable" ] ||
        fail "the launchable $launchable is not an installed desktop entry"
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
        [ -x "$root/prefix/bin/$binary" ] || fail "the metainfo provides $binary, which bin/ lacks"
    done
    ;;

man)
    root=$1
    page=$root/prefix/share/man/man1/morvelka-cli.1
    [ -f "$page" ] || fail "no man page at $page"
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "man cannot render the page"
    [ -z "$warnings" ] || fail "man warns:"$'\n'"$warnings"
    warnings=$(groff -ww -z -man "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns:"$'\n'"$warnings"

    # Every option of the program's own help is on the page.
    text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)
    options=$("$root/prefix/bin/morvelka-cli" --help | grep -oE '(^|[ ,[])--?[a-z][a-z-]*' | tr -d ' ,[' | sort -u)
    [ -n "$options" ] || fail "no options found in morvelka-cli --help"
    for option in $options; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" || fail "the man page lacks $option"
    done

    # With the prefix's bin/ on PATH, as ~/.local/bin usually is, man finds the page.
    found=$(env -u MANPATH PATH="$root/prefix/bin:/usr/bin:/bin" man -w morvelka-cli) ||
        fail "man -w morvelka-cli finds no page"
    [ "$found" = "$page" ] || fail "man -w morvelka-cli finds $found, not $page"
    ;;

*)
    fail "unknown check $command"
    ;;
esac
