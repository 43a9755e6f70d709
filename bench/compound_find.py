#!/usr/bin/env python3
"""The share of the compound verb forms of a treebank's sentences that Find gives, first,
as the right compound verb with a gloss.

    bench/compound_find.py MORVELKA_CLI TREEBANK.conllu LEXICON.txt [--misses N]

A compound verb form is a verb of the treebank (UPOS VERB) with words of deprel
compound:lvc, written as the sentence writes them with the verb's auxiliaries (کار کرده
است, کار خواهد کرد) and the preposition a word of it takes right before it (به نظر
می‌رسد), which the treebank attaches to the word as its case. The right compound is a
lexicon entry whose Persian is the words' lemmas and the verb's infinitive, with the
preposition or without it; a form whose compound the lexicon lacks counts as missed. Prints the share and, with --misses, the commonest misses.
"""

import collections
import json
import subprocess
import sys

ZWNJ = "\u200c"
# The lemmas of the auxiliaries that make a tense or the passive: است, بود, خواست, شد, and
# داشت of the progressive.
TENSE_AUXILIARIES = {"است", "بود", "خواست", "شد", "داشت", "باش"}


# The treebank names a verb by its past stem and a form built on a present stem shared by
# two verbs by one of them: گرد is gardidan's and gaštan's (گشت), گذار gozâštan's and
# gozârdan's (گذارد). Either verb of such a pair is the same form's right reading.
SHARED_STEMS = {"گشتن": "گردیدن", "گردیدن": "گشتن", "گذاردن": "گذاشتن", "گذاشتن": "گذاردن"}


def spellings_of(infinitive):
    """The Persian infinitive, and its partner of a shared present stem."""
    words = infinitive.split(" ")
    out = [infinitive]
    if words[-1] in SHARED_STEMS:
        out.append(" ".join(words[:-1] + [SHARED_STEMS[words[-1]]]))
    return out


def compound_forms(treebank):
    """(text, Persian infinitive) of every compound verb form of the treebank."""
    out = []
    for block in open(treebank, encoding="utf-8").read().split("\n\n"):
        words = [line.split("\t") for line in block.split("\n")
                 if line and not line.startswith("#")]
        words = [w for w in words if len(w) == 10 and w[0].isdigit()]
        for verb in words:
            if verb[3] != "VERB":
                continue
            parts = [w for w in words if w[6] == verb[0] and w[7] == "compound:lvc"]
            if not parts:
                continue
            # The auxiliaries of its tense and voice, not a modal before it (باید).
            aux = [w for w in words if w[6] == verb[0] and w[7] in ("aux", "aux:pass")
                   and w[2] in TENSE_AUXILIARIES]
            first = min(int(p[0]) for p in parts)
            case = [w for w in words if int(w[0]) == first - 1 and w[3] == "ADP"
                    and w[7] == "case" and w[6] == str(first)]
            shown = sorted(case + parts + aux + [verb], key=lambda w: int(w[0]))
            text = " ".join(w[1] for w in shown)
            bare = " ".join([p[2] for p in sorted(parts, key=lambda w: int(w[0]))]
                            + [verb[2] + "ن"]).replace(ZWNJ, "")
            whole = " ".join([w[2] for w in case] + [bare])
            out.append((text, whole, bare))
    return out


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    cli, treebank, lexicon = argv[1:4]
    show = int(argv[5]) if len(argv) > 5 and argv[4] == "--misses" else 0
    # A Persian infinitive may be spelt by more than one entry (سر زدن: sar zadan and
    # sor zadan, فرود آمدن: farud and forud âmadan): any of them is right.
    latin_of = {}
    for line in open(lexicon, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if fields[0] in ("verb", "compound") and len(fields) >= 5:
            latin_of.setdefault(fields[2].replace(ZWNJ, ""), set()).add(fields[1])
    forms = compound_forms(treebank)
    found = subprocess.run([cli, "--lexicon", lexicon, "--find", "--json"],
                           input="".join(text + "\n" for text, _, _ in forms),
                           capture_output=True, text=True).stdout.splitlines()
    assert len(found) == len(forms), (len(found), len(forms))
    right = 0
    misses = collections.Counter()
    for (text, infinitive, bare), line in zip(forms, found):
        analyses = json.loads(line)["analyses"]
        want = set()
        for spelt in spellings_of(infinitive) + spellings_of(bare):
            want |= latin_of.get(spelt, set())
        first = analyses[0] if analyses else None
        if want and first and first["verb"] in want and first.get("gloss"):
            right += 1
        else:
            got = first["verb"] if first else "-"
            named = ", ".join(sorted(want)) if want else "not in the lexicon"
            misses[f"{infinitive} ({named}): {got}"] += 1
    print(f"compound_find {right} {len(forms)}")
    for miss, count in misses.most_common(show):
        print(f"  {count:4}  {miss}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
