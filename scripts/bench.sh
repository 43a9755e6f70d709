#!/usr/bin/env bash
# Builds for speed and prints every figure side by side with its goal:
# start-up (time, instructions) and peak memory of the window against an empty Qt window,
# morvelka-cli's JSON throughput, the engine's Google Benchmarks, and the window under load.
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

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

# The first-paint build reads verblist.csv beside itself, like the program.
program="$work/program"
mkdir -p "$program"
cp "$build/bench/morvelka_firstpaint" "$build/dist/verblist.csv" "$program/"

hyperfine --warmup 3 --runs 20 --export-json "$work/startup.json" \
    -n morvelka "$program/morvelka_firstpaint" \
    -n minimal "$build/bench/minimal_window" \
    -n minimal-text "$build/bench/minimal_window --text" >/dev/null

peak_kib() { # the median of five runs' peak resident memory
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 3p
}
mem_morvelka=$(peak_kib "$program/morvelka_firstpaint")
mem_minimal=$(peak_kib "$build/bench/minimal_window")
mem_text=$(peak_kib "$build/bench/minimal_window" --text)

# Instructions to the first paint, counted by callgrind: the same on a busy host.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" >/dev/null 2>&1
    sed -n 's/^summary: *//p' "$work/callgrind.out"
}
ir_morvelka=$(instructions "$program/morvelka_firstpaint")
ir_text=$(instructions "$build/bench/minimal_window" --text)

# 100,000 inputs through morvelka-cli --json, read from standard input.
python3 - "$work/inputs.txt" <<'PY'
import sys
verbs = ["kardan", "raftan", "dust dâštan", "xândan", "goftan", "âmadan", "zadan",
         "didan", "neveštan", "bar gaštan"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    for i in range(100000):
        f.write(verbs[i % len(verbs)] + "\n")
PY
hyperfine --warmup 1 --runs 5 --export-json "$work/cli.json" --input "$work/inputs.txt" \
    -n cli "$build/dist/morvelka-cli --json" >/dev/null 2>&1 \
    || hyperfine --warmup 1 --runs 5 --export-json "$work/cli.json" \
        -n cli "$build/dist/morvelka-cli --json < $work/inputs.txt" >/dev/null

# A verb list of 1,000,000 entries: the window starts with it, and the CLI finds its last verb.
python3 - "$work/big/verblist.csv" <<'PY'
import os, sys
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
with open(sys.argv[1], "wb") as f:
    f.write(b"".join(b"verb%07dan,stem%d\r\n" % (i, i) for i in range(999999)))
    f.write(b"zzkardan,kon\r\n")
PY
cp "$build/bench/morvelka_firstpaint" "$work/big/"
hyperfine --warmup 1 --runs 5 --export-json "$work/big.json" \
    -n big "$work/big/morvelka_firstpaint" \
    -n cli-big "$build/dist/morvelka-cli --verblist $work/big/verblist.csv --json zzkardan" >/dev/null
mem_big=$(peak_kib "$work/big/morvelka_firstpaint")
"$build/dist/morvelka-cli" --verblist "$work/big/verblist.csv" --json zzkardan | grep -q '"mikonam"'

"$build/bench/engine_bench" --benchmark_format=json --benchmark_min_time=0.5 >"$work/engine.json" 2>/dev/null

echo "Window under load (offscreen):"
QT_QPA_PLATFORM=offscreen "$build/bench/window_stress" 2>/dev/null | sed 's/^/  /'
echo

python3 - "$work" "$mem_morvelka" "$mem_minimal" "$mem_big" "$mem_text" "$ir_morvelka" "$ir_text" <<'PY'
import json, os, sys
work = sys.argv[1]
mem_m, mem_min, mem_big, mem_text, ir_m, ir_text = (int(v) for v in sys.argv[2:8])
def results(name):
    with open(os.path.join(work, name)) as f:
        return {r["command"]: r for r in json.load(f)["results"]}
start = results("startup.json")
cli = results("cli.json")["cli"]
big = results("big.json")
with open(os.path.join(work, "engine.json")) as f:
    engine = {b["name"]: b for b in json.load(f)["benchmarks"]}

def ns(name):
    b = engine[name]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale

m, s = start["morvelka"]["mean"] * 1e3, start["minimal"]["mean"] * 1e3
t = start["minimal-text"]["mean"] * 1e3
rows = [
    ("start-up to first paint, morvelka", f"{m:.1f} ms", ""),
    ("start-up to first paint, minimal Qt window", f"{s:.1f} ms", ""),
    ("start-up to first paint, minimal window with text", f"{t:.1f} ms", ""),
    ("start-up ratio to the minimal window", f"{m / s:.2f}", "<= 1.2"),
    ("start-up ratio to the window with text", f"{m / t:.2f}", ""),
    ("start-up instructions, morvelka (callgrind)", f"{ir_m / 1e6:.0f} M", ""),
    ("start-up instructions ratio to the window with text", f"{ir_m / ir_text:.2f}", ""),
    ("peak memory, morvelka", f"{mem_m / 1024:.1f} MiB", ""),
    ("peak memory, minimal Qt window", f"{mem_min / 1024:.1f} MiB", ""),
    ("peak memory, minimal window with text", f"{mem_text / 1024:.1f} MiB", ""),
    ("peak memory ratio to the minimal window", f"{mem_m / mem_min:.2f}", "<= 1.2"),
    ("peak memory ratio to the window with text", f"{mem_m / mem_text:.2f}", ""),
    ("morvelka-cli --json, 100,000 inputs", f"{100000 / cli['mean']:.0f} paradigms/s", ">= 50000"),
    ("ConjugateVerb, stem at the end of 1,000 entries", f"{ns('BM_ConjugateVerbStemAtEnd') / 1e3:.2f} us", "< 5 us"),
    ("ConjugateVerb, compound verb", f"{ns('BM_ConjugateVerbCompound') / 1e3:.2f} us", "< 5 us"),
    ("reader, 100,000-line list", f"{ns('BM_ReadVerbList100k') / 1e6:.1f} ms", ""),
    ("page writer, one page", f"{ns('BM_HtmlPage') / 1e3:.1f} us", ""),
    ("start-up with 1,000,000 entries", f"{big['big']['mean'] * 1e3:.0f} ms", ""),
    ("peak memory with 1,000,000 entries", f"{mem_big / 1024:.0f} MiB", ""),
    ("morvelka-cli, last of 1,000,000 entries", f"{big['cli-big']['mean'] * 1e3:.0f} ms", ""),
]
width = max(len(r[0]) for r in rows)
print(f"{'figure':<{width}}  {'measured':>22}  goal")
for name, value, goal in rows:
    print(f"{name:<{width}}  {value:>22}  {goal}")
PY
