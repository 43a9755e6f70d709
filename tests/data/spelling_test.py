#!/usr/bin/env python3
"""Checks spelling.txt as it ships beside verblist.csv: its form, Persian written in Persian
letters as the standard orthography has them, a verb line for every verb of the list and
none for any other, and spellings that agree with the Latin and with Persian grammar.

    python3 tests/data/spelling_test.py PROGRAM_FOLDER
"""

import re
import sys
import unicodedata
import unittest
from pathlib import Path

# The letters of Persian: the alphabet's 32, آ and the forms of the hamze. No Arabic ي or ك,
# no presentation forms, no Latin.
PERSIAN_LETTERS = set("ءآأؤئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی")
ZWNJ = "\u200c"
# Letters that never join the next one: a ZWNJ after them would mark nothing.
NON_JOINING = set("ءآأؤادذرزژو")

# What each Latin consonant may be in Persian script (the transliteration key).
CONSONANTS = {
    "b": "ب", "p": "پ", "t": "تط", "s": "سصث", "j": "ج", "ch": "چ", "h": "هح", "x": "خ",
    "d": "د", "z": "زذضظ", "r": "ر", "ž": "ژ", "š": "ش", "q": "قغ", "f": "ف", "k": "ک",
    "g": "گ", "l": "ل", "m": "م", "n": "ن", "v": "و", "w": "و", "y": "ی", "'": "عءأؤئ",
}
VOWELS = set("aâeiou")

# Latin readings that the script does not show: the word keeps the letters of its other
# reading.
OTHER_READING = {
    "kuštan": "koštan",  # کشتن, said with u in the older reading
    "roftan": "ruftan",  # روفتن, said with o in Tehran
}


def latin_letters(word):
    out, i = [], 0
    while i < len(word):
        step = 2 if word.startswith("ch", i) else 1
        out.append(word[i:i + step])
        i += step
    return out


def spelling_pattern(latin):
    """A regular expression for the Persian spellings the transliteration key allows."""
    letters = latin_letters(latin)
    # A doubled consonant (tašdid) is written once.
    letters = [c for k, c in enumerate(letters)
               if k == 0 or c in VOWELS or c != letters[k - 1]]
    pieces = []
    k = 0
    while k < len(letters):
        c = letters[k]
        before = letters[k - 1] if k else None
        last = k == len(letters) - 1
        if k == 0 and c in VOWELS:
            pieces.append({"a": "ا", "e": "ا", "o": "ا", "â": "آ", "i": "ای", "u": "او"}[c])
        elif c in "ae":
            pieces.append("ه" if c == "e" and last else "")
        elif c == "o":
            # Unwritten, but for the و of خو (xod, xoš) and a final o (lo).
            pieces.append("و" if last else "و?" if before == "x" else "")
        elif c == "â":
            pieces.append("و?ا" if before == "x" else "ا")
        elif c == "i":
            pieces.append("ی")
            if k + 1 < len(letters) and letters[k + 1] == "y":
                k += 1  # iy: one ی (siyâh سیاه, ziy زی)
        elif c == "u":
            pieces.append("و")
        elif c == "'" and k == 0:
            pieces.append("ع")
        elif c == "m" and k + 1 < len(letters) and letters[k + 1] == "b":
            pieces.append("[من]")  # n is said m before b (jombidan جنبیدن)
        elif c in CONSONANTS:
            pieces.append(f"[{CONSONANTS[c]}]")
        else:
            return re.compile("(?!)")  # not the transliteration: no spelling fits
        k += 1
    return re.compile(f"{ZWNJ}?".join(p for p in pieces if p))


def whole_pattern(latin):
    """The spellings of a verb typed with the words before it (bar xâstan): each word as
    the key allows, apart or, a preverb, joined to the next (برخاستن)."""
    return re.compile(" ?".join(spelling_pattern(word).pattern for word in latin.split(" ")))


def persian_faults(word):
    faults = []
    if unicodedata.normalize("NFC", word) != word:
        faults.append("not NFC")
    for c in word:
        if c == "\u064a" or c == "\u0643":
            faults.append(f"Arabic {c} (U+{ord(c):04X}) where Persian writes ی or ک")
        elif c not in PERSIAN_LETTERS and c != ZWNJ:
            faults.append(f"U+{ord(c):04X} is no Persian letter")
    if word.startswith(ZWNJ) or word.endswith(ZWNJ) or ZWNJ * 2 in word:
        faults.append("a ZWNJ not between two letters")
    if any(c == ZWNJ and before in NON_JOINING for before, c in zip(word, word[1:])):
        faults.append("a ZWNJ after a letter that never joins")
    return faults


