#!/usr/bin/env bash
# Checks what `cmake --install` leaves in a prefix, as a user or a packager finds it.
#   install-test.sh setup BUILD ROOT   install into ROOT/prefix, and into ROOT/stage with DESTDIR
#   install-test.sh CHECK ROOT [ARGS]  one of the checks below, on that install
#   install-test.sh reinstall|uninstall BUILD ROOT UNINSTALL_SCRIPT USER_FILE...
#                                      install again, into prefixes of their own below ROOT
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

# cmake --install rewrites the build's install_manifest.txt: keep the one of a user's own
# install, which says what that install wrote, and put it back when the test ends.
keep_build_manifest() { # BUILD SAVED
    build_manifest=$1/install_manifest.txt saved_manifest=$2
    rm -f "$saved_manifest"
    [ ! -f "$build_manifest" ] || cp -p "$build_manifest" "$saved_manifest"
    trap restore_build_manifest EXIT
}
restore_build_manifest() {
    if [ -f "$saved_manifest" ]; then
        mv "$saved_manifest" "$build_manifest"
    else
        rm -f "$build_manifest"
    fi
}

# cmake --install BUILD --prefix PREFIX, its output kept in a log beside PREFIX.
install_into() {
    "$cmake" --install "$1" --prefix "$2" >>"$2.log" 2>&1 || { cat "$2.log" >&2; fail "cmake --install failed"; }
}

