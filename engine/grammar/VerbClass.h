#pragma once

#include <QString>

namespace mrk {

class GrammarTable;

// What the grammar data says about one input, as far as its forms depend on the words
// (the shipped grammar.txt, which a user can correct): the facts the written register
// follows, and the one the Persian script follows in every register.
struct VerbClass
{
    // The non-verbal part is a verbal prefix (bar, dar, bâz, vâ, var, farâ, foru) that
    // Persian script joins to the verb: برگشتم, برمی‌گردم. In every register.
    bool preverbJoined = false;
    // Written register: the prefix takes the place of the subjunctive and imperative be-
    // (bar gardam, bar gard); false for the pairs that keep it (dar biyâyam).
    bool preverbDropsSubjunctive = false;
    // Written register: dâštan alone, or a compound of it that means "have" (dust dâštan):
    // no mi in any tense, the subjunctive and the imperative on the participle (dâšte
    // bâšam, dâšte bâš). A "hold" compound (negah dâštan, bar dâštan) is regular.
    bool likeDashtan = false;
    // Written register: a stative verb, with no progressive (budan, dâštan, a "have"
    // compound, dânestan, tavânestan).
    bool stative = false;
    // Written register: the verb has a passive (nevešte šod): it is transitive, or used
    // both ways, no "have" compound, and not named as having none. transitivityGuessed:
    // the data has no line for the input, which is then taken as transitive.
    bool hasPassive = true;
    bool transitivityGuessed = false;
    // A transitive verb whose passive sense modern Persian gives to another verb (kardan:
    // šodan); it has no passive.
    bool passiveNamedNone = false;

    bool operator==(const VerbClass &other) const = default;

    // What the grammar data says of a verb typed after a non-verbal part (empty for a
    // simple verb), as a register splits the input: a single word that the data names as
    // a preverb (and not as a word apart before this verb, bâz kardan) is joined; a word
    // before dâštan makes a "have" compound unless the data names it "hold" or it is a
    // preverb (bar dâštan); dâštan, budan and the verbs the data names stative have no
    // progressive. The transitivity is the whole input's line: a compound or prefixed
    // verb's is its own, never its light verb's (kâr kardan is intransitive, kardan
    // transitive). A compound with no line of its own is intransitive after an
    // intransitive verb (every compound of šodan, raftan, âmadan), and a guess, taken as
    // transitive, after any other.
    static VerbClass of(const GrammarTable &grammar, const QString &nonVerbal, const QString &verb);
};

} // namespace mrk
