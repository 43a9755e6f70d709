#!/usr/bin/env bash
# Prints saved conjugation pages with data/save.css to PDF through headless Chromium, on
# Letter (Chromium's default paper) and on A4, and checks that every cell of every table is
# on the paper: a column cut off at the page's edge is missing from the PDF's text.
#   scripts/print-check.sh [OUTPUT_FOLDER]
# The pages are the export tests' page of xândan, in the writer's exact bytes, and one
# made from it for the compound verb "farâmuš kardan", whose forms are among the widest.
# OUTPUT_FOLDER (default build-print/) keeps the PDFs and a PNG of each sheet to look at.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/build-print}")

# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
# shellcheck source=build-config.sh
source "$root/scripts/build-config.sh"
morvelka_install_deps build print

build=$(morvelka_build_dir "$root")
morvelka_configure_programs "$root" "$build" >/dev/null
cmake --build "$build" -j "$MORVELKA_JOBS" --target morvelka-cli >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out" "$work/pages"

# The pages, beside the stylesheet they link to, as in the program folder.
fixture=$root/tests/export/fixtures/xandan.htm
cp "$fixture" "$root/data/save.css" "$work/pages/"
"$build/dist/morvelka-cli" --json "farâmuš kardan" >"$work/compound.json"
python3 - "$fixture" "$work/compound.json" "$work/pages/farâmuš kardan.htm" <<'PY'
# The fixture with each form replaced by the compound verb's form of the same tense and
# person; the header row of each table names its tenses.
import html, json, re, sys
fixture, forms_file, target = sys.argv[1:4]
page_names = {"Reported Past (RP)": "Reported Past", "RP Imperfect": "Reported Past Imperfect"}
record = json.load(open(forms_file, encoding="utf-8"))
forms = {t["name"]: t["forms"] for t in record["tenses"]}
lines = open(fixture, encoding="cp1252", newline="").read().split("\r\n")
columns, person, result = [], 0, []
for line in lines:
    cells = re.findall(r"<td[^>]*>(.*?)</td>", line)
    if cells and cells[0] == "&nbsp;":
        columns = [page_names.get(html.unescape(c), html.unescape(c)) for c in cells[1:]]
        person = 0
    elif cells:
        parts = re.split(r"(<td>.*?</td>)", line)
        values = iter(forms[name][person] for name in columns)
        line = "".join("<td>" + next(values) + "</td>" if p.startswith("<td>") else p for p in parts)
        person += 1
    elif line.startswith("<title>"):
        line = "<title>" + record["input"] + "</title>"
    result.append(line)
open(target, "w", encoding="cp1252", newline="").write("\r\n".join(result))
PY

# Chromium as root runs only without its sandbox.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
print_pdf() { # PAGE PDF
    timeout 120 chromium --headless --disable-gpu "${sandbox[@]}" --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/profile" --no-pdf-header-footer --print-to-pdf="$2" \
        "file://$1" >>"$work/chromium.log" 2>&1 || {
        cat "$work/chromium.log" >&2
        echo "print-check.sh: Chromium could not print $1" >&2
        exit 1
    }
}

status=0
for paper in letter a4; do
    folder=$work/$paper
    mkdir -p "$folder"
    cp "$work/pages/"*.htm "$folder/"
    cp "$root/data/save.css" "$folder/"
    # Letter is Chromium's own paper; A4 is asked for the way a user's print dialog would.
    [ "$paper" = letter ] || printf '\n@page { size: A4 landscape; }\n' >>"$folder/save.css"
    for page in "$folder"/*.htm; do
        name=$(basename "$page" .htm)
        pdf="$out/$name ($paper).pdf"
        print_pdf "$page" "$pdf"
        pdftoppm -png -r 60 "$pdf" "$out/$name ($paper)"
        # Every cell's text, header cells and forms alike, must be in the printed text.
        cut_off=$(python3 - "$page" <(pdftotext -raw "$pdf" -) <<'PY'
import html, re, sys
page = open(sys.argv[1], encoding="cp1252").read()
printed = " ".join(open(sys.argv[2], encoding="utf-8").read().split())
cells = {html.unescape(c).strip() for c in re.findall(r"<td[^>]*>(.*?)</td>", page)}
print("\n".join(sorted(c for c in cells if c.strip() and c not in printed)))
PY
        )
        sheets=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
        size=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
        if [ -n "$cut_off" ]; then
            echo "$name on $paper ($size): $sheets sheets, cells cut off: $(tr '\n' ';' <<<"$cut_off")"
            status=1
        else
            echo "$name on $paper ($size): $sheets sheets, every cell printed"
        fi
    done
done
echo "PDFs and PNGs in $out"
exit "$status"
