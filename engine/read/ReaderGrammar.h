#pragma once

#include "DataFile.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace mrk {

// What the reader knows of the words around a verb, read from reader.txt beside the
// program: the light verbs of compound verbs, the words that are never the non-verbal part
// of one (prepositions, conjunctions, pronouns, را), the modals, the verbs used without a
// person, the formal verbs and forms, and how common the verbs are, which orders the
// readings of one form. Without the file the reader still reads every form Find knows,
// guesses no compound, and orders the readings by register alone.
class ReaderGrammar
{
public:
    struct Modal
    {
        QString verb;       // in Latin (bâyestan)
        QString infinitive; // in Persian script (بایستن)
        QString tense;      // the caption of a tense (Present-Future)
        bool negative = false;
        QString formRegister; // written, formal
    };

    static constexpr const char16_t *FileName = u"reader.txt";
    static constexpr qint64 MaxBytes = qint64(16) << 20;

    // reader.txt beside the running program. Needs a QCoreApplication.
    static QString defaultPath();
    // Reads the file into grammar; the reason is the system's when it is not loaded.
    static DataFile::Status load(const QString &path, ReaderGrammar &grammar, QString &reason);
    static ReaderGrammar fromBytes(QByteArrayView bytes);

    bool isLightVerb(const QString &latinVerb) const
    {
        return m_lightVerbs.contains(latinVerb);
    }
    // A verb of motion: after a preposition and a noun it says where (به مدرسه رفت), and
    // makes no guessed compound there.
    bool isMotionVerb(const QString &latinVerb) const
    {
        return m_motionVerbs.contains(latinVerb);
    }
    // A pronoun, which the copula's -ست joins (اوست, کیست).
    bool isPronoun(const QString &persian) const
    {
        return m_pronouns.contains(persian);
    }
    bool isFunctionWord(const QString &persian) const
    {
        return m_functionWords.contains(persian);
    }
    // A conjunction: it begins a clause or joins two (و, که, اگر).
    bool isConjunction(const QString &persian) const
    {
        return m_conjunctions.contains(persian);
    }
    // A preposition: the noun after it is its object, not a compound's word (با ماشین آمد).
    bool isPreposition(const QString &persian) const
    {
        return m_prepositions.contains(persian);
    }
    // A past stem written another way (گذارد for gozâštan's گذاشت).
    struct PastVariant
    {
        QString verb;  // in Latin
        QString stem;  // the verb's own past stem, in Persian script
        QString other; // the stem as the text writes it
    };
    const QList<PastVariant> &pastVariants() const
    {
        return m_pastVariants;
    }
    const Modal *modal(const QString &persian) const
    {
        const auto at = m_modals.constFind(persian);
        return at == m_modals.cend() ? nullptr : &at.value();
    }
    bool isImpersonal(const QString &latinVerb) const
    {
        return m_impersonal.contains(latinVerb);
    }
    bool isFormalVerb(const QString &latinVerb) const
    {
        return m_formalVerbs.contains(latinVerb);
    }
    // Whether a Persian form begins with a formal one (می‌باش: می‌باشد, می‌باشند).
    bool isFormalForm(const QString &persian) const;
    // Where the verb stands among the common verbs, the most common first; verbs not
    // listed come after all of them.
    int commonness(const QString &latinVerb) const
    {
        return m_common.value(latinVerb, m_common.size());
    }
    const QList<qsizetype> &skippedLines() const
    {
        return m_skipped;
    }

private:
    QSet<QString> m_lightVerbs;
    QSet<QString> m_motionVerbs;
    QSet<QString> m_functionWords;
    QSet<QString> m_prepositions;
    QSet<QString> m_conjunctions;
    QSet<QString> m_pronouns;
    QHash<QString, Modal> m_modals;
    QSet<QString> m_impersonal;
    QSet<QString> m_formalVerbs;
    QStringList m_formalForms;
    QList<PastVariant> m_pastVariants;
    QHash<QString, int> m_common;
    QList<qsizetype> m_skipped;
};

} // namespace mrk
