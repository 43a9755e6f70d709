#pragma once

#include "ConjugationGrid.h"
#include "VerbList.h"

#include <QString>

namespace mrk {

// Fills an empty grid with the fourteen tenses of the input, as the input box holds it
// once the input check has accepted it: trimmed of spaces and lower-cased here, its
// first word and space taken as the preverb of a compound verb.
void conjugateVerb(const QString &input, const VerbList &list, ConjugationGrid &grid);

ConjugationGrid conjugateVerb(const QString &input, const VerbList &list);

} // namespace mrk
