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
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mrk {

class SpellingTable;
class VerbList;
struct VerbSpelling;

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

    // Null when the lexicon has no entry for the infinitive. A compound of namudan or
    // gardidan that it does not list is the formal partner of one of kardan or šodan that
    // it does (entexâb namudan of entexâb kardan), with its gloss and grammar.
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
    // its own for them. The table keeps a copy of the lexicon (which shares its entries)
    // and asks it behind its own lines; nothing is copied into it.
    void completeGrammar(GrammarTable &grammar) const;
    // What it adds to the spellings, asked in the same way: the Persian of a compound's
    // words, from the compound's own entry, else the spelling table's lines, else the first
    // compound of each word the lexicon lists, and the Persian infinitive of a causative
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

    // The Persian of a compound's word (dust in dust dâštan: دوست): that of the first
    // compound of it whose Persian writes its words apart as its Latin does, so that a
    // joined preverb (برگشتن) gives none. Null when no compound gives one.
    const QString *wordSpelling(const QString &latinWord) const;
    // Every word wordSpelling() gives, with its Persian, in no set order, then each other
    // Persian a compound gives a word (ظن of zan bordan beside زن of zan gereftan).
    void forEachWordSpelling(
        const std::function<void(const QString &latin, const QString &persian)> &each) const;
    // Whether a compound of the word is listed (sar zadan: sar).
    bool hasCompoundOfWord(const QString &latinWord) const;
    // The spelling of a listed causative in -ândan or -ânidan (rasânidan: رسانیدن, its
    // present stem left to the rule); null for any other verb.
    const VerbSpelling *causativeSpelling(const QString &latin) const;

    // Every entry, in file order. The entries are taken from the file's bytes as they are
    // asked for; this takes them all.
    const std::vector<LexiconEntry> &entries() const;
    qsizetype size() const;
    bool isEmpty() const;
    // Lines that were neither an entry nor a comment, by line number from 1, in file order.
    const QList<qsizetype> &skippedLines() const;
    // The bytes the lexicon takes, about: the file's, and the entries taken from them.
    qsizetype memoryBytes() const;

    Lexicon();
    // A copy shares the entries read and to be read: it is cheap, and what one copy takes
    // from the bytes the others find taken.
    Lexicon(const Lexicon &other) = default;
    Lexicon &operator=(const Lexicon &other) = default;

private:
    friend Lexicon readLexicon(QByteArrayView bytes);
    friend Lexicon readLexiconOf(QByteArrayView bytes, const QStringList &infinitives);

    struct Data;
    const LexiconEntry &decoded(qsizetype at, const QString *latin = nullptr) const;
    const LexiconEntry *formalPartner(const QString &latin) const;
    // Every word of the glosses' senses to the senses that hold it: made on the first
    // English look-up, not for a conjugation.
    const QHash<QString, QList<qsizetype>> &glossWords() const;

    std::shared_ptr<Data> d;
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
