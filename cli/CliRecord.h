#pragma once

#include "ConjugationGrid.h"
#include "ParadigmBuilder.h"
#include "VerbForm.h"

#include <QString>

namespace mrk {

class ParadigmPieces;

// One accepted input and its conjugation: what an output format writes for it. What a
// format may add to a record (another polarity, another script) comes in as a field here.
struct CliRecord
{
    // The input as given on the command line or on its line of standard input, before
    // the digits are read as letters: a script finds its own text here.
    QString input;
    ConjugationGrid grid;
    // The 2nd person singular and plural, of the record's polarity like the grid.
    Imperative imperative;
    // In Persian script, when a spelling was guessed from the Latin letters: the one line
    // that says what was (PersianParadigm::guessNote). Always empty in Latin.
    QString spellingNote;
    // For a format that writes from pieces (OutputFormat::writesFromPieces), the Latin
    // forms as pieces, of this polarity, in place of the grid and the imperative.
    const ParadigmPieces *pieces = nullptr;
    Polarity polarity = Polarity::Affirmative;
};

} // namespace mrk