class Spelling:
    """spelling.txt read by its format, with the faults of form found on the way."""

    def __init__(self, data):
        self.faults = []
        self.verbs = []  # (infinitive, Persian infinitive, Persian present stem)
        self.words = []  # (word, Persian spelling)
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
        for number, line in enumerate(text.split("\n")[:-1] if text else [], 1):
            line = line.rstrip("\r")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            want = {"verb": 4, "word": 3}.get(fields[0])
            if want is None or len(fields) != want or not all(fields):
                self.faults.append(f"line {number}: not a verb or word line: {line!r}")
            elif fields[0] == "verb":
                if self.words:
                    self.faults.append(f"line {number}: a verb line after the word lines")
                self.verbs.append(tuple(fields[1:]))
            else:
                self.words.append(tuple(fields[1:]))
        for kind, rows in (("verb", self.verbs), ("word", self.words)):
            keys = [row[0] for row in rows]
            twice = sorted({key for key in keys if keys.count(key) > 1})
            if twice:
                self.faults.append(f"{kind} lines twice for {', '.join(twice)}")


def verb_list(data):
    """The entries of verblist.csv as the program pairs them."""
    fields = data.decode("cp1252").replace("\r\n", ",").split(",")
    return list(zip(fields[0::2], fields[1::2]))


def check(spelling_data, csv_data):
    """Every fault of spelling.txt, given the verb list it goes with."""
    spelling = Spelling(spelling_data)
    faults = list(spelling.faults)
    entries = verb_list(csv_data)
    stems = dict(entries)

    listed = [verb for verb, _ in entries]
    spelled = [verb for verb, _, _ in spelling.verbs]
    faults += [f"{verb}: in verblist.csv but has no verb line"
               for verb in listed if verb not in spelled]
    faults += [f"{verb}: a verb line for a verb verblist.csv does not hold"
               for verb in spelled if verb not in stems]
    if not faults and spelled != listed:
        faults.append("the verb lines are not in the order of verblist.csv")

    for verb, fa_verb, fa_stem in spelling.verbs:
        for word in fa_verb.split(" ") + [fa_stem]:
            faults += [f"{verb}: {word}: {fault}" for fault in persian_faults(word)]
        # The Persian past stem is the infinitive less ن, ending in the d or t of the Latin.
        ending = {"dan": "دن", "tan": "تن"}.get(verb[-3:])
        if ending is None or not fa_verb.endswith(ending):
            faults.append(f"{verb}: {fa_verb} does not end in the {verb[-3:]} of the Latin")
        reading = OTHER_READING.get(verb, verb)
        if not whole_pattern(reading).fullmatch(fa_verb):
            faults.append(f"{verb}: {fa_verb} is not a spelling of {reading}")
        stem = stems.get(verb)
        if stem is None:
            continue
        if stem.endswith("â") and not fa_stem.endswith(("ا", "آ")):
            faults.append(f"{verb}: stem {stem} is written {fa_stem}, not ending in ا")
        if stem.endswith("u") and not fa_stem.endswith("و"):
            faults.append(f"{verb}: stem {stem} is written {fa_stem}, not ending in و")
        if stem.endswith("ow") and not fa_stem.endswith("و"):
            faults.append(f"{verb}: stem {stem} is written {fa_stem}, not ending in و")
        # Regular verbs: the present stem is the infinitive less -idan or -dan in both
        # scripts (porsidan پرسیدن: pors پرس; xândan خواندن: xân خوان).
        if verb == stem + "idan" and fa_stem + "یدن" != fa_verb:
            faults.append(f"{verb}: {fa_stem} is not {fa_verb} less یدن")
        if verb == stem + "dan" and fa_stem + "دن" != fa_verb:
            faults.append(f"{verb}: {fa_stem} is not {fa_verb} less دن")
        if not spelling_pattern(stem).fullmatch(fa_stem):
            faults.append(f"{verb}: {fa_stem} is not a spelling of the stem {stem}")

    for word, fa_word in spelling.words:
        faults += [f"{word}: {fa_word}: {fault}" for fault in persian_faults(fa_word)]
        if not spelling_pattern(word).fullmatch(fa_word):
            faults.append(f"{word}: {fa_word} is not a spelling of {word}")
        if word != word.lower():
            faults.append(f"{word}: not in lower case")
    return faults


