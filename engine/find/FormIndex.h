#pragma once

#include "FindResult.h"
#include "FormKey.h"
#include "FormTable.h"
#include "GrammarTable.h"
#include "Lexicon.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace mrk {

// Find: from any form of a listed verb, in either script, back to its verb. The index
// holds every form of every verb of the list, of every table (each polarity, voice and
// register of FormKey.h) and its infinitive, in Latin and in Persian, as the engine
// writes them, under the spelling FindText compares them by. It is built on the first
// search, from the list and the spellings it was given, and built again on the first
// search after they are replaced, so that it never disagrees with the forms shown.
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
    }
    bool isBuilt() const
    {
        return m_built;
    }
    void build();

    // Every analysis of the text, best first (the commonest verb first, then the written
    // register, then the window's, then the spoken one), each with its verb's gloss; when
    // there is none, suggestions, the nearest first and among them the commonest verb's;
    // and the verbs whose English gloss holds the text (Lexicon::meanings). Builds the
    // index if need be.
    FindResult find(QStringView text);
    // The same analyses without the suggestions, which take a look at every form: for a
    // reader of running text, whose words are mostly no verb.
    QList<FormAnalysis> analyses(QStringView text);

    // The forms of a verb that an analysis names, from the same sources as the index, with
    // its gloss.
    FormTable forms(const QString &verb) const;

    // How many forms are indexed, and the bytes the index takes.
    qsizetype formCount() const
    {
        return qsizetype(m_entries.size());
    }
    qsizetype memoryBytes() const;

    // Where a register's forms stand among the analyses of one text: the written
    // register first, then the window's, then the spoken one, then any other.
    static int registerRank(Register formRegister);

private:
    struct Entry
    {
        std::uint32_t keyOffset; // in m_text
        std::uint32_t formOffset;
        std::uint16_t keyLength;
        std::uint16_t formLength;
        std::uint32_t verb; // in m_verbs
        std::uint8_t row;
        std::uint8_t person;
        std::uint8_t table;
        std::uint8_t flags;
    };
    enum Flag : std::uint8_t { PersianFlag = 0x1, InfinitiveFlag = 0x2 };

    void add(std::uint32_t verb, const FormKey &key, std::uint8_t flags, const QString &form);
    void sortEntries();
    QStringView keyOf(const Entry &entry) const
    {
        return QStringView(m_text).sliced(entry.keyOffset, entry.keyLength);
    }
    QStringView formOf(const Entry &entry) const
    {
        return QStringView(m_text).sliced(entry.formOffset, entry.formLength);
    }
    FormAnalysis analysisOf(const Entry &entry) const;
    void lookUp(QStringView key, QList<FormAnalysis> &analyses) const;
    void lookUpCompound(const QString &key, QList<FormAnalysis> &analyses) const;
    // Every form of the compound in the script that is the text, as analyses: its
    // infinitive, its imperative, and its forms of the persons in the mask (bit 0 the 1st
    // singular).
    void matchCompound(const QString &compound, const QString &key, Script script,
                       std::uint32_t persons, QList<FormAnalysis> &analyses) const;
    // The text with no space after a joined preverb.
    QString withPreverbsJoined(const QString &text) const;
    void addPreverb(const QString &written, const QString &latin);
    QStringList suggestionsFor(const QString &key, bool persian) const;

    VerbList m_list;
    SpellingTable m_spellings;
    GrammarTable m_grammar;
    Lexicon m_lexicon;
    bool m_built = false;
    std::vector<Entry> m_entries; // by key, then in the order they were added
    QString m_text;               // the keys and the forms
    // While building: where each form already added stands in m_text, as compared and as
    // written (a key length of 0: no form can be it).
    struct Placed
    {
        std::uint32_t keyOffset = 0;
        std::uint32_t formOffset = 0;
        std::uint16_t keyLength = 0;
    };
    QHash<QString, Placed> m_textOffsets;
    QStringList m_verbs;              // the Latin infinitives, in list order
    QStringList m_persianInfinitives; // the same in Persian script, by m_verbs' order
    // The non-verbal parts of compound verbs, each as FindText compares it in either
    // script, to its Latin text: the spelling table's words and the listed verbs' own.
    QHash<QString, QString> m_preverbs;
    // The grammar table's preverbs, which Persian joins to the verb (بر, در, باز), each as
    // FindText compares it in either script, to its Latin text.
    QHash<QString, QString> m_joinedPreverbs;
};

} // namespace mrk
