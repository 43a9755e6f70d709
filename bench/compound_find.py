#!/usr/bin/env python3
"""The share of the compound verb forms of a treebank's sentences that Find gives, first,
as the right compound verb with a gloss.

    bench/compound_find.py MORVELKA_CLI TREEBANK.conllu LEXICON.txt [--misses N]

A compound verb form is a verb of the treebank (UPOS VERB) with words of deprel
compound:lvc, written as the sentence writes them with the verb's auxiliaries (کار کرده
است, کار خواهد کرد) and the preposition a word of it takes right before it (به نظر
می‌رسد), which the treebank attaches to the word as its case. Find's first analysis is
right when it has a gloss and its Persian infinitive ("infinitive") is the compound's:
its words end in the treebank's words (به نظر رسیدن for نظر) and its verb's past stem is
the treebank's lemma, or the past stem of the verb's OrigLemma (past#present: a form of
گذار is گذاشت's as much as گذارد's), or شد for a form of šodan that the treebank names by
its light verb (تشکیل شد: داد). Prints the share and, with --misses, the commonest misses,
each with the lexicon's entries of that infinitive.
"""

import collections
import json
import re
import subprocess
import sys

ZWNJ = "\u200c"
# The lemmas of the auxiliaries that make a tense or the passive: است, بود, خواست, شد, and
# داشت of the progressive.
TENSE_AUXILIARIES = {"است", "بود", "خواست", "شد", "داشت", "باش"}
ARABIC = str.maketrans({"ي": "ی", "ى": "ی", "ك": "ک", "ة": "ه", "ۀ": "ه", "أ": "ا", "إ": "ا"})
DIACRITICS = re.compile("[\u064b-\u065f\u0670\u0640]")


def norm(text):
    """Persian as compared: no diacritics, Persian letters, no ZWNJ or space."""
    return DIACRITICS.sub("", text or "").translate(ARABIC).replace(ZWNJ, "").replace(" ", "")


def compound_forms(treebank):
    """A dict a compound verb form: its text, its words, the past stems it may name, and
    whether it is a form of šodan."""
    out = []
    for block in open(treebank, encoding="utf-8").read().split("\n\n"):
        words = [line.split("\t") for line in block.split("\n")
                 if line and not line.startswith("#")]
        words = [w for w in words if len(w) == 10 and w[0].isdigit()]
        for verb in words:
            if verb[3] != "VERB":
                continue
            parts = sorted((w for w in words if w[6] == verb[0] and w[7] == "compound:lvc"),
                           key=lambda w: int(w[0]))
            if not parts:
                continue
            # The auxiliaries of its tense and voice, not a modal before it (باید).
            aux = [w for w in words if w[6] == verb[0] and w[7] in ("aux", "aux:pass")
                   and w[2] in TENSE_AUXILIARIES]
            first = int(parts[0][0])
            case = [w for w in words if int(w[0]) == first - 1 and w[3] == "ADP"
                    and w[7] == "case" and w[6] == str(first)]
            shown = sorted(case + parts + aux + [verb], key=lambda w: int(w[0]))
            misc = dict(item.split("=", 1) for item in verb[9].split("|") if "=" in item)
            past = misc.get("OrigLemma", "").partition("#")[0]
            out.append({
                "text": " ".join(w[1] for w in shown),
                "element": " ".join(p[2] for p in parts),
                "case": " ".join(w[2] for w in case),
                "lemma": verb[2],
                "pasts": {norm(verb[2]), norm(past)} - {""},
                "šodan": any(norm(w[1]).lstrip("نمی").startswith(("شد", "شو"))
                             for w in aux + [verb]),
            })
    return out


def is_right(analysis, form):
    if not analysis or not analysis.get("gloss"):
        return False
    words = (analysis.get("infinitive") or "").split()
    if len(words) < 2 or not words[-1].endswith("ن"):
        return False
    past = norm(words[-1][:-1])
    element = norm(" ".join(words[:-1]))
    return ((past in form["pasts"] or (past == "شد" and form["šodan"]))
            and element.endswith(norm(form["element"])))


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    cli, treebank, lexicon = argv[1:4]
    show = int(argv[5]) if len(argv) > 5 and argv[4] == "--misses" else 0
    listed = collections.defaultdict(set)  # a Persian infinitive, compared, to its entries
    for line in open(lexicon, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if fields[0] in ("verb", "compound") and len(fields) >= 5:
            listed[norm(fields[2])].add(fields[1])
    forms = compound_forms(treebank)
    found = subprocess.run([cli, "--lexicon", lexicon, "--find", "--json"],
                           input="".join(form["text"] + "\n" for form in forms),
                           capture_output=True, text=True).stdout.splitlines()
    assert len(found) == len(forms), (len(found), len(forms))
    right = 0
    misses = collections.Counter()
    for form, line in zip(forms, found):
        analyses = json.loads(line)["analyses"]
        first = analyses[0] if analyses else None
        if is_right(first, form):
            right += 1
            continue
        infinitive = f"{form['element']} {form['lemma']}ن"
        entries = set()
        for words in (infinitive, f"{form['case']} {infinitive}"):
            entries |= listed.get(norm(words), set())
        named = ", ".join(sorted(entries)) if entries else "not in the lexicon"
        got = first["verb"] if first else "-"
        misses[f"{infinitive} ({named}): {got}"] += 1
    print(f"compound_find {right} {len(forms)}")
    for miss, count in misses.most_common(show):
        print(f"  {count:4}  {miss}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