# Spellings as Persian writes them, whatever the shipped file holds.
KNOWN_VERBS = [
    ("kardan", "کردن", "کن"), ("xâstan", "خواستن", "خواه"), ("gozaštan", "گذشتن", "گذر"),
    ("talabidan", "طلبیدن", "طلب"), ("âmadan", "آمدن", "آ"), ("goftan", "گفتن", "گو"),
    ("raftan", "رفتن", "رو"), ("šodan", "شدن", "شو"), ("farmudan", "فرمودن", "فرما"),
    ("zistan", "زیستن", "زی"), ("dânestan", "دانستن", "دان"), ("istâdan", "ایستادن", "ایست"),
    ("oftâdan", "افتادن", "افت"), ("andâxtan", "انداختن", "انداز"),
    ("xândan", "خواندن", "خوان"), ("gozâštan", "گذاشتن", "گذار"), ("didan", "دیدن", "بین"),
    ("neveštan", "نوشتن", "نویس"), ("šenidan", "شنیدن", "شنو"), ("xordan", "خوردن", "خور"),
    ("šostan", "شستن", "شو"), ("koštan", "کشتن", "کش"), ("residan", "رسیدن", "رس"),
    ("šomordan", "شمردن", "شمار"), ("virâstan", "ویراستن", "ویرا"),
    ("ârmidan", "آرمیدن", "آرم"), ("xoftan", "خفتن", "خواب"), ("bal'idan", "بلعیدن", "بلع"),
    # Whole inputs, where the verb alone is spelt otherwise (xâstan خواستن, gozârdan گزاردن).
    ("bar xâstan", "برخاستن", "خیز"), ("be pâ xâstan", "به پا خاستن", "خیز"),
    ("kenâr gozârdan", "کنار گذاردن", "گذار"),
]
KNOWN_WORDS = [
    ("dust", "دوست"), ("kâr", "کار"), ("bâz", "باز"), ("bar", "بر"), ("dar", "در"),
    ("piš", "پیش"), ("negâh", "نگاه"), ("negah", "نگه"), ("yâd", "یاد"), ("sohbat", "صحبت"),
    ("telefon", "تلفن"), ("farâ", "فرا"), ("forud", "فرود"), ("vâ", "وا"), ("pas", "پس"),
    ("fekr", "فکر"), ("komak", "کمک"), ("šoru'", "شروع"), ("guš", "گوش"),
    ("zendegi", "زندگی"),
]


