#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>

namespace mrk {

class Lexicon;
struct LexiconEntry;

// What the subjunctive and imperative be- does after a preverb in the written register.
enum class PreverbRule {
    DropsBe, // bar gardam برگردم, bar gard برگرد
    KeepsBe, // dar biyâyam دربیایم
    // Keeps be-, and the form with be- is written apart: farâ begiram فرا بگیرم (the
    // literary فراگیرم without it).
    KeepsBeApart,
    Apart, // no preverb before this verb but a word of its own: bâz kardam باز کردم
};

// A preverb: its Persian spelling, written joined to the verb (برگشتم), and its rule.
struct Preverb
{
    QString persian;
    PreverbRule rule = PreverbRule::DropsBe;
};

// What a compound with dâštan means. Have: "to have" something, conjugated as dâštan alone
// is (dust dâram, no mi, no progressive, no passive). Hold: "to hold, to keep", a regular
// verb (negah midâram, negah dâr).
enum class DashtanSense { Have, Hold };

// Whether a verb takes a direct object. A transitive verb, and one used both ways
// (šekastan), has a passive; an intransitive one has none.
enum class Transitivity { Transitive, Intransitive, Both };
// A transitivity as the data files name it: transitive, intransitive or both.
std::optional<Transitivity> transitivityNamed(QStringView name);

// A spoken form in both scripts: a present stem as said before an ending (raftan: r ر),
// or a 2nd person singular imperative (boro برو).
struct SpokenForm
{
    QString latin;
    QString persian;
};

// The spoken subjunctive and imperative prefix.
enum class SpokenPrefix { Be, Bo };

// The grammar that depends on the word, read from the grammar file: the preverbs, the two
// kinds of dâštan compound, the stative verbs, each verb's transitivity and the spoken
// stems and imperatives. Verbs are keyed by their infinitive as typed, a whole input
// (bar xâstan) by all its words; keys match exactly, case included, as in the verb list.
class GrammarTable
{
public:
    // Null when the word is no preverb.
    const Preverb *preverb(const QString &latin) const;
    // Every preverb's Latin text, in no set order.
    QStringList preverbs() const
    {
        return m_preverbs.keys();
    }
    // The rule for the preverb before the verb: the line for the pair where there is one,
    // the preverb's own rule otherwise. No value when the word is no preverb.
    std::optional<PreverbRule> preverbRule(const QString &preverb, const QString &verb) const;

    // What the word before dâštan makes of the compound; a word with no line makes a
    // "have" compound, as nearly every noun does (niyâz dâštan).
    DashtanSense dashtanSense(const QString &word) const;
    // No value when the word has no line.
    std::optional<DashtanSense> listedDashtanSense(const QString &word) const;

    // True for a verb with no progressive forms (dâštan, budan, dânestan).
    bool isStative(const QString &verb) const;

    // No value when the verb has no line: a program takes it as transitive, as a guess.
    std::optional<Transitivity> transitivity(const QString &verb) const;
    // True for a transitive verb that modern Persian gives no passive of its own: its
    // passive sense is another verb's (kardan: šodan, anjâm šodan).
    bool hasNoPassive(const QString &verb) const;

    // The spoken present stem where it differs from the written one; null otherwise.
    const SpokenForm *spokenStem(const QString &verb) const;
    // The spoken past stem where it differs from the written one (âmadan: umad اومد);
    // null otherwise.
    const SpokenForm *spokenPastStem(const QString &verb) const;
    // True for a verb named as keeping its written stem in speech (kardan: mikonam).
    bool keepsWrittenStemInSpeech(const QString &verb) const;
    // The spoken imperative where the spoken stem does not give it by rule; null otherwise.
    const SpokenForm *spokenImperative(const QString &verb) const;
    // No value when the verb has no line: the prefix is then bo- before a stem whose first
    // vowel is o, be- before any other.
    std::optional<SpokenPrefix> spokenPrefix(const QString &verb) const;
    // The preverb speech says before a verb the written one lacks (istâdan: vâ وا, as in
    // vâysâdam); null for any other verb.
    const SpokenForm *spokenPreverb(const QString &verb) const;
    // A verb with no imperative, a modal (tavânestan), in the written and spoken registers.
    bool hasNoImperative(const QString &verb) const;
    // A verb whose written 2nd person singular imperative keeps its stem's glide (šostan:
    // bešuy بشوی, where بشو is the imperative of šodan).
    bool imperativeKeepsGlide(const QString &verb) const;
    // Every verb with a spoken stem, past stem or imperative of its own, in no set order.
    QStringList spokenVerbs() const;

