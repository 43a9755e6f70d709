#!/usr/bin/env bash
# The cost of a conjugation and of a lookup with the shipped lexicon against none, in
# instructions counted by callgrind: each input, start-up and Find's index left out (the
# difference of two runs of 1,200 and 200 inputs), and a whole run of the program for one
# verb named on the command line. A lookup is of forms; an English one, which finds
# nothing without a lexicon, is counted apart.
#   bench/lexicon_cost.sh MORVELKA_CLI DATA_FOLDER
# prints "ir_conjugate_lexicon N", "ir_conjugate_none N", "ir_lookup_lexicon N",
# "ir_lookup_none N", "ir_lookup_english N", "ir_run_lexicon N", "ir_run_none N", a
# figure a line.
set -euo pipefail
# The same hash seed in every run, so that two runs differ by their inputs alone.
export QT_HASH_SEED=0
cli=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/none.txt"
# Verbs and compounds of the lexicon, and forms of them in both scripts, in turn.
python3 - "$data/lexicon.txt" "$work" <<'PY'
import sys
lexicon, work = sys.argv[1:]
verbs = [line.split("\t")[1] for line in open(lexicon, encoding="utf-8")
         if line.startswith(("verb\t", "compound\t"))][::7]
forms = ["miravam", "نمی‌روم", "kâr kardam", "کار کردم", "dust dâram", "bar gaštam",
         "mikonad", "استفاده می‌کنیم", "nevešte šod", "tamâs gereftim"]
english = ["to go", "open", "learn", "to use", "work", "to return"]
for count in (200, 1200):
    with open(f"{work}/inputs-{count}.txt", "w", encoding="utf-8") as f:
        f.writelines(verbs[i % len(verbs)] + "\n" for i in range(count))
    with open(f"{work}/forms-{count}.txt", "w", encoding="utf-8") as f:
        f.writelines(forms[i % len(forms)] + "\n" for i in range(count))
    with open(f"{work}/english-{count}.txt", "w", encoding="utf-8") as f:
        f.writelines(english[i % len(english)] + "\n" for i in range(count))
PY
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" >/dev/null 2>&1 || true
    sed -n 's/^summary: *//p' "$work/callgrind.out"
}
each() { # LEXICON MODE: instructions an input
    local small large
    small=$(instructions "$cli" --lexicon "$1" $2 --json <"$work/$3-200.txt")
    large=$(instructions "$cli" --lexicon "$1" $2 --json <"$work/$3-1200.txt")
    echo $(((large - small) / 1000))
}
echo "ir_conjugate_lexicon $(each "$data/lexicon.txt" "" inputs)"
echo "ir_conjugate_none $(each "$work/none.txt" "" inputs)"
echo "ir_lookup_lexicon $(each "$data/lexicon.txt" --find forms)"
echo "ir_lookup_none $(each "$work/none.txt" --find forms)"
echo "ir_lookup_english $(each "$data/lexicon.txt" --find english)"
echo "ir_run_lexicon $(instructions "$cli" --lexicon "$data/lexicon.txt" --json "kâr kardan")"
echo "ir_run_none $(instructions "$cli" --lexicon "$work/none.txt" --json "kâr kardan")"
