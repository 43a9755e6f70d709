#!/usr/bin/env python3
"""Checks grammar.txt as it ships beside verblist.csv and spelling.txt: its form, a
transitivity for every verb of the list and for none other, verbs and preverbs that the
other files know, Persian written as the standard orthography has it, and the entries
Persian grammar gives.

    python3 tests/data/grammar_test.py PROGRAM_FOLDER
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from spelling_test import Spelling, persian_faults, spelling_pattern, verb_list  # noqa: E402

# Each kind of line: its fields after the kind, and the values its last field may take
# (None: any text).
KINDS = {
    "preverb": (3, ("drop-be", "keep-be")),
    "preverb-verb": (3, ("drop-be", "keep-be", "apart")),
    "have": (1, None),
    "hold": (1, None),
    "stative": (1, None),
    "transitivity": (2, ("transitive", "intransitive", "both")),
    "no-passive": (1, None),
    "spoken-stem": (3, None),
    "spoken-past-stem": (3, None),
    "spoken-keeps": (1, None),
    "spoken-imperative": (3, None),
    "spoken-prefix": (2, ("be", "bo")),
}
# Kinds whose lines share one key: a word is a have or a hold compound, a verb's spoken
# stem changes or stays.
KEY_GROUP = {"hold": "have", "spoken-keeps": "spoken-stem"}
# Kinds whose first field after the kind is a verb of the verb list.
VERB_KINDS = {"stative", "transitivity", "no-passive", "spoken-stem", "spoken-past-stem", "spoken-keeps",
              "spoken-imperative", "spoken-prefix"}
VOWELS = "aâeiou"


class Grammar:
    """grammar.txt read by its format, with the faults of form found on the way."""

    def __init__(self, data):
        self.faults = []
        self.lines = []  # lists of fields, the kind first
        if data.startswith(b"\xef\xbb\xbf"):
            self.faults.append("starts with a byte order mark")
        if b"\r" in data:
            self.faults.append("holds a CR: lines end in LF alone")
        if data and not data.endswith(b"\n"):
            self.faults.append("the last line has no LF")
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            self.faults.append(f"not UTF-8: {error}")
            return
        keys = set()
        for number, line in enumerate(text.split("\n")[:-1] if text else [], 1):
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            want, values = KINDS.get(fields[0], (None, None))
            if want is None or len(fields) != want + 1 or not all(fields):
                self.faults.append(f"line {number}: not a line of a known kind: {line!r}")
                continue
            if any(field != field.strip() for field in fields):
                self.faults.append(f"line {number}: white space around a field: {line!r}")
            if values is not None and fields[-1] not in values:
                self.faults.append(f"line {number}: {fields[-1]!r} is none of {values}")
            key_fields = 2 if fields[0] == "preverb-verb" else 1
            key = (KEY_GROUP.get(fields[0], fields[0]), *fields[1:1 + key_fields])
            if key in keys:
                self.faults.append(f"line {number}: a second line for {' '.join(key)}")
            keys.add(key)
            self.lines.append(fields)

    def of(self, kind):
        return [fields[1:] for fields in self.lines if fields[0] == kind]


def first_vowel(word):
    return next((c for c in word if c in VOWELS), None)


def check(grammar_data, csv_data, spelling_data):
    """Every fault of grammar.txt, given the verb list and the spellings it goes with."""
    grammar = Grammar(grammar_data)
    faults = list(grammar.faults)
    stems = dict(verb_list(csv_data))
    listed = [verb for verb in stems if verb]
    words = dict(Spelling(spelling_data).words)

    for fields in grammar.lines:
        if fields[0] in VERB_KINDS and fields[1] not in stems:
            faults.append(f"{fields[0]} {fields[1]}: no such verb in verblist.csv")
    marked = [verb for verb, _ in grammar.of("transitivity")]
    faults += [f"{verb}: in verblist.csv but has no transitivity"
               for verb in listed if verb not in marked]

    preverbs = dict((latin, fa) for latin, fa, _ in grammar.of("preverb"))
    for latin, fa_latin, _ in grammar.of("preverb"):
        if latin in words and words[latin] != fa_latin:
            faults.append(f"preverb {latin}: {fa_latin}, where spelling.txt has {words[latin]}")
    for preverb, verb, _ in grammar.of("preverb-verb"):
        if preverb not in preverbs:
            faults.append(f"preverb-verb {preverb} {verb}: {preverb} has no preverb line")
        if verb not in stems:
            faults.append(f"preverb-verb {preverb} {verb}: no such verb in verblist.csv")

    # Persian spellings: Persian letters, and a spelling of the Latin beside them.
    spelt = [(f"preverb {latin}", latin, fa) for latin, fa, _ in grammar.of("preverb")]
    spelt += [(f"spoken-stem {verb}", stem, fa) for verb, stem, fa in grammar.of("spoken-stem")]
    spelt += [(f"spoken-past-stem {verb}", stem, fa)
              for verb, stem, fa in grammar.of("spoken-past-stem")]
    spelt += [(f"spoken-imperative {verb}", form, fa)
              for verb, form, fa in grammar.of("spoken-imperative")]
    for what, latin, fa in spelt:
        faults += [f"{what}: {fa}: {fault}" for fault in persian_faults(fa)]
        if not spelling_pattern(latin).fullmatch(fa):
            faults.append(f"{what}: {fa} is not a spelling of {latin}")

    spoken = {verb: stem for verb, stem, _ in grammar.of("spoken-stem")}
    for verb, form, _ in grammar.of("spoken-imperative"):
        if not form.startswith(("be", "bo", "bi")):
            faults.append(f"spoken-imperative {verb}: {form} does not start in be-, bo- or bi-")
    for verb, prefix in grammar.of("spoken-prefix"):
        stem = spoken.get(verb, stems.get(verb, ""))
        if prefix == "bo" and first_vowel(stem) != "o":
            faults.append(f"spoken-prefix {verb}: bo before {stem}, whose first vowel is no o")
    return faults


# Entries as Persian grammar gives them, whatever the shipped file holds.
KNOWN = [
    ("preverb", "bar", "بر", "drop-be"), ("preverb", "dar", "در", "drop-be"),
    ("preverb", "bâz", "باز", "drop-be"), ("preverb", "vâ", "وا", "drop-be"),
    ("preverb", "var", "ور", "drop-be"),
    ("preverb-verb", "dar", "âmadan", "keep-be"), ("preverb-verb", "bar", "âvardan", "keep-be"),
    ("have", "dust"), ("have", "vojud"), ("have", "entezâr"), ("have", "ehtiyâj"),
    ("have", "niyâz"), ("have", "e'teqâd"), ("have", "šabâhat"), ("have", "tamâyol"),
    ("hold", "negah"), ("hold", "bar"), ("hold", "vâ"), ("hold", "bâz"),
    ("stative", "dâštan"), ("stative", "budan"),
    ("transitivity", "neveštan", "transitive"), ("transitivity", "xordan", "transitive"),
    ("transitivity", "kardan", "transitive"), ("transitivity", "raftan", "intransitive"),
    ("transitivity", "âmadan", "intransitive"), ("transitivity", "budan", "intransitive"),
    ("transitivity", "šodan", "intransitive"), ("transitivity", "šekastan", "both"),
    ("transitivity", "poxtan", "both"), ("transitivity", "bar xâstan", "intransitive"),
    ("spoken-stem", "raftan", "r", "ر"), ("spoken-stem", "goftan", "g", "گ"),
    ("spoken-stem", "šodan", "š", "ش"), ("spoken-stem", "dâdan", "d", "د"),
    ("spoken-stem", "xâstan", "xâ", "خوا"), ("spoken-stem", "tavânestan", "tun", "تون"),
    ("spoken-stem", "dânestan", "dun", "دون"), ("spoken-stem", "xândan", "xun", "خون"),
    ("spoken-stem", "mândan", "mun", "مون"), ("spoken-stem", "nešastan", "šin", "شین"),
    ("spoken-stem", "gozâštan", "zâr", "ذار"), ("spoken-stem", "âmadan", "â", "آ"),
    ("spoken-stem", "âvardan", "âr", "آر"), ("spoken-stem", "tarsândan", "tarsun", "ترسون"),
    ("spoken-keeps", "kardan"),
    ("spoken-imperative", "raftan", "boro", "برو"), ("spoken-imperative", "šodan", "bošo", "بشو"),
    ("spoken-imperative", "âmadan", "biyâ", "بیا"),
    ("spoken-imperative", "âvardan", "biyâr", "بیار"),
]


class ShippedGrammar(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.grammar_data = (cls.folder / "grammar.txt").read_bytes()
        cls.csv_data = (cls.folder / "verblist.csv").read_bytes()
        cls.spelling_data = (cls.folder / "spelling.txt").read_bytes()
        cls.grammar = Grammar(cls.grammar_data)

    def test_has_no_fault(self):
        self.assertEqual(check(self.grammar_data, self.csv_data, self.spelling_data), [])

    def test_starts_with_comment_lines_saying_what_it_is(self):
        head = self.grammar_data.decode("utf-8").split("\n")[0]
        self.assertTrue(head.startswith("# "), head)

    def test_holds_what_persian_grammar_gives(self):
        lines = {tuple(fields) for fields in self.grammar.lines}
        for line in KNOWN:
            with self.subTest(line=" ".join(line)):
                self.assertIn(line, lines)

    def test_no_word_is_both_a_have_and_a_hold_compound(self):
        have = {word for (word,) in self.grammar.of("have")}
        hold = {word for (word,) in self.grammar.of("hold")}
        self.assertGreaterEqual(len(have), 30)
        self.assertGreaterEqual(len(hold), 10)
        self.assertEqual(have & hold, set())


GOOD = ("# grammar\n"
        "preverb\tbar\tبر\tdrop-be\n"
        "preverb-verb\tbar\tkardan\tapart\n"
        "have\tdust\n"
        "transitivity\tkardan\ttransitive\n"
        "transitivity\tgoftan\ttransitive\n"
        "transitivity\traftan\tintransitive\n"
        "spoken-stem\tgoftan\tg\tگ\n"
        "spoken-imperative\traftan\tboro\tبرو\n"
        "spoken-prefix\tkardan\tbo\n")
CSV = b"kardan,kon\r\ngoftan,gu\r\nraftan,row\r\n"
SPELLING = "verb\tkardan\tکردن\tکن\nword\tbar\tبر\n".encode()


class CheckerFinds(unittest.TestCase):
    """Each fault the check is there for, shown by a small file that has it."""

    def faults(self, text):
        return check(text.encode("utf-8"), CSV, SPELLING)

    def test_nothing_in_a_good_file(self):
        self.assertEqual(self.faults(GOOD), [])
        self.assertEqual(self.faults(GOOD + "\n# more\n"), [])

    def test_each_fault(self):
        cases = [
            ("CR LF line ends", GOOD.replace("\n", "\r\n"), "CR"),
            ("no LF at the end", GOOD.rstrip("\n"), "no LF"),
            ("an unknown kind", GOOD + "passive\tkardan\n", "known kind"),
            ("a field too many", GOOD + "have\tdust\tniyâz\n", "known kind"),
            ("an empty field", GOOD + "have\t\n", "known kind"),
            ("a space around a field", GOOD + "have\t niyâz\n", "white space"),
            ("an unknown value", GOOD.replace("intransitive", "intr"), "none of"),
            ("apart for a preverb", GOOD.replace("drop-be", "apart"), "none of"),
            ("a key twice", GOOD + "transitivity\tkardan\tboth\n", "second line"),
            ("a have and a hold line", GOOD + "hold\tdust\n", "second line"),
            ("a verb without transitivity",
             GOOD.replace("transitivity\tgoftan\ttransitive\n", ""), "goftan: in verblist"),
            ("an unlisted verb", GOOD + "stative\tdidan\n", "no such verb"),
            ("a pair of an unknown preverb", GOOD + "preverb-verb\tfarâ\tkardan\tkeep-be\n",
             "has no preverb line"),
            ("a pair of an unlisted verb", GOOD + "preverb-verb\tbar\tdidan\tkeep-be\n",
             "no such verb"),
            ("a preverb spelt unlike spelling.txt",
             GOOD.replace("bar\tبر\tdrop", "bar\tبور\tdrop"), "where spelling.txt"),
            ("an Arabic kaf", GOOD.replace("گ\n", "\u0643\n"), "Arabic"),
            ("a misspelt spoken stem", GOOD.replace("\tg\tگ", "\tg\tک"), "not a spelling"),
            ("an imperative without be-", GOOD.replace("boro\tبرو", "ro\tرو"),
             "does not start"),
            ("bo before a stem without o", GOOD + "spoken-prefix\tgoftan\tbo\n",
             "first vowel is no o"),
        ]
        for name, text, fault in cases:
            with self.subTest(name):
                found = self.faults(text)
                self.assertTrue(any(fault in f for f in found), found)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    ShippedGrammar.folder = Path(sys.argv.pop())
    unittest.main(verbosity=1)
