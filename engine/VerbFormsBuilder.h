#pragma once

#include "SpellingTable.h"
#include "VerbForms.h"
#include "VerbList.h"

#include <QString>

namespace mrk {

// Everything Morvelka knows about the verb typed into the input box, as the Forms window
// and its exports show it: every tense and the imperative, affirmative and negative, from
// the same model of each form as the main window's lists (ParadigmModel), written by the
// LatinWriter and by the PersianWriter from the spelling file's spellings, guessed where
// it has none (PersianParadigm), with its note on what was guessed. The input is the text
// the input check accepted; the forms' input is the verb as conjugated, trimmed and
// lower-cased.
class VerbFormsBuilder
{
public:
    static VerbForms build(const QString &input, const VerbList &list,
                           const SpellingTable &spellings);
};

} // namespace mrk
