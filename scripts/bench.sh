#!/usr/bin/env bash
# Builds for speed and prints every figure beside its goal:
#   start-up of the window to its first paint against an empty Qt window of the same size
#   and one that shows a line of text: wall time, CPU time, instructions, peak memory;
#   morvelka-cli --json on 100,000 inputs from standard input into a pipe, and a passive
#   paradigm against an active one, in instructions;
#   the paradigm builder and the JSON writer, in time and in instructions a paradigm, in
#   Latin and in Persian script, and the IPA of a paradigm against its Latin forms;
#   Listen in the Forms window, its key to the sound's start, against the synthesizer's time;
#   the verb list at 1,000,000 entries: lookup, peak memory, the window under load;
#   Find: a lookup, a misspelt form, the first --find against conjugating one verb, on the
#   shipped list and on 1,000,000 entries, in time, memory and instructions;
#   More Forms to the Forms window's first paint against a plain QTableView of the same 90
#   cells, in instructions, and with a spelling of 100,000 and 2,000,000 letters, in time;
#   the share of the treebank's compound verb forms Find reads right, and a conjugation and
#   a lookup with the lexicon against none, in instructions;
#   morvelka-cli --read on a treebank's development sentences: its scores and its words a
#   second, start-up included (bench/read_score.sh).
# Times move with a busy host; ratios and callgrind's instruction counts move much less.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ -z "${MORVELKA_BENCH_DISPLAY:-}" ]; then
    # shellcheck source=deps.sh
    source "$root/scripts/deps.sh"
    # shellcheck source=build-config.sh
    source "$root/scripts/build-config.sh"
    morvelka_install_deps build window benchmark measure
    build="${MORVELKA_BENCH_BUILD_DIR:-$root/build-bench}"
    echo "Building for speed in $build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVELKA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$MORVELKA_JOBS" >/dev/null
    # A real X server for the windows: start-up to the first paint is measured there.
    # xvfb-run takes a free display, waits until the server is up and fails if it is not.
    export MORVELKA_BENCH_DISPLAY=1 MORVELKA_BENCH_BUILD_DIR="$build"
    exec xvfb-run -a --server-args="-screen 0 1280x1024x24 -nolisten tcp" bash "${BASH_SOURCE[0]}"
fi

# From here on, inside the virtual X server.
build=$MORVELKA_BENCH_BUILD_DIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
figures="$work/figures"
: >"$figures"
# figure NAME VALUE: one measured number for the table at the end.
figure() { echo "$1 $2" >>"$figures"; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# No session bus: without an address, every Qt program would start one of its own (D-Bus
# autolaunch), and that daemon's start-up and CPU time would be counted as the program's.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# The first-paint build reads verblist.csv (and spelling.txt) beside itself, like the program.
program="$work/program"
mkdir -p "$program"
cp "$build/bench/morvelka_firstpaint" "$build/dist/verblist.csv" "$program/"
[ -f "$build/dist/spelling.txt" ] && cp "$build/dist/spelling.txt" "$program/"

echo "Start-up to the first paint (hyperfine, valgrind)..."
# Three rounds of the three programs in turn, so that a host that slows down for a while
# slows all three alike; the wall times are the medians of all 60 runs of each.
for round in 1 2 3; do
    hyperfine -N --warmup 3 --runs 20 --export-json "$work/startup-$round.json" \
        -n morvelka "$program/morvelka_firstpaint" \
        -n minimal "$build/bench/minimal_window" \
        -n minimal-text "$build/bench/minimal_window --text" >/dev/null
done

peak_kib() { # the median of five runs' peak resident memory
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 3p
}
figure mem_morvelka "$(peak_kib "$program/morvelka_firstpaint")"
figure mem_minimal "$(peak_kib "$build/bench/minimal_window")"
figure mem_text "$(peak_kib "$build/bench/minimal_window" --text)"

# Instructions counted by callgrind: the same on a busy host.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" >/dev/null 2>&1
    sed -n 's/^summary: *//p' "$work/callgrind.out"
}
figure ir_morvelka "$(instructions "$program/morvelka_firstpaint")"
figure ir_minimal "$(instructions "$build/bench/minimal_window")"
figure ir_text "$(instructions "$build/bench/minimal_window" --text)"

