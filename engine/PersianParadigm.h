#pragma once

#include "ConjugationGrid.h"
#include "ParadigmBuilder.h"
#include "ParadigmModel.h"
#include "PersianWriter.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QString>

namespace mrk {

// The forms of one input in Persian script: the paradigm that conjugateVerb and
// imperativeOf write in Latin (the same reading of the input, the same verb list, "-" in
// the same cells), written by the PersianWriter from the spellings of the spelling file,
// guessed where the file has none.
//
//     const PersianParadigm persian(input, verbList, spellings);
//     const ConjugationGrid negative = persian.grid(Polarity::Negative);
//     const Imperative imperative = persian.imperative(Polarity::Affirmative);
//     if (persian.isGuessed())
//         note->setText(persian.guessNote());
class PersianParadigm
{
public:
    // The input as the input check accepted it (see ParadigmModel).
    PersianParadigm(const QString &input, const VerbList &list, const SpellingTable &spellings);

    const ParadigmModel &model() const
    {
        return m_model;
    }
    const PersianStems &stems() const
    {
        return m_writer.stems();
    }

    // The form of a tense for a person row (0 to 5); "-" where the Latin has "-".
    QString form(TenseId tense, int row, Polarity polarity) const;
    // Writes every cell of grid over, six rows a column.
    void fill(ConjugationGrid &grid, Polarity polarity) const;
    ConjugationGrid grid(Polarity polarity) const;
    // The 2nd person singular and plural; "-" for both without a present stem.
    Imperative imperative(Polarity polarity) const;

    // The spellings guessed from the Latin letters, none when the spelling file had them
    // all. A verb without a present stem has none to guess.
    PersianStems::Parts guessed() const
    {
        return stems().guessed;
    }
    bool isGuessed() const
    {
        return guessed() != PersianStems::Parts();
    }
    // One line to show beside a guessed paradigm, naming what was guessed: "The Persian
    // spelling of the verb and its present stem is guessed from the Latin letters." Empty
    // when nothing was.
    QString guessNote() const;

private:
    ParadigmModel m_model;
    PersianWriter m_writer;
};

} // namespace mrk