class ShippedSpelling(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.spelling_data = (cls.folder / "spelling.txt").read_bytes()
        cls.csv_data = (cls.folder / "verblist.csv").read_bytes()
        cls.spelling = Spelling(cls.spelling_data)

    def test_has_no_fault(self):
        self.assertEqual(check(self.spelling_data, self.csv_data), [])

    def test_starts_with_comment_lines_saying_what_it_is(self):
        head = self.spelling_data.decode("utf-8").split("\n")[0]
        self.assertTrue(head.startswith("# "), head)

    def test_holds_the_spellings_persian_writes(self):
        verbs = {verb: (fa_verb, fa_stem) for verb, fa_verb, fa_stem in self.spelling.verbs}
        for verb, fa_verb, fa_stem in KNOWN_VERBS:
            with self.subTest(verb=verb):
                self.assertEqual(verbs.get(verb), (fa_verb, fa_stem))
        words = dict(self.spelling.words)
        for word, fa_word in KNOWN_WORDS:
            with self.subTest(word=word):
                self.assertEqual(words.get(word), fa_word)

    def test_has_a_few_hundred_words(self):
        self.assertGreaterEqual(len(self.spelling.words), 200)


HEADER = "# spelling\n".encode()
GOOD = ("verb\tkardan\tکردن\tکن\nverb\tgoftan\tگفتن\tگو\nverb\traftan\tرفتن\tرو\n"
        "word\tdust\tدوست\n")
CSV = b"kardan,kon\r\ngoftan,gu\r\nraftan,row\r\n"


class CheckerFinds(unittest.TestCase):
    """Each fault the check is there for, shown by a small file that has it."""

    def faults(self, text, csv=CSV):
        """The faults of a spelling file of the header and text, for the verb list csv."""
        return check(HEADER + text.encode("utf-8"), csv)

    def test_nothing_in_a_good_file(self):
        self.assertEqual(self.faults(GOOD), [])
        self.assertEqual(self.faults("\n# comment\n" + GOOD + "\n"), [])

    def test_each_fault(self):
        cases = [
            ("Arabic yeh", GOOD + "word\tsib\tس\u064aب\n", "Arabic"),
            ("Arabic kaf", GOOD.replace("کردن", "\u0643ردن"), "Arabic"),
            ("a Latin letter", GOOD.replace("دوست", "دوسt"), "no Persian letter"),
            ("a presentation form", GOOD.replace("کردن", "\ufb8fردن"), "no Persian letter"),
            ("not NFC", GOOD + "word\tâb\t\u0627\u0653ب\n", "not NFC"),
            ("a ZWNJ at the end", GOOD.replace("دوست", "دوست\u200c"), "ZWNJ"),
            ("a ZWNJ after a non-joining letter", GOOD.replace("دوست", "دو\u200cست"), "ZWNJ"),
            ("CR LF line ends", GOOD.replace("\n", "\r\n"), "CR"),
            ("a verb without a line", GOOD.replace("verb\tgoftan\tگفتن\tگو\n", ""),
             "goftan: in verblist.csv"),
            ("an unlisted verb", "verb\tdidan\tدیدن\tبین\n" + GOOD, "does not hold"),
            ("verbs out of order", GOOD.replace("verb\tkardan\tکردن\tکن\n", "").replace(
                "word", "verb\tkardan\tکردن\tکن\nword"), "order"),
            ("a -dan verb ending in تن", GOOD.replace("کردن", "کرتن"), "does not end"),
            ("a stem with the glide", GOOD.replace("گو\n", "گوی\n"), "not ending in و"),
            ("an ow stem not in و", GOOD.replace("رفتن\tرو", "رفتن\tرف"), "not ending in و"),
            ("a misspelt infinitive", GOOD.replace("کردن", "کزدن"), "not a spelling of kardan"),
            ("a misspelt word", GOOD.replace("دوست", "دست"), "not a spelling of dust"),
            ("a field too many", GOOD.replace("دوست", "دوست\tدوست"), "not a verb or word"),
            ("an empty field", GOOD.replace("دوست", ""), "not a verb or word"),
            ("two spaces for a tab", GOOD.replace("word\tdust", "word  dust"),
             "not a verb or word"),
            ("a word twice", GOOD + "word\tdust\tدوست\n", "twice"),
        ]
        for name, text, fault in cases:
            with self.subTest(name):
                found = self.faults(text)
                self.assertTrue(any(fault in f for f in found), found)

    def test_whole_inputs_are_spelt_word_by_word(self):
        csv = CSV + b"bar kardan,kon\r\ndust kardan,kon\r\n"
        good = GOOD.replace("word", "verb\tbar kardan\tبرکردن\tکن\n"
                                    "verb\tdust kardan\tدوست کردن\tکن\nword", 1)
        self.assertEqual(self.faults(good, csv), [])
        found = self.faults(good.replace("دوست کردن", "دست کردن"), csv)
        self.assertTrue(any("not a spelling of dust kardan" in f for f in found), found)
        found = self.faults(good.replace("دوست کردن", "دوست  کردن"), csv)
        self.assertTrue(any("not a spelling of dust kardan" in f for f in found), found)

    def test_regular_stems_follow_the_infinitive(self):
        csv = CSV + b"porsidan,pors\r\n"
        good = GOOD.replace("word", "verb\tporsidan\tپرسیدن\tپرس\nword", 1)
        self.assertEqual(self.faults(good, csv), [])
        found = self.faults(good.replace("\tپرس\n", "\tپرص\n"), csv)
        self.assertTrue(any("less یدن" in f for f in found), found)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    ShippedSpelling.folder = Path(sys.argv.pop())
    unittest.main(verbosity=1)