# Every file, link and folder below a folder, one a line, relative to it; "." is itself.
tree_of() {
    (cd "$1" && find . | sed 's|^\./||' | LC_ALL=C sort)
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
    keep_build_manifest "$build" "$root/install_manifest.saved"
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
    out=$("$root/prefix/bin/morvelka-cli" --register window "dust dâštan") || fail "morvelka-cli exited with $?"
    grep -q 'dust midâram' <<<"$out" || fail "no \"dust midâram\" in the output:"$'\n'"$out"

    # The links are relative, so a prefix moved as a whole still works.
    cp -a "$root/prefix" "$work/moved"
    out=$("$work/moved/bin/morvelka-cli" --register window "dust dâštan") || fail "the moved morvelka-cli exited with $?"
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
    # ROOT then the programs whose pages are installed.
    root=$1
    shift
    # With the prefix's bin/ on PATH, as ~/.local/bin usually is, man finds the pages.
    man_here() {
        env -u MANPATH PATH="$root/prefix/bin:/usr/bin:/bin" man "$@"
    }
    for program in "$@"; do
        page=$root/prefix/share/man/man1/$program.1
        [ -f "$page" ] || fail "no man page at $page"
        warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
            fail "man cannot render $program.1"
        [ -z "$warnings" ] || fail "man warns about $program.1:"$'\n'"$warnings"
        warnings=$(groff -ww -z -man "$page" 2>&1)
        [ -z "$warnings" ] || fail "groff warns about $program.1:"$'\n'"$warnings"
        text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -b)

        found=$(man_here -w "$program") || fail "man -w $program finds no page"
        [ "$found" = "$page" ] || fail "man -w $program finds $found, not $page"

        # Every page SEE ALSO names is there too.
        see_also=$(sed -n '/^SEE ALSO/,/^[A-Z]/p' <<<"$text" | grep -oE '[a-z][a-z-]*\([0-9]\)' || true)
        for reference in $see_also; do
            name=${reference%(*} section=${reference#*(} section=${section%)}
            man_here -w "$section" "$name" >/dev/null 2>&1 ||
                fail "$program.1 refers to $reference, which is not installed"
        done

        # Every option of the program's own help is on its page.
        [ "$program" = morvelka-cli ] || continue
        options=$("$root/prefix/bin/morvelka-cli" --help | grep -oE '(^|[ ,[])--?[a-z][a-z-]*' | tr -d ' ,[' | sort -u)
        [ -n "$options" ] || fail "no options found in morvelka-cli --help"
        for option in $options; do
            grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" || fail "the man page lacks $option"
        done
    done
    ;;

licence)
    # ROOT, the project's LICENSE, then the programs whose man pages name the licence.
    root=$1 source=$2
    shift 2
    docdir=${MORVELKA_DOCDIR:-share/doc/morvelka}
    case "$docdir" in /*) ;; *) docdir=$root/prefix/$docdir ;; esac
    [ -f "$docdir/LICENSE" ] || fail "no licence at $docdir/LICENSE"
    cmp -s "$docdir/LICENSE" "$source" || fail "the installed LICENSE is not the project's"

    # The licence's own text decides which identifiers name it.
    heading=$(head -n 3 "$source" | tr -s ' \n' ' ')
    case "$heading" in
        *"GNU GENERAL PUBLIC LICENSE Version 3,"*) ids="GPL-3.0-only GPL-3.0-or-later" ;;
        *) fail "LICENSE is not a licence this test knows: $heading" ;;
    esac
    named_by() { # WHAT TEXT: the identifier TEXT holds, which must be one of ids
        local id
        for id in $ids; do
            grep -qF -- "$id" <<<"$2" && { echo "$id"; return 0; }
        done
        fail "$1 does not name the licence in LICENSE (one of: $ids)"
    }
    metainfo=$root/prefix/share/metainfo/$app_id.metainfo.xml
    if [ -f "$metainfo" ]; then
        project_license=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
        [ -n "$project_license" ] || fail "the metainfo has no project_license"
        named_by "the metainfo's project_license" "$project_license" >/dev/null
        case " $ids " in *" $project_license "*) ;; *) fail "project_license is $project_license" ;; esac
    fi
    for program in "$@"; do
        text=$(MANWIDTH=80 man -E UTF-8 -l "$root/prefix/share/man/man1/$program.1" 2>/dev/null | col -b)
        named_by "the man page of $program" "$(sed -n '/^COPYRIGHT/,/^[A-Z]/p' <<<"$text")" >/dev/null
    done
    ;;

version)
    # ROOT, the project's version, then the programs whose man pages carry it: the pages and
    # the metainfo's latest release all name the one version.
    root=$1 version=$2
    shift 2
    for program in "$@"; do
        footer=$(sed -n 's/^\.TH [^ ]* [0-9]* [^ ]* "\([^"]*\)".*/\1/p' "$root/prefix/share/man/man1/$program.1")
        [ "$footer" = "Morvelka $version" ] || fail "$program.1 says \"$footer\", not \"Morvelka $version\""
    done
    metainfo=$root/prefix/share/metainfo/$app_id.metainfo.xml
    if [ -f "$metainfo" ]; then
        release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [ "$release" = "$version" ] || fail "the metainfo's latest release is $release, not $version"
    fi
    ;;

reinstall)
    # A user's edits of the files that are theirs survive installing again.
    build=$1 root=$2
    shift 3
    user_files=("$@")
    [ "${#user_files[@]}" -gt 0 ] || fail "no user's files given"
    work=$root/reinstall
    rm -rf "$work"
    mkdir -p "$work"
    keep_build_manifest "$build" "$work/install_manifest.saved"
    prefix=$work/prefix
    app=$prefix/lib/morvelka
    install_into "$build" "$prefix"
    for file in "${user_files[@]}"; do
        cmp -s "$app/$file.dist" "$build/dist/$file" || fail "$file.dist is not the shipped $file"
        cmp -s "$app/$file" "$build/dist/$file" || fail "a first install does not write the shipped $file"
        # The user adds an entry, and throws the shipped copy away. The verb list gets a
        # verb it lacks; another file gets its own first line again, in its own format.
        if [ "$file" = verblist.csv ]; then
            printf 'sekizidan,sekiz\r\n' >>"$app/$file"
        else
            head -n 1 "$app/$file" >>"$app/$file"
        fi
        cp "$app/$file" "$work/$file.edited"
        rm "$app/$file.dist"
    done
    install_into "$build" "$prefix"
    for file in "${user_files[@]}"; do
        cmp -s "$app/$file" "$work/$file.edited" || fail "installing again replaced the edited $file"
        cmp -s "$app/$file.dist" "$build/dist/$file" || fail "installing again did not write $file.dist"
    done
    grep -q "Keeping: $app/verblist.csv" "$prefix.log" || fail "the install does not say it kept verblist.csv"

    # The programs read the edited list: sekizidan has a present stem now.
    out=$("$prefix/bin/morvelka-cli" --register window --json sekizidan) || fail "morvelka-cli exited with $?"
    grep -qF '{"name":"Present-Future","forms":["misekizam",' <<<"$out" ||
        fail "the edited verb list is not the one read: $out"

    # A list the user has removed is written again from the shipped one.
    rm "$app/verblist.csv"
    install_into "$build" "$prefix"
    cmp -s "$app/verblist.csv" "$build/dist/verblist.csv" || fail "a removed verblist.csv was not installed again"
    ;;

