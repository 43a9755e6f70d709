#pragma once

#include "FormKey.h"

#include <QString>

namespace mrk {

// One reading of a form that Find found: the verb, the cell it stands in (its tense or
// the imperative, its person, and its polarity, voice and register), or the verb's
// infinitive, and the form as the engine writes it in the script it was found in.
struct FormAnalysis
{
    QString verb; // the infinitive in Latin, as the Forms window conjugates it
    // The infinitive in Persian script as the engine writes it (کار کردن, برگشتن); empty
    // when there is no Persian.
    QString infinitivePersian;
    FormKey key; // the default table for the infinitive, negative for naraftan
    bool infinitive = false;
    Script script = Script::Latin;
    QString form;
    // The verb's English senses from the lexicon ("to go"); a null text when it has none.
    QString gloss = QString();

    // "Infinitive", "Imperative" or the tense's caption ("Simple Past").
    QString rowName() const;
    // "1st person singular" ... "3rd person plural"; empty for the infinitive.
    QString personName() const;
    // One line for a list: "raftam: raftan, Simple Past, 1st person singular,
    // affirmative, active, window"; "naraftan: raftan, Infinitive, negative"; and the
    // gloss in brackets where there is one (" (to go)").
    QString description() const;

    bool operator==(const FormAnalysis &other) const = default;
};

} // namespace mrk
