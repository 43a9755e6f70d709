#pragma once

#include "GrammarTable.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace mrk {

class SpellingTable;
class VerbList;

// What a compound verb's light verb makes of it besides its transitivity: with dâštan a
// "have" compound (dust dâštan, conjugated as dâštan alone is) or a "hold" one (negah
// dâštan, a regular verb); a stative compound has no progressive.
enum class LexiconClass : std::uint8_t { None, Have, Hold, Stative };

// One verb of the lexicon: a simple verb (raftan) or a compound one, a word or more and a
// light verb (kâr kardan), with its Persian infinitive, its English senses and how common
// it is.
struct LexiconEntry
{
    QString latin;   // the infinitive as typed, every word of it: "kâr kardan"
    QString persian; // the Persian infinitive: "کار کردن"
    QString gloss;   // the English senses, separated by ", ": "to work"
    // A compound's own transitivity; a simple verb's is the grammar file's.
    std::optional<Transitivity> transitivity;
    LexiconClass verbClass = LexiconClass::None;
    std::uint8_t band = 3; // 1, the commonest, to 3
    bool compound = false;
    int rank = 0; // from a rank line; 0 when it has none
};

// The lexicon: every verb's meaning, a compound verb's grammar of the word, and how common
// each verb is, read from the lexicon file. Keyed by the infinitive as typed, exactly, as
// the verb list and the grammar file are.
class Lexicon
{
public:
    // What commonness() gives a verb the lexicon does not hold: after every one it holds.
    static constexpr int Unlisted = INT_MAX;
    // The most verbs meanings() gives.
    static constexpr int MaxMeanings = 10;

    // Null when the lexicon has no entry for the infinitive.
    const LexiconEntry *entry(const QString &latin) const;
    // The English senses; a null text when the verb has none.
    QString gloss(const QString &latin) const;
    // Lower for a commoner verb: its rank from counts of text where it has one, else after
    // every ranked verb by its band, then in file order; a compound with no entry after
    // every listed verb, as common as its light verb is (parhiz kardan before parhiz
    // kandan); Unlisted for a verb with no entry.
    int commonness(const QString &latin) const;

    // The verbs whose gloss holds the English text, best first: a sense that is the text
    // ("to go", "go" or "Go" finds "to go"), then a sense that starts with it ("to go
    // out"), then one that holds it as a word; within each, an earlier sense of its gloss
    // first, then the commoner verb. At most MaxMeanings.
    QList<const LexiconEntry *> meanings(QStringView english) const;

    // What the lexicon adds to the grammar of the word: each compound's transitivity, its
    // have or hold sense and whether it is stative, where the grammar table has no line of
    // its own for them.
    void completeGrammar(GrammarTable &grammar) const;
    // What it adds to the spellings: the Persian of a compound's non-verbal words where
    // the spelling table has no line for them, and the Persian infinitive of a causative
    // (rasânidan رسانیدن) that it has none for, its stem by the -ândan and -ânidan rule.
    void completeSpellings(SpellingTable &spellings) const;
    // The verb list with the lexicon's causatives in -ândan and -ânidan that it lacks
    // (rasânidan from rasidan), their stems by that rule: Find's list, so that their forms
    // are found as verbs of their own.
    VerbList withCausatives(const VerbList &list) const;
    // The stem the -ândan and -ânidan rule gives a simple verb (rasânidan: rasân); empty
    // for any other.
    static QString causativeStem(const QString &latin);

    // The verbs and ranks of another lexicon's entries and rank lines, where this one has
    // none: the frequency file's ranks are read into a lexicon of their own.
    void addRanks(const Lexicon &ranks);

    const std::vector<LexiconEntry> &entries() const
    {
        return m_entries;
    }
    qsizetype size() const
    {
        return qsizetype(m_entries.size());
    }
    bool isEmpty() const
    {
        return m_entries.empty() && m_ranks.isEmpty();
    }
    // Lines that were neither an entry nor a comment, by line number from 1, in file order.
    const QList<qsizetype> &skippedLines() const
    {
        return m_skippedLines;
    }
    // The bytes the entries take, about.
    qsizetype memoryBytes() const;

private:
    friend Lexicon readLexicon(QByteArrayView bytes);
    friend Lexicon readLexiconOf(QByteArrayView bytes, const QStringList &infinitives);

    // One sense of a gloss as meanings() compares it: its key, in m_senseKeys.
    struct Sense
    {
        std::int32_t entry;
        std::int32_t from;
        std::int16_t size;
        std::int16_t number; // which sense of the entry's gloss, from 0
    };
    // Every word of the glosses' senses to the senses that hold it (in m_senses, in the
    // entries' order): made on the first English look-up, not for a conjugation.
    const QHash<QString, QList<qsizetype>> &glossWords() const;

    std::vector<LexiconEntry> m_entries;
    QHash<QString, qsizetype> m_index; // latin -> entry
    mutable std::vector<Sense> m_senses;
    mutable QString m_senseKeys;
    mutable QHash<QString, QList<qsizetype>> m_glossWords;
    mutable bool m_glossWordsMade = false;
    QHash<QString, int> m_ranks;       // latin -> rank, of rank lines
    QList<qsizetype> m_skippedLines;
};

// Reads the lexicon file's bytes: UTF-8 (a byte order mark at the start is allowed), one
// entry a line, LF or CR LF line ends, fields separated by one tab:
//
//     verb<TAB>raftan<TAB>رفتن<TAB>to go<TAB>1
//     compound<TAB>kâr kardan<TAB>کار کردن<TAB>to work<TAB>intransitive<TAB>-<TAB>1
//     rank<TAB>raftan<TAB>3
//
// verb: a simple verb (or a whole input of the verb list, bar xâstan, whose grammar is the
// grammar file's), its Persian infinitive, its English senses (", " between them) and its
// band, 1 (the commonest) to 3. compound: the same for a compound verb, with its
// transitivity (transitive, intransitive or both) and its class (-, have, hold or
// stative) before the band. rank: the verb's
// place by how often it is met in counted text, 1 the commonest.
//
// Blank lines and lines starting with "#" are comments. Every field must be there and
// usable (see DataLine), the Persian written in Persian letters. A line that breaks these
// rules, or is not valid UTF-8, is skipped and counted. The first entry of a verb wins;
// later ones are ignored, not counted. Persian fields are taken to the form the writers
// rely on (DataLine::persianField); Latin keys are NFC.
Lexicon readLexicon(QByteArrayView bytes);

// Reads only what conjugating the given infinitives needs, as readLexicon() would: their
// own entries and those of the compounds that share their words (kâr zadan's with kâr
// kardan, whose word's Persian it may give), no rank lines. The other lines are not
// decoded, so that one verb's table does not wait for the thousands of entries a reader
// needs; a skipped line is counted by its number in the whole file.
Lexicon readLexiconOf(QByteArrayView bytes, const QStringList &infinitives);

} // namespace mrk
