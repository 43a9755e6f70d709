#!/usr/bin/env bash
# Removes what `cmake --install BUILD --prefix PREFIX` put there, and the folders it made
# once they are empty, as listed in the program folder's installed-files.txt.
#   scripts/uninstall.sh PREFIX           e.g. scripts/uninstall.sh ~/.local
# The user's files stay and are named: an edited verblist.csv (or spelling.txt or
# grammar.txt or lexicon.txt), saved pages and anything else that is in the program folder without the
# install having put it there. A verb list that is still the shipped one goes with the
# rest. A program folder other than lib/morvelka is given as MORVELKA_INSTALL_APPDIR, as
# at configure time.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 PREFIX" >&2
    exit 2
fi
[ -d "$1" ] || { echo "uninstall.sh: no folder $1" >&2; exit 1; }
prefix=$(cd "$1" && pwd)
appdir=${MORVELKA_INSTALL_APPDIR:-lib/morvelka}
case "$appdir" in
    /*) ;;
    *) appdir=$prefix/$appdir ;;
esac
manifest=$appdir/installed-files.txt
[ -f "$manifest" ] || {
    echo "uninstall.sh: $manifest is missing: nothing of Morvelka is installed in $prefix" >&2
    exit 1
}

# An entry as a path: relative ones lie below the prefix, "." is the prefix itself.
full_path() {
    case "$1" in
        /*) printf '%s\n' "${1%/}" ;;
        . | ./) printf '%s\n' "$prefix" ;;
        *) printf '%s\n' "$prefix/${1%/}" ;;
    esac
}

files=() folders=()
while IFS= read -r entry; do
    case "$entry" in
        '' | '#'*) ;;
        */) folders+=("$(full_path "$entry")") ;;
        *) files+=("$(full_path "$entry")") ;;
    esac
done <"$manifest"

kept=()
removed=0
for path in "${files[@]}"; do
    # NAME.dist is the shipped copy of the user's NAME: NAME goes too while it is the same.
    if [[ "$path" == *.dist ]]; then
        user=${path%.dist}
        if [ -f "$user" ] && [ -f "$path" ] && cmp -s "$user" "$path"; then
            rm -f "$user"
            removed=$((removed + 1))
        elif [ -e "$user" ] || [ -L "$user" ]; then
            kept+=("$user")
        fi
    fi
    if [ -e "$path" ] || [ -L "$path" ]; then
        rm -f "$path"
        removed=$((removed + 1))
    fi
done

# Whatever else is in the program folder was not put there by the install: saved pages,
# the user's own files. It stays.
if [ -d "$appdir" ]; then
    while IFS= read -r -d '' path; do
        printf '%s\n' "${kept[@]}" | grep -qxF -- "$path" || kept+=("$path")
    done < <(find "$appdir" ! -type d -print0 | sort -z)
fi

# The folders the install made, deepest first, where nothing is left in them.
mapfile -t folders < <(printf '%s\n' "${folders[@]}" | awk '{ print gsub("/", "/") "\t" $0 }' |
    sort -rn | cut -f2-)
for folder in "${folders[@]}"; do
    if [ -n "$folder" ] && [ -d "$folder" ]; then
        rmdir "$folder" 2>/dev/null || true # not empty: it holds something of the user's
    fi
done

echo "Removed $removed files of Morvelka from $prefix."
if [ "${#kept[@]}" -gt 0 ]; then
    echo "Left in place, as yours:"
    printf '  %s\n' "${kept[@]}"
fi
