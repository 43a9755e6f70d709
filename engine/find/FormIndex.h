#pragma once

#include "FindResult.h"
#include "FormKey.h"
#include "FormTable.h"
#include "GrammarTable.h"
#include "Lexicon.h"
#include "NearWords.h"
#include "SpellingTable.h"
#include "StemIndex.h"
#include "VerbForms.h"
#include "VerbList.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mrk {

// Find: from any form of a listed verb, in either script, back to its verb. A text is
// read the way the grammar builds a form: FormSplitter takes each of its words apart to
// the stems it may hold (less the prefixes nemi-, mi-, na-, be-, the endings, the
// participle's e), and small indexes of the listed verbs' stems (StemIndex: past and
// present, Latin and Persian, the stems of speech and the auxiliaries' through the
// grammar table) name the verbs the text may be a form of. Each such verb is then
// conjugated (VerbForms): only a form the engine writes, in any table (each polarity,
// voice and register of FormKey.h) or as its infinitive, compared under FindText's
// spelling, is an answer, so that Find never disagrees with the forms shown. The indexes
// hold a few numbers a verb, not its forms; they are built on the first search (the
// Persian one on the first search in Persian script), from the list and the spellings
// given, and built again on the first search after they are replaced.
//
//     FormIndex index(verbList, spellings);
//     const FindResult found = index.find(u"نمی‌روم");
//     for (const FormAnalysis &analysis : found.analyses)
//         list->addItem(analysis.description());
//
// A form of a compound verb the list does not hold (dust dâram, bar gaštam) is found as
// that compound. Its non-verbal part is a word or more of the text (a word of the
// spelling table, or the first words of a listed compound verb), or a preverb of the
// grammar table joined to a word, as Persian script writes it (برگشتم, برنمی‌گردم,
// داشتم برمی‌گشتم; bargaštam typed in Latin). The rest names the listed verb, with or
// without the be- that a preverb takes the place of (bar gard, برگردم); the whole is
// then any form the engine writes for the compound. A space after a joined preverb, or
// none, is the same text there (بر گشتم is برگشتم).
//
// A negative form is never read as a progressive: Persian has none (نمی‌روم is the
// Present-Future's). The negative infinitive (naraftan, نرفتن) is the infinitive,
// negative. When there is no analysis, the suggestions are the nearest forms of the verbs
// whose stems are in the text or one letter from a stem it may hold, put back between the
// text's affixes by conjugating the verb; for an infinitive, the nearest listed
// infinitives (NearWords).
class FormIndex
{
public:
    static constexpr int MaxSuggestions = 5;

    FormIndex() = default;
    FormIndex(VerbList list, SpellingTable spellings, GrammarTable grammar = GrammarTable());

    // New sources, such as after Reload Verblist: the index is built again on the next
    // search.
    void setSources(VerbList list, SpellingTable spellings, GrammarTable grammar = GrammarTable());
    // The glosses each analysis is given and the ranks that order the analyses and the
    // suggestions, commonest verb first; without one, every verb is as common as another.
    void setLexicon(Lexicon lexicon)
    {
        m_lexicon = std::move(lexicon);
        m_preverbsSorted = false;
    }
    const Lexicon &lexicon() const
    {
        return m_lexicon;
    }
    bool isBuilt() const
    {
        return m_built;
    }
    void build();

    // Every analysis of the text, best first (see orderAnalyses()), each with its verb's
    // gloss; when there is none, suggestions, the nearest first and among them the
    // commonest verb's, and the verbs whose English gloss holds the text
    // (Lexicon::meanings). Builds the index if need be. Without the memory to build it or
    // to conjugate a verb, nothing is found and the result's error says so.
    FindResult find(QStringView text);
    // The analyses alone, as find() gives them, without looking for suggestions: what a
    // reader of running text asks of each word and group of words. Empty, too, without
    // the memory to search.
    QList<FormAnalysis> analyses(QStringView text);

    // The forms of a verb that an analysis names, from the same sources as the index.
    FormTable forms(const QString &verb) const;

    // How many stems are indexed, and the bytes the indexes take.
    qsizetype stemCount() const
    {
        return m_latinStems.size() + m_persianStems.size();
    }
    qsizetype memoryBytes() const;