uninstall)
    # scripts/uninstall.sh removes what the install made, folders included, and nothing else.
    build=$1 root=$2 uninstall=$3
    work=$root/uninstall
    rm -rf "$work"
    mkdir -p "$work"
    keep_build_manifest "$build" "$work/install_manifest.saved"

    # Into a prefix that has things of its own: they, and the folders that were there, stay.
    prefix=$work/shared
    mkdir -p "$prefix/bin" "$prefix/share/applications"
    echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
    before=$(tree_of "$prefix")
    install_into "$build" "$prefix"
    install_into "$build" "$prefix" # twice, as an update does
    out=$(bash "$uninstall" "$prefix") || fail "uninstall.sh exited with $?"
    after=$(tree_of "$prefix")
    [ "$after" = "$before" ] ||
        fail "after uninstalling the prefix holds"$'\n'"$after"$'\n'"and not, as before,"$'\n'"$before"
    ! grep -q 'yours' <<<"$out" || fail "uninstall.sh says it left files of the user's: $out"

    # Into a new prefix, then used: the edited verb list and a saved page stay, and are named.
    prefix=$work/used
    app=$prefix/lib/morvelka
    install_into "$build" "$prefix"
    printf 'sekizidan,sekiz\r\n' >>"$app/verblist.csv"
    echo "a saved page" >"$app/dust dâštan.htm"
    out=$(bash "$uninstall" "$prefix") || fail "uninstall.sh exited with $?"
    after=$(tree_of "$prefix")
    expected=$(printf '%s\n' . lib lib/morvelka "lib/morvelka/dust dâštan.htm" lib/morvelka/verblist.csv | LC_ALL=C sort)
    [ "$after" = "$expected" ] ||
        fail "after uninstalling a used install the prefix holds"$'\n'"$after"$'\n'"not"$'\n'"$expected"
    for file in "$app/verblist.csv" "$app/dust dâštan.htm"; do
        grep -qxF "  $file" <<<"$out" || fail "uninstall.sh does not name $file as left: $out"
    done
    status=0
    bash "$uninstall" "$prefix" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "uninstalling what is no longer there exits with $status, not 1"

    # Into a new prefix, left as installed: nothing stays, not even the prefix.
    prefix=$work/untouched
    install_into "$build" "$prefix"
    bash "$uninstall" "$prefix" >/dev/null || fail "uninstall.sh exited with $?"
    [ ! -e "$prefix" ] || fail "after uninstalling an untouched install there is still"$'\n'"$(tree_of "$prefix")"
    ;;

windowclass)
    # The desktop entry's StartupWMClass is the class of the window on X11, so that a
    # desktop puts the open window under the entry's icon. The installed program is started
    # through its link on a virtual X server, and its window's WM_CLASS read.
    root=$1
    if [ "${2:-}" != on-display ]; then
        exec xvfb-run -a --server-args="-screen 0 1024x768x24 -nolisten tcp" \
            bash "${BASH_SOURCE[0]}" windowclass "$root" on-display
    fi
    entry=$root/prefix/share/applications/$app_id.desktop
    wanted=$(desktop_value "$entry" StartupWMClass)
    [ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"
    cd "$root/prefix/lib/morvelka"
    # In a sanitizer build, strict string checks would stop the program inside
    # libxkbcommon-x11, which hands strndup a counted buffer without a final NUL; the
    # other checks stay on.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" QT_QPA_PLATFORM=xcb \
        "$root/prefix/bin/morvelka" >"$root/windowclass.log" 2>&1 &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
    window=
    for _ in $(seq 300); do # the window appears in well under a second; 30 s at most
        window=$(xwininfo -root -tree | awk '/"Morvelka \(MRK\)"/ { print $1; exit }')
        [ -z "$window" ] || break
        kill -0 "$program" 2>/dev/null || fail "morvelka ended: $(cat "$root/windowclass.log")"
        sleep 0.1
    done
    [ -n "$window" ] || fail "the window did not appear"
    wm_class=$(xprop -id "$window" WM_CLASS)
    # WM_CLASS(STRING) = "instance", "class"
    class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
    [ "$class" = "$wanted" ] || fail "the window's class is \"$class\" ($wm_class), StartupWMClass=$wanted"
    ;;

*)
    fail "unknown check $command"
    ;;
esac