echo "More Forms to the Forms window's first paint (valgrind, hyperfine)..."
# In a home of its own: the window's settings (its remembered size) are the test mode's.
mkdir -p "$work/home"
opening() { # instructions from More Forms to the first paint, nothing before or after
    HOME="$work/home" valgrind --tool=callgrind --toggle-collect='*openAndPaint*' \
        --callgrind-out-file="$work/opening.out" "$build/bench/forms_opening" "$@" >/dev/null 2>&1
    sed -n 's/^summary: *//p' "$work/opening.out"
}
figure ir_forms "$(opening)"
figure ir_plain_table "$(opening --plain)"
HOME="$work/home" hyperfine -N --warmup 1 --runs 5 --export-json "$work/long.json" \
    -n long-100k "$build/bench/forms_opening --long 100000" \
    -n long-2m "$build/bench/forms_opening --long 2000000" >/dev/null

echo "morvelka-cli --json on 100,000 inputs..."
python3 - "$work/inputs.txt" <<'PY'
import sys
verbs = ["kardan", "raftan", "dust dâštan", "xândan", "goftan", "âmadan", "zadan",
         "didan", "neveštan", "bar gaštan"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    for i in range(100000):
        f.write(verbs[i % len(verbs)] + "\n")
PY
head -n 1000 "$work/inputs.txt" >"$work/inputs-1k.txt"
head -n 11000 "$work/inputs.txt" >"$work/inputs-11k.txt"
cli="$build/dist/morvelka-cli"
# Its standard output into a pipe that hyperfine reads and drops, as a script would read it.
hyperfine --warmup 2 --runs 10 --output=pipe --export-json "$work/cli.json" \
    -n cli "$cli --json < $work/inputs.txt" \
    -n cli-persian "$cli --script persian --json < $work/inputs.txt" >/dev/null
# One line of 100 MB, far over the reader's limit, then a verb: the line is skipped as it
# is read, in time linear in its length and in memory of the limit alone. It is rejected,
# so the run exits 1 (-i).
python3 -c "import sys; sys.stdout.buffer.write(b'k' * 100_000_000 + b'an\\nkardan\\n')" \
    >"$work/longline.txt"
hyperfine -i --warmup 1 --runs 5 --output=null --export-json "$work/longline.json" \
    -n longline "$cli --json < $work/longline.txt" >/dev/null 2>&1
figure mem_longline "$(peak_kib sh -c "exec $cli --json < $work/longline.txt")"
# A paradigm's instructions, start-up left out: the difference of 11,000 and 1,000 inputs.
per_paradigm() { # COUNT_1K COUNT_11K
    python3 -c "import sys; print(round((int(sys.argv[2]) - int(sys.argv[1])) / 10000))" "$1" "$2"
}
# The main window's register, the path the goals were set on; then the written register,
# the default, which also reads the grammar of the word.
figure ir_cli "$(per_paradigm "$(instructions "$cli" --register window --json <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" --register window --json <"$work/inputs-11k.txt")")"
figure ir_cli_persian "$(per_paradigm \
    "$(instructions "$cli" --register window --script persian --json <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" --register window --script persian --json <"$work/inputs-11k.txt")")"
figure ir_cli_written "$(per_paradigm "$(instructions "$cli" --json <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" --json <"$work/inputs-11k.txt")")"
# The IPA beside the forms, and the readable table, against the Latin JSON above: both are
# written from the per-shape pieces as it is.
figure ir_cli_ipa "$(per_paradigm "$(instructions "$cli" --ipa --json <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" --ipa --json <"$work/inputs-11k.txt")")"
figure ir_cli_table "$(per_paradigm "$(instructions "$cli" <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" <"$work/inputs-11k.txt")")"
# The passive against the active, written register, on transitive verbs alone (an
# intransitive one has no passive to write).
python3 - "$work/transitive.txt" <<'PY'
import sys
verbs = ["kardan", "xândan", "goftan", "zadan", "didan", "neveštan", "xordan",
         "dorost kardan", "kotak zadan", "bar dâštan"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    for i in range(11000):
        f.write(verbs[i % len(verbs)] + "\n")
PY
head -n 1000 "$work/transitive.txt" >"$work/transitive-1k.txt"
for voice in active passive; do
    figure "ir_cli_$voice" "$(per_paradigm \
        "$(instructions "$cli" --voice "$voice" --json <"$work/transitive-1k.txt")" \
        "$(instructions "$cli" --voice "$voice" --json <"$work/transitive.txt")")"
done
# The spoken register, to the written one it builds on.
figure ir_cli_spoken "$(per_paradigm \
    "$(instructions "$cli" --register spoken --json <"$work/inputs-1k.txt")" \
    "$(instructions "$cli" --register spoken --json <"$work/inputs-11k.txt")")"
for mode in affirmative negative written spoken ipa json persian persian-json; do
    figure "ir_$mode" "$(per_paradigm "$(instructions "$build/bench/paradigm_loop" "$mode" 1000)" \
        "$(instructions "$build/bench/paradigm_loop" "$mode" 11000)")"
done

echo "Listen in the Forms window..."
read -r _ listen_ms _ synth_ms < <(QT_QPA_PLATFORM=offscreen \
    "$build/bench/listen_latency" 30 2>/dev/null)
figure listen_ms "$listen_ms"
figure synth_ms "$synth_ms"
echo "Find on the shipped list (valgrind, hyperfine)..."
find_loop=("$build/bench/find_loop" "$root/data/verblist.csv" "$root/data/spelling.txt"
    "$root/data/grammar.txt")
read -r find_stems find_bytes < <("${find_loop[@]}" build 1)
figure find_stems "$find_stems"
figure find_bytes "$find_bytes"
figure find_verbs "$(cut -d, -f1 "$root/data/verblist.csv" | sort -u | wc -l)"
figure ir_find_build "$(($(instructions "${find_loop[@]}" build 1) - $(instructions "${find_loop[@]}" none 1)))"
# A lookup once its verbs are conjugated (a text read word by word meets them again), and
# the first lookup of each text, which conjugates them.
figure ir_find_search "$(per_paradigm "$(instructions "${find_loop[@]}" search 1000)" \
    "$(instructions "${find_loop[@]}" search 11000)")"
figure ir_find_joined "$(per_paradigm "$(instructions "${find_loop[@]}" search-joined 1000)" \
    "$(instructions "${find_loop[@]}" search-joined 11000)")"
figure ir_find_misspelt "$(per_paradigm "$(instructions "${find_loop[@]}" misspelt 1000)" \
    "$(instructions "${find_loop[@]}" misspelt 11000)")"
figure ir_find_first "$((($(instructions "${find_loop[@]}" first 1) - $(instructions "${find_loop[@]}" build 1)) / 6))"
# The first --find against conjugating one verb, each in its own process, side by side.
hyperfine -N --warmup 3 --runs 30 --export-json "$work/findcli.json" \
    -n find "$cli --find --json nemiravam" \
    -n conjugate "$cli --json raftan" >/dev/null
figure mem_find "$(peak_kib "$cli" --find --json nemiravam)"
figure mem_conjugate "$(peak_kib "$cli" --json raftan)"
# The window's start-up to its first paint spends nothing on Find.
valgrind --tool=callgrind --toggle-collect='*FormIndex::build*' \
    --callgrind-out-file="$work/startfind.out" "$program/morvelka_firstpaint" >/dev/null 2>&1
figure ir_start_find "$(sed -n 's/^summary: *//p' "$work/startfind.out")"

echo "The lexicon: its compounds in the treebank, its cost (valgrind)..."
# The share of the treebank's compound verb forms that Find reads first as the right
# compound with a gloss; where the treebank is not there, the figure is left out.
treebank="${MORVELKA_TREEBANK_DIR:-$root/../shared/treebank}/fa_perdt-ud-dev.conllu"
if [ -f "$treebank" ]; then
    read -r _ compound_right compound_all < <(python3 "$root/bench/compound_find.py" \
        "$build/dist/morvelka-cli" "$treebank" "$root/data/lexicon.txt")
else
    compound_right=0 compound_all=0
fi
figure compound_right "$compound_right"
figure compound_all "$compound_all"
while read -r name value; do figure "$name" "$value"; done \
    < <(bash "$root/bench/lexicon_cost.sh" "$build/dist/morvelka-cli" "$root/data")

echo "Google Benchmarks..."
# Five runs of each; the table takes the fastest, the one a busy host disturbed least.
repeated=(--benchmark_format=json --benchmark_repetitions=5 --benchmark_min_time=0.2)
"$build/bench/engine_bench" "${repeated[@]}" >"$work/engine.json" 2>/dev/null
"$build/bench/cli_bench" "${repeated[@]}" >"$work/clibench.json" 2>/dev/null
"$build/bench/verblist_bench" "${repeated[@]}" --benchmark_filter='BM_Lookup' \
    >"$work/verblist.json" 2>/dev/null

echo "A verb list of 1,000,000 entries..."
echo
echo "Verb list of 1,000,000 entries on its own (verblist_bench --peak-rss):"
"$build/bench/verblist_bench" --peak-rss | sed 's/^/  /'
echo
# The window starts with it, and the CLI finds its last verb.
python3 - "$work/big/verblist.csv" <<'PY'
import os, sys
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with open(sys.argv[1], "wb") as f:
    f.write(b"".join(b"verb%07dan,stem%d\r\n" % (i, i) for i in range(999999)))
    f.write(b"zzkardan,kon\r\n")
PY
cp "$build/bench/morvelka_firstpaint" "$work/big/"
hyperfine -N --warmup 1 --runs 5 --export-json "$work/big.json" \
    -n big "$work/big/morvelka_firstpaint" \
    -n cli-big "$cli --verblist $work/big/verblist.csv --json zzkardan" >/dev/null
figure mem_big "$(peak_kib "$work/big/morvelka_firstpaint")"
"$cli" --verblist "$work/big/verblist.csv" --json zzkardan | grep -q '"mikonam"'
# Find on it: the first --find (nemiravam is no form of these verbs: its suggestions are
# sought too) against conjugating one verb of the list, side by side.
hyperfine -N -i --warmup 1 --runs 10 --export-json "$work/findbig.json" \
    -n find-big "$cli --verblist $work/big/verblist.csv --find --json nemiravam" \
    -n conjugate-big "$cli --verblist $work/big/verblist.csv --json zzkardan" >/dev/null 2>&1
figure mem_find_big "$(peak_kib "$cli" --verblist "$work/big/verblist.csv" --find --json nemiravam)"
figure mem_conjugate_big "$(peak_kib "$cli" --verblist "$work/big/verblist.csv" --json zzkardan)"
"$cli" --verblist "$work/big/verblist.csv" --find --json zzkardam | grep -q '"zzkardan"'
# Loading it, in instructions: the CLI with it, less the CLI with a list of its last entry.
printf 'zzkardan,kon\r\n' >"$work/one-verb.csv"
figure ir_load_big "$(($(instructions "$cli" --verblist "$work/big/verblist.csv" --json zzkardan) \
    - $(instructions "$cli" --verblist "$work/one-verb.csv" --json zzkardan)))"

echo "Window under load (offscreen):"
QT_QPA_PLATFORM=offscreen "$build/bench/window_stress" 2>/dev/null | sed 's/^/  /'
echo

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
with open(os.path.join(work, "figures")) as f:
    fig = {name: float(value) if "." in value else int(value) for name, value in (line.split() for line in f)}

def results(name):
    with open(os.path.join(work, name)) as f:
        return {r["command"]: r for r in json.load(f)["results"]}

def benchmarks(name):
    # The fastest repetition of each benchmark, in nanoseconds.
    fastest = {}
    with open(os.path.join(work, name)) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration":
                continue
            t = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
            key = b.get("run_name", b["name"])
            fastest[key] = min(t, fastest.get(key, t))
    return fastest

def ns(table, name):
    return table[name]

rounds = [results(f"startup-{r}.json") for r in (1, 2, 3)]
def wall(name): # the median of every run, in milliseconds
    times = sorted(t for r in rounds for t in r[name]["times"])
    return times[len(times) // 2] * 1e3
def cpu(name): # user and system time, the mean over the rounds
    return sum(r[name]["user"] + r[name]["system"] for r in rounds) / len(rounds) * 1e3
cli = results("cli.json")["cli"]
big = results("big.json")
long_forms = results("long.json")
longline = results("longline.json")["longline"]
findcli = results("findcli.json")
findbig = results("findbig.json")
engine = benchmarks("engine.json")
clibench = benchmarks("clibench.json")
lookup = benchmarks("verblist.json")

def verdict(ok): return "met" if ok else "NOT met"
rate = 100000 / cli["median"]
persian_rate = 100000 / results("cli.json")["cli-persian"]["median"]
best_rate = 100000 / cli["min"]
affirmative = ns(engine, "BM_ConjugateVerbStemAtEnd") / 1e3
negative = ns(engine, "BM_ConjugateNegativeStemAtEnd") / 1e3
floor = ns(engine, "BM_CopyFinishedForms") / 1e3
lookup_small = ns(lookup, "BM_LookupLastEntry/1000")
lookup_big = ns(lookup, "BM_LookupLastEntry/1000000")
mib = lambda kib: kib / 1024
m, s, t = "morvelka", "minimal", "minimal-text"
rows = [
    ("Goal 1: the paradigm builder (fastest of 5 runs)", "", ""),
    ("  conjugateVerb, stem last of 1,000 entries", f"{affirmative:.2f} us", f"<= 1.5 us, {verdict(affirmative <= 1.5)}"),
    ("  the same, negative", f"{negative:.2f} us", f"<= 1.5 us, {verdict(negative <= 1.5)}"),
    ("  84 finished forms copied into a grid (floor)", f"{floor:.2f} us", ""),
    ("  conjugateVerb to the floor", f"{affirmative / floor:.2f}", ""),
    ("  instructions a paradigm, affirmative", f"{fig['ir_affirmative']}", f"<= 13,500, {verdict(fig['ir_affirmative'] <= 13500)}"),
    ("  instructions a paradigm, negative", f"{fig['ir_negative']}", ""),
    ("  instructions a paradigm, written register, grid", f"{fig['ir_written']}", ""),
    ("  the same, spoken register", f"{fig['ir_spoken']} ({fig['ir_spoken'] / fig['ir_written']:.2f} of the written)", f"<= 1.2 of the written, {verdict(fig['ir_spoken'] <= 1.2 * fig['ir_written'])}"),
    ("  instructions a paradigm in Persian script", f"{fig['ir_persian']}", ""),
    ("  Persian to Latin, instructions a paradigm", f"{fig['ir_persian'] / fig['ir_affirmative']:.2f}", f"<= 2, {verdict(fig['ir_persian'] <= 2 * fig['ir_affirmative'])}"),
    ("  instructions a paradigm's IPA", f"{fig['ir_ipa']}", ""),
    ("  IPA to Latin, instructions a paradigm", f"{fig['ir_ipa'] / fig['ir_affirmative']:.2f}", f"<= 1, {verdict(fig['ir_ipa'] <= fig['ir_affirmative'])}"),
    ("  Listen's key to the sound's start (median)", f"{fig['listen_ms']:.1f} ms", f"<= 150 ms, {verdict(fig['listen_ms'] <= 150)}"),
    ("  the same to the synthesizer's own time", f"{fig['listen_ms'] / fig['synth_ms']:.2f}", ""),
    ("  conjugateVerb, compound verb", f"{ns(engine, 'BM_ConjugateVerbCompound') / 1e3:.2f} us", ""),
    ("Goal 2: morvelka-cli --json, 100,000 inputs", "", ""),
    ("  into a pipe, median of 10 runs", f"{rate:,.0f} paradigms/s", f">= 500,000, {verdict(rate >= 500000)}"),
    ("  into a pipe, fastest run", f"{best_rate:,.0f} paradigms/s", ""),
    ("  --script persian into a pipe, median of 10 runs", f"{persian_rate:,.0f} paradigms/s", f">= 200,000, {verdict(persian_rate >= 200000)}"),
    ("  instructions a paradigm, whole program, --register window", f"{fig['ir_cli']}", f"<= 8,300, {verdict(fig['ir_cli'] <= 8300)}"),
    ("  the same, the written register (the default)", f"{fig['ir_cli_written']} ({fig['ir_cli_written'] / fig['ir_cli']:.2f} of the window's)", ""),
    ("  --ipa --json to the Latin JSON, written register", f"{fig['ir_cli_ipa']} / {fig['ir_cli_written']} = {fig['ir_cli_ipa'] / fig['ir_cli_written']:.2f}", f"<= 1.5, {verdict(fig['ir_cli_ipa'] <= 1.5 * fig['ir_cli_written'])}"),
    ("  the readable table to the Latin JSON, written register", f"{fig['ir_cli_table']} / {fig['ir_cli_written']} = {fig['ir_cli_table'] / fig['ir_cli_written']:.2f}", f"<= 2, {verdict(fig['ir_cli_table'] <= 2 * fig['ir_cli_written'])}"),
    ("  the same, --register spoken", f"{fig['ir_cli_spoken']} ({fig['ir_cli_spoken'] / fig['ir_cli_written']:.2f} of the written)", f"<= 1.2 of the written, {verdict(fig['ir_cli_spoken'] <= 1.2 * fig['ir_cli_written'])}"),
    ("  the same, --script persian", f"{fig['ir_cli_persian']}", ""),
    ("  passive to active, written register, transitive verbs", f"{fig['ir_cli_passive']} / {fig['ir_cli_active']} = {fig['ir_cli_passive'] / fig['ir_cli_active']:.2f}", f"<= 1.2, {verdict(fig['ir_cli_passive'] <= 1.2 * fig['ir_cli_active'])}"),
    ("  Persian to Latin, whole program", f"{fig['ir_cli_persian'] / fig['ir_cli']:.2f}", f"<= 2, {verdict(fig['ir_cli_persian'] <= 2 * fig['ir_cli'])}"),
    ("  instructions a record, JSON writer alone", f"{fig['ir_json']}", ""),
    ("  the same, Persian script", f"{fig['ir_persian-json']}", ""),
    ("  JSON writer alone, one record", f"{ns(clibench, 'BM_JsonRecordFromPieces') / 1e3:.2f} us", ""),
    ("Goal 3: a list of 1,000,000 entries", "", ""),
    ("  peak memory of the window", f"{mib(fig['mem_big']):.1f} MiB", f"<= 90 MiB, {verdict(mib(fig['mem_big']) <= 90)}"),
    ("  lookup of the last entry, 1,000 / 1,000,000", f"{lookup_small:.0f} / {lookup_big:.0f} ns", ""),
    ("  lookup ratio, 1,000,000 to 1,000 entries", f"{lookup_big / lookup_small:.2f}", "independent of the length"),
    ("  instructions to load it (26 MB)", f"{fig['ir_load_big'] / 1e6:.0f} M", f"<= 381 M (half of 763 M), {verdict(fig['ir_load_big'] <= 381e6)}"),
    ("  window start-up", f"{big['big']['mean'] * 1e3:.0f} ms", ""),
    ("  morvelka-cli finding the last entry", f"{big['cli-big']['mean'] * 1e3:.0f} ms", ""),
    ("Goal 4: start-up to the first paint", "", ""),
    ("  wall time (median), morvelka / empty / with text", f"{wall(m):.1f} / {wall(s):.1f} / {wall(t):.1f} ms", ""),
    ("  wall-time ratio to the empty window", f"{wall(m) / wall(s):.2f}", f"<= 1.2, {verdict(wall(m) / wall(s) <= 1.2)}"),
    ("  wall-time ratio to the window with text", f"{wall(m) / wall(t):.2f}", f"<= 1.2, {verdict(wall(m) / wall(t) <= 1.2)}"),
    ("  CPU time, morvelka / empty / with text", f"{cpu(m):.1f} / {cpu(s):.1f} / {cpu(t):.1f} ms", ""),
    ("  CPU-time ratio to the empty window", f"{cpu(m) / cpu(s):.2f}", f"<= 1.2, {verdict(cpu(m) / cpu(s) <= 1.2)}"),
    ("  CPU-time ratio to the window with text", f"{cpu(m) / cpu(t):.2f}", f"<= 1.2, {verdict(cpu(m) / cpu(t) <= 1.2)}"),
    ("  a line of text alone: with text / empty, wall", f"{wall(t) / wall(s):.2f}", "fontconfig and the font database: the floor for any window with text"),
    ("  a line of text alone: with text / empty, CPU", f"{cpu(t) / cpu(s):.2f}", ""),
    ("  a line of text alone: with text / empty, memory", f"{fig['mem_text'] / fig['mem_minimal']:.2f}", ""),
    ("  instructions, morvelka / empty / with text", f"{fig['ir_morvelka'] / 1e6:.0f} / {fig['ir_minimal'] / 1e6:.0f} / {fig['ir_text'] / 1e6:.0f} M", ""),
    ("  instructions ratio to the window with text", f"{fig['ir_morvelka'] / fig['ir_text']:.2f}", ""),
    ("  peak memory, morvelka / empty / with text", f"{mib(fig['mem_morvelka']):.1f} / {mib(fig['mem_minimal']):.1f} / {mib(fig['mem_text']):.1f} MiB", ""),
    ("  memory ratio to the empty window", f"{fig['mem_morvelka'] / fig['mem_minimal']:.2f}", f"<= 1.2, {verdict(fig['mem_morvelka'] / fig['mem_minimal'] <= 1.2)}"),
    ("  memory ratio to the window with text", f"{fig['mem_morvelka'] / fig['mem_text']:.2f}", f"<= 1.2, {verdict(fig['mem_morvelka'] / fig['mem_text'] <= 1.2)}"),
    ("Goal 5: More Forms to the Forms window's first paint", "", ""),
    ("  instructions, Forms window / plain QTableView", f"{fig['ir_forms'] / 1e6:.0f} / {fig['ir_plain_table'] / 1e6:.0f} M", ""),
    ("  instructions ratio to the plain table", f"{fig['ir_forms'] / fig['ir_plain_table']:.2f}", f"<= 1.5, {verdict(fig['ir_forms'] / fig['ir_plain_table'] <= 1.5)}"),
    ("  a spelling of 100,000 / 2,000,000 letters", f"{long_forms['long-100k']['mean'] * 1e3:.0f} / {long_forms['long-2m']['mean'] * 1e3:.0f} ms", "whole program, start to first paint"),
    ("Find on the shipped list", "", ""),
    ("  stems indexed (Latin), verbs", f"{fig['find_stems']} / {fig['find_verbs']}", ""),
    ("  stem index build, in persian paradigms a verb", f"{fig['ir_find_build'] / (fig['ir_persian'] * fig['find_verbs']):.2f}", f"<= 200, {verdict(fig['ir_find_build'] <= 200 * fig['ir_persian'] * fig['find_verbs'])}"),
    ("  stem index memory", f"{fig['find_bytes'] / 2**20:.2f} MiB", f"<= 20 MiB, {verdict(fig['find_bytes'] <= 20 * 2**20)}"),
    ("  instructions a search, its verbs conjugated before", f"{fig['ir_find_search']}", f"<= 9,300, {verdict(fig['ir_find_search'] <= 9300)}"),
    ("  instructions a first search, its verbs conjugated", f"{fig['ir_find_first']}", ""),
    ("  the same, a prefixed verb's form (bargashtam, bar midaram)", f"{fig['ir_find_joined']}", "taken apart, then tried"),
    ("  instructions on the index before the first paint", f"{fig['ir_start_find']}", f"0, {verdict(fig['ir_start_find'] == 0)}"),
    ("The lexicon", "", ""),
    ("  treebank compound verb forms read first as the compound, glossed",
     f"{fig['compound_right']} / {fig['compound_all']} = {fig['compound_right'] / max(fig['compound_all'], 1):.0%}",
     f">= 90%, {verdict(fig['compound_right'] >= 0.9 * fig['compound_all'] > 0)}"),
    ("  a conjugation, instructions, lexicon / none",
     f"{fig['ir_conjugate_lexicon']} / {fig['ir_conjugate_none']} = {fig['ir_conjugate_lexicon'] / fig['ir_conjugate_none']:.2f}",
     f"<= 1.1, {verdict(fig['ir_conjugate_lexicon'] <= 1.1 * fig['ir_conjugate_none'])}"),
    ("  a lookup, instructions, lexicon / none",
     f"{fig['ir_lookup_lexicon']} / {fig['ir_lookup_none']} = {fig['ir_lookup_lexicon'] / fig['ir_lookup_none']:.2f}",
     f"<= 1.1, {verdict(fig['ir_lookup_lexicon'] <= 1.1 * fig['ir_lookup_none'])}"),
    ("  an English lookup (none without a lexicon), instructions", f"{fig['ir_lookup_english']}", "-"),
    ("  one verb's table, the whole run, lexicon / none",
     f"{fig['ir_run_lexicon']} / {fig['ir_run_none']} = {fig['ir_run_lexicon'] / fig['ir_run_none']:.2f}",
     f"<= 1.1, {verdict(fig['ir_run_lexicon'] <= 1.1 * fig['ir_run_none'])}"),
    ("  a misspelt form with suggestions, to a found one", f"{fig['ir_find_misspelt']} ({fig['ir_find_misspelt'] / fig['ir_find_search']:.1f}x)", f"<= 20x, {verdict(fig['ir_find_misspelt'] <= 20 * fig['ir_find_search'])}"),
    ("  first --find / conjugating a verb, wall (median)", f"{findcli['find']['median'] * 1e3:.1f} / {findcli['conjugate']['median'] * 1e3:.1f} ms ({findcli['find']['median'] / findcli['conjugate']['median']:.2f}x)", f"<= 3x, {verdict(findcli['find']['median'] <= 3 * findcli['conjugate']['median'])}"),
    ("  first --find / conjugating a verb, peak memory", f"{mib(fig['mem_find']):.1f} / {mib(fig['mem_conjugate']):.1f} MiB ({fig['mem_find'] / fig['mem_conjugate']:.2f}x)", f"<= 1.5x, {verdict(fig['mem_find'] <= 1.5 * fig['mem_conjugate'])}"),
    ("  the same on 1,000,000 entries, wall (median)", f"{findbig['find-big']['median'] * 1e3:.0f} / {findbig['conjugate-big']['median'] * 1e3:.0f} ms ({findbig['find-big']['median'] / findbig['conjugate-big']['median']:.2f}x)", f"<= 3x, {verdict(findbig['find-big']['median'] <= 3 * findbig['conjugate-big']['median'])}"),
    ("  the same on 1,000,000 entries, peak memory", f"{mib(fig['mem_find_big']):.1f} / {mib(fig['mem_conjugate_big']):.1f} MiB ({fig['mem_find_big'] / fig['mem_conjugate_big']:.2f}x)", f"<= 1.5x, {verdict(fig['mem_find_big'] <= 1.5 * fig['mem_conjugate_big'])}"),
    ("  instructions on Find before the first paint", f"{fig['ir_start_find']}", f"0, {verdict(fig['ir_start_find'] == 0)}"),
    ("Other figures", "", ""),
    ("  reader, 100,000-line list", f"{ns(engine, 'BM_ReadVerbList100k') / 1e6:.1f} ms", ""),
    ("  page writer, one page", f"{ns(engine, 'BM_HtmlPage') / 1e3:.1f} us", ""),
    ("  readable table, one record", f"{ns(clibench, 'BM_TableRecordCompound') / 1e3:.1f} us", ""),
    ("  morvelka-cli, a 100 MB line skipped, time", f"{longline['mean'] * 1e3:.0f} ms", ""),
    ("  morvelka-cli, a 100 MB line skipped, peak memory", f"{mib(fig['mem_longline']):.1f} MiB", ""),
]
width = max(len(r[0]) for r in rows)
print(f"{'figure':<{width}}  {'measured':>26}  goal")
for name, value, goal in rows:
    print(f"{name:<{width}}  {value:>26}  {goal}")
PY

echo
# Reading running text: the treebank's scores and the reader's speed, when the treebank is
# there.
bash "$root/bench/read_score.sh" "$build/dist/morvelka-cli"
