#pragma once

#include "ConjugationGrid.h"
#include "VerbForm.h"
#include "VerbList.h"

#include <QString>

namespace mrk {

class ParadigmModel;

// Fills an empty grid with the fourteen tenses of the input, as the input box holds it
// once the input check has accepted it: trimmed of spaces and lower-cased here, its
// first word and space taken as the preverb of a compound verb. Every form is built as a
// ParadigmModel form and written by the LatinWriter. The negative has the same shape: "-"
// in the same tenses, and the negative Past Imperfect and Present-Future in place of the
// progressives, which Persian does not negate.
void conjugateVerb(const QString &input, const VerbList &list, ConjugationGrid &grid,
                   Polarity polarity = Polarity::Affirmative);

ConjugationGrid conjugateVerb(const QString &input, const VerbList &list,
                              Polarity polarity = Polarity::Affirmative);

// The 2nd person imperative of the input, singular and plural; "-" for both without a
// present stem.
struct Imperative
{
    QString singular;
    QString plural;

    bool operator==(const Imperative &other) const = default;
};

Imperative imperativeOf(const QString &input, const VerbList &list,
                        Polarity polarity = Polarity::Affirmative);

// The same from a model already built, for a caller that wants both the grid and the
// imperative of one input.
void conjugateVerb(const ParadigmModel &model, ConjugationGrid &grid, Polarity polarity);
Imperative imperativeOf(const ParadigmModel &model, Polarity polarity);

} // namespace mrk
