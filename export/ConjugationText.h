#pragma once

#include "ConjugationGrid.h"
#include "PersonTables.h"

#include <QString>

namespace mrk {

// A conjugation as plain text for the clipboard: tab-separated, so that it pastes into a
// spreadsheet as a table. A header row names the persons by their pronouns after a
// "Tense" cell; then one row a tense, in tense index order, its caption first and its six
// forms after it. Lines end in a line feed, the last one too.
class ConjugationText
{
public:
    static QString table(const ConjugationGrid &grid, const PersonTable &pronouns);
};

} // namespace mrk