    // Where a register's forms stand among the analyses of one text: the written
    // register first, then the window's, then the spoken one, then any other.
    static int registerRank(Register formRegister);
    // The analyses of one text in the order Find gives them: the lexicon's verbs before
    // the verbs it lacks, the active before the passive (bâz šod: bâz šodan, then the
    // passive of bâz kardan), the commoner verb's first, by the lexicon's ranks, then by
    // register (registerRank()), and within a register as they were found: by the verb's
    // place in the list, then by table, row and person.
    void orderAnalyses(QList<FormAnalysis> &analyses) const;

private:
    // A non-verbal part of a compound verb: its Latin text, and how its forms write it.
    struct PartText
    {
        QString latin;
        QString written; // as compared, as the compound's forms write it
        bool indefinite = false; // read less the indefinite -i of the text's word
        friend bool operator==(const PartText &, const PartText &) = default;
    };
    void clearIndexes();
    void buildPersian();
    void buildNearInfinitives(bool persian) const;
    void addCompound(std::uint32_t verb, const QString &infinitive);
    // The listed verbs the text may be a form of, by their place in the list.
    std::vector<std::uint32_t> candidates(QStringView key, bool persian) const;
    // spoken: the stems of speech and of the auxiliaries too.
    void findStem(QStringView stem, bool persian, std::vector<std::uint32_t> &verbs,
                  bool spoken = true) const;
    std::shared_ptr<const VerbForms> formsOf(const QString &input, Script script) const;
    std::shared_ptr<const VerbForms> formsOf(std::uint32_t verb, Script script) const;
    // Every analysis of the normalised text, glossed and in order; throws std::bad_alloc.
    void lookUpAll(const QString &key, QList<FormAnalysis> &analyses);
    void lookUp(QStringView key, QList<FormAnalysis> &analyses) const;
    void lookUpCompound(const QString &key, QList<FormAnalysis> &analyses) const;
    // Every form of the compound in the script that is the text, as analyses: its
    // infinitive, its imperative, and its forms of the persons in the mask (bit 0 the 1st
    // singular).
    void matchCompound(const QString &compound, const QString &key, Script script,
                       std::uint32_t persons, QList<FormAnalysis> &analyses) const;
    // The text with no space after a joined preverb.
    QString withPreverbsJoined(const QString &text) const;
    void addPreverb(const QString &written, const QString &latin) const;
    // The parts a span of the text's words may be: as they stand, without their spaces,
    // or less the indefinite -i of the last (نگاهی کرد: negâh kardan), which makes only a
    // compound of the lexicon (سستی ورزید is no sost varzidan).
    QList<PartText> preverbsOf(const QStringList &span) const;
    void findListedCompound(const QString &key, QList<FormAnalysis> &analyses);
    // Whether the word less its -i makes the compound: one the lexicon lists, and no
    // adjective's, whose -i makes a noun (bozorgi kard is no bozorg kardan).
    bool readsIndefinite(const QString &word, const QString &compound) const;
    QStringList suggestionsFor(const QString &key, bool persian) const;

    VerbList m_list;
    SpellingTable m_spellings;
    GrammarTable m_grammar;
    Lexicon m_lexicon;
    bool m_built = false;
    bool m_persianBuilt = false;
    StemIndex m_latinStems;
    StemIndex m_persianStems;
    // For a list of at most NearStemVerbs pairs of fields, each stem and each text one letter
    // shorter (the deletion index of SymSpell), Latin then Persian: a stem one edit from
    // a misspelt one shares a text with it. A longer list goes without, its misspelt
    // stems' edits looked up in the stem indexes instead.
    static constexpr qsizetype NearStemVerbs = 100'000;
    bool m_hasNearStems = false;
    std::array<StemIndex, 2> m_nearStems;
    void addNearStem(QStringView stem, std::uint32_t verb, bool persian);
    // The infinitives, Latin then Persian, for the nearest to a misspelt one; built on
    // the first such search.
    mutable std::array<NearWords, 2> m_nearInfinitives;
    // The stems of speech (r, ر) and of the auxiliaries (hast, šod) in either script, as
    // compared, to the verbs they are forms of.
    StemIndex m_spokenStems;
    // The listed compounds' non-verbal parts, as compared with no spaces, by the verb's
    // place: Latin, then Persian.
    QHash<std::uint32_t, std::array<QString, 2>> m_compoundParts;
    // The non-verbal parts of compound verbs, each as FindText compares it in either
    // script, to its Latin texts: the spelling table's words and the listed verbs' own. A
    // Persian word may stand for more than one Latin word (سر: sar, sor); the words of
    // the lexicon's compounds come first, then the rest in the order of their letters. A
    // part of more words is also held without its spaces (خاطرنشان for خاطر نشان), its
    // text as the forms write it beside it. The words the lexicon adds to the spellings
    // are taken in, and the parts put in order, when a text of more than one word first
    // needs them (preparePreverbs()): a word alone needs neither.
    mutable QHash<QString, QList<PartText>> m_preverbs;
    mutable bool m_lexiconWordsAdded = false;
    mutable bool m_preverbsSorted = false;
    void preparePreverbs() const;
    void sortPreverbs() const;
    // The grammar table's preverbs, which Persian joins to the verb (بر, در, باز), each as
    // FindText compares it in either script, to its Latin text.
    QHash<QString, QString> m_joinedPreverbs;
    QStringList m_joinedPreverbTexts; // its keys
    // The verbs conjugated last, by input and script, the least used dropped first: a
    // text read word by word meets the same verbs again.
    struct Cached
    {
        std::shared_ptr<const VerbForms> forms;
        std::uint64_t used = 0;
    };
    // About 150 KB a verb: the listed verbs a text's stems name, and the compounds built
    // of them.
    static constexpr int CachedVerbs = 48;
    static constexpr int CachedCompounds = 16;
    mutable QHash<QString, Cached> m_cache;             // by input and script
    mutable QHash<std::uint64_t, Cached> m_listedCache; // by place and script
    mutable std::uint64_t m_uses = 0;
};

} // namespace mrk
