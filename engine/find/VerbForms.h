#pragma once

#include "FormAnalysis.h"
#include "GrammarTable.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace mrk {

// Every form of one verb in one script, as the engine writes it with Conjugation and as
// FindText compares it: its infinitive and negative infinitive, then every cell of every
// table (each register, voice and polarity), in that order. What Find answers for a verb
// is looked up here, so that it never answers a form the tables do not hold.
class VerbForms
{
public:
    // joinPreverbs: the text with no space after a joined preverb (بر گشتم is برگشتم).
    VerbForms(const QString &input, Script script, const VerbList &list,
              const SpellingTable &spellings, const GrammarTable &grammar,
              const std::function<QString(const QString &)> &joinPreverbs);

    const QString &verb() const
    {
        return m_verb;
    }
    const QString &infinitivePersian() const
    {
        return m_infinitivePersian;
    }

    // The analyses whose form is the text as compared, in the order above; joined: the
    // text and the forms with no space after a joined preverb.
    void find(QStringView key, bool joined, QList<FormAnalysis> &analyses) const;

    // Calls near(analysis, distance) for each form at most most letters from the text, the
    // infinitives alone or the other forms alone.
    void forEachNear(QStringView key, int most, bool infinitives,
                     const std::function<void(const FormAnalysis &, int)> &near) const;

    // The Persian infinitive as the forms spell it, the preverb joined where they join it
    // (برگشتن) and a word apart otherwise (دوست داشتن).
    static QString persianInfinitive(const QString &verb, const VerbList &list,
                                     const SpellingTable &spellings, const GrammarTable &grammar);

    qsizetype memoryBytes() const;

private:
    // A cell's form: its texts in m_text, as compared and with no space after a joined
    // preverb, and as written in m_written; each text held once, however many cells
    // share it.
    struct Form
    {
        std::uint32_t keyOffset;
        std::uint32_t joinedOffset;
        std::uint16_t keyLength;
        std::uint16_t joinedLength;
        std::uint32_t written;
        FormKey formKey;
        bool infinitive = false;
        std::uint64_t letters = 0; // a bit for each letter it holds
    };
    QStringView keyOf(const Form &form) const
    {
        return QStringView(m_text).sliced(form.keyOffset, form.keyLength);
    }
    QStringView joinedKeyOf(const Form &form) const
    {
        return QStringView(m_text).sliced(form.joinedOffset, form.joinedLength);
    }
    void add(const FormKey &key, bool infinitive, const QString &form,
             const std::function<QString(const QString &)> &joinPreverbs,
             QHash<QString, Form> &placed);
    FormAnalysis analysisOf(const Form &form) const;

    QString m_verb;
    QString m_infinitivePersian;
    Script m_script;
    std::vector<Form> m_forms;
    QString m_text;
    QList<QString> m_written;
    // The hash of each key, then its form's place, sorted; the same for the joined keys.
    std::vector<std::uint64_t> m_byKey;
    std::vector<std::uint64_t> m_byJoinedKey;
    // The forms a suggestion may be, each key once (its first form), by the key's length:
    // the infinitive and the others apart.
    std::vector<std::uint32_t> m_suggestible;
};

} // namespace mrk
