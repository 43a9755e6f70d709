#pragma once

#include "SpellingTable.h"

#include <QFlags>
#include <QString>

namespace mrk {

// The Persian spellings that the forms of one verb are built from, with what was guessed.
//
// Where each comes from:
// - The preverb: every word before the verb proper, each from the spelling file's word
//   lines or else guessed letter by letter (PersianLetters). The words of a verb typed
//   with more than one space after its first word ("be donyâ âmadan") count as preverb
//   words too: the verb proper is the last word.
// - The infinitive: the file's verb line for the whole verb, or else for its last word;
//   without one, guessed. The past stem is the infinitive less its final ن; for a guessed
//   verb it is the guess of the Latin past stem.
// - The present stem, only when the Latin one is not empty: the verb line's stem; a verb
//   whose Latin stem comes from the -ândan or -ânidan rule and whose line has no stem
//   takes it from its Persian infinitive by the same rule (خواندن gives خوان, خوابانیدن
//   gives خوابان); otherwise the Latin stem as the verb list stores it is guessed (gu
//   گو, row رو: the writer adds the glide before an ending).
struct PersianStems
{
    enum class Part : unsigned {
        Preverb = 0x1, // a word before the verb proper
        Verb = 0x2,    // the infinitive and so the past stem
        PresentStem = 0x4,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    QString preverb; // the words before the verb proper, one space between; may be empty
    QString infinitive;
    QString pastStem;
    QString presentStem; // empty when the verb has no present stem
    Parts guessed;

    // latinPreverb and latinVerb as the paradigm builder splits the normalised input (the
    // preverb may end in its space); latinPresentStem as the verb list stores it or a
    // suffix rule gives it (row, gu, â, xân), the empty text meaning none.
    static PersianStems find(const QString &latinPreverb, const QString &latinVerb,
                             const QString &latinPresentStem, const SpellingTable &table);

    // The same for the written register's reading of the input: every word before the verb
    // is the non-verbal part, and the verb line for the whole input wins over the verb's
    // own (bar xâstan برخاستن over xâstan خواستن); the preverb's spelling at the start of
    // such a line's infinitive belongs to the preverb.
    static PersianStems findWhole(const QString &latinNonVerbal, const QString &latinVerb,
                                  const QString &latinPresentStem, const SpellingTable &table);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PersianStems::Parts)

} // namespace mrk
