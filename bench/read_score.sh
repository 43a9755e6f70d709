#!/usr/bin/env bash
# Reading running text: how well morvelka-cli --read names the verbs of a public
# treebank's development sentences, as ../shared/treebank/score.py scores them (the share
# of verb forms, compounds and lone copulas whose first reading, and any reading, names
# the gold verb), and how fast the whole process reads them, start-up included.
#   bench/read_score.sh [CLI]      CLI defaults to build/dist/morvelka-cli
# The treebank is looked for in $MORVELKA_TREEBANK_DIR, then ../shared/treebank beside
# the project and beside the folder that holds it. Without it, this says so and stops.
# Goals: forms >= 97% first and >= 99% among all readings, compounds >= 95% first, the
# copula >= 97% first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli="${1:-$root/build/dist/morvelka-cli}"
treebank=""
for dir in "${MORVELKA_TREEBANK_DIR:-}" "$root/../shared/treebank" "$root/../../shared/treebank"; do
    if [ -n "$dir" ] && [ -f "$dir/score.py" ]; then
        treebank=$(cd "$dir" && pwd)
        break
    fi
done
if [ -z "$treebank" ]; then
    echo "read_score.sh: no treebank (../shared/treebank/score.py); set MORVELKA_TREEBANK_DIR" >&2
    exit 0
fi
conllu="$treebank/fa_perdt-ud-dev.conllu"

echo "Reading the treebank's development sentences (score.py):"
python3 "$treebank/score.py" --cli "$cli" --treebank "$conllu" --misses 0

# The sentences' own text, one a line, as --read is given them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n 's/^# text = //p' "$conllu" >"$work/text.txt"
python3 - "$cli" "$work/text.txt" <<'PY'
import subprocess, sys, time
cli, text = sys.argv[1], sys.argv[2]
data = open(text, "rb").read()
words = len(data.decode("utf-8").split())
lines = data.count(b"\n")
best = None
for run in range(5):
    start = time.perf_counter()
    subprocess.run([cli, "--read", "--json"], input=data, stdout=subprocess.DEVNULL, check=True)
    took = time.perf_counter() - start
    best = took if best is None else min(best, took)
print(f"whole process over {lines} lines, {words} words, start-up included: "
      f"{best:.3f} s (best of 5), {words / best:.0f} words a second")
PY