    // The entries read, each key once.
    qsizetype entryCount() const;
    bool isEmpty() const
    {
        return entryCount() == 0;
    }

    // Lines that were neither an entry nor a comment, by line number from 1, in file order.
    const QList<qsizetype> &skippedLines() const
    {
        return m_skippedLines;
    }

private:
    friend GrammarTable readGrammarTable(QByteArrayView bytes);
    friend class Lexicon; // adds the compounds' grammar where the file has none

    // Keys of preverb-verb lines: the preverb, a tab, the verb.
    static QString pairKey(const QString &preverb, const QString &verb);

    QHash<QString, Preverb> m_preverbs;
    QHash<QString, PreverbRule> m_preverbVerbs;
    QHash<QString, DashtanSense> m_dashtanSenses;
    QSet<QString> m_stative;
    QHash<QString, Transitivity> m_transitivity;
    // The lexicon that completes the grammar of the words (Lexicon::completeGrammar()):
    // a compound's transitivity, its have or hold sense and whether it is stative, behind
    // the table's own lines.
    std::shared_ptr<const Lexicon> m_lexicon;
    struct Asked
    {
        QString verb;
        const LexiconEntry *entry = nullptr;
    };
    mutable std::array<Asked, 4> m_asked;
    const LexiconEntry *lexiconEntry(const QString &verb) const;
    QSet<QString> m_noPassive;
    QHash<QString, SpokenForm> m_spokenStems; // an empty form: keeps the written stem
    QHash<QString, SpokenForm> m_spokenPastStems;
    QHash<QString, SpokenForm> m_spokenImperatives;
    QHash<QString, SpokenPrefix> m_spokenPrefixes;
    QHash<QString, SpokenForm> m_spokenPreverbs;
    QSet<QString> m_noImperative;
    QSet<QString> m_imperativeGlide;
    QList<qsizetype> m_skippedLines;
};

// Reads the grammar file's bytes: UTF-8 (a byte order mark at the start is allowed), one
// entry a line, LF or CR LF line ends, fields separated by one tab:
//
//     preverb<TAB>bar<TAB>بر<TAB>drop-be              (or keep-be, keep-be-apart)
//     preverb-verb<TAB>dar<TAB>âmadan<TAB>keep-be     (or drop-be, apart)
//     have<TAB>dust
//     hold<TAB>negah
//     stative<TAB>dânestan
//     transitivity<TAB>neveštan<TAB>transitive        (or intransitive, both)
//     no-passive<TAB>kardan
//     spoken-stem<TAB>raftan<TAB>r<TAB>ر
//     spoken-past-stem<TAB>âmadan<TAB>umad<TAB>اومد
//     spoken-keeps<TAB>kardan
//     spoken-imperative<TAB>raftan<TAB>boro<TAB>برو
//     spoken-prefix<TAB>kardan<TAB>bo                 (or be)
//     spoken-preverb<TAB>istâdan<TAB>vâ<TAB>وا
//     no-imperative<TAB>tavânestan
//     imperative-glide<TAB>šostan
//
// Blank lines and lines starting with "#" are comments. Every field must be there, not
// empty and not begin or end in white space, and a value must be one the line's kind
// takes. A line that breaks these rules, holds an invisible format character other than
// the ZWNJ (a bidi control would reorder what the window shows), or is not valid UTF-8, is
// skipped and counted. The first entry of a key wins; later ones are ignored, not counted.
// have and hold lines share their keys, and so do spoken-stem and spoken-keeps lines.
//
// Persian fields are taken to the form the writers rely on: Arabic presentation forms
// become plain letters, Arabic ي ى and ك become Persian ی and ک, and the text is NFC.
// Latin keys are NFC.
GrammarTable readGrammarTable(QByteArrayView bytes);

} // namespace mrk
