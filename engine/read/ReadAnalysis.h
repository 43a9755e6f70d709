#pragma once

#include "FormAnalysis.h"

#include <QString>

#include <optional>

namespace mrk {

// One reading of a verb form met in running text: which verb it is, in Latin and in
// Persian script, its tense, person, polarity, voice and register, and the cell of the
// Forms window that shows it.
struct ReadAnalysis
{
    QString verb;       // in Latin (kâr kardan); a guessed compound's word stays Persian
    QString infinitive; // in Persian script (کار کردن)
    QString tense;      // the row's caption (Simple Past, Imperative, Infinitive)
    QString person;     // "1st person singular"; "impersonal"; empty for the infinitive
    Polarity polarity = Polarity::Affirmative;
    Voice voice = Voice::Active;
    QString formRegister; // written, spoken, window, or formal
    QString form;         // the form as the engine writes it
    // A compound the lexicon does not hold, read from its light verb and the word before.
    bool guessed = false;
    // The cell that shows it: a form of a listed verb, or of a compound Find knows; for a
    // guessed compound, its light verb's. None for a modal.
    std::optional<FormAnalysis> cell;

    // What the verb means, when the lexicon says: its cell's gloss. A guessed compound has
    // none, its cell being its light verb's.
    std::optional<QString> gloss() const
    {
        if (guessed || !cell || cell->gloss.isEmpty())
            return std::nullopt;
        return cell->gloss;
    }
    // One line: "نخواهم کرد: emzâ kardan (امضا کردن), Simple Future, 1st person singular,
    // negative, active, written".
    QString description() const;

    bool operator==(const ReadAnalysis &other) const = default;
};

} // namespace mrk
