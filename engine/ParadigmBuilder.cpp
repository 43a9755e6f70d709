/*
 * Conjugates one verb into a grid or an imperative pair: a ParadigmModel decides the parts of each
 * form and a LatinWriter spells them. The overloads that take the input text build a model and
 * hand it to those that take one.
 */
#include "ParadigmBuilder.h"

#include "LatinWriter.h"
#include "ParadigmModel.h"
#include "PersonTables.h"

namespace mrk {

void conjugateVerb(const QString &input, const VerbList &list, ConjugationGrid &grid,
                   Polarity polarity)
{
    conjugateVerb(ParadigmModel(input, list), grid, polarity);
}

void conjugateVerb(const ParadigmModel &model, ConjugationGrid &grid, Polarity polarity)
{
    // Every cell is written over: a grid filled before keeps the room of its texts.
    grid.setRowCount(PersonCount);
    // One writer serves all 84 cells (14 tenses by 6 persons), since its spellings depend on the
    // verb and not on tense, person or polarity.
    const LatinWriter writer(model);
    for (int column = 0; column < TenseCount; ++column) {
        const auto tense = static_cast<TenseId>(column);
        for (int row = 0; row < PersonCount; ++row)
            writer.write(model.form(tense, row, polarity), grid.cell(column, row));
    }
}

ConjugationGrid conjugateVerb(const QString &input, const VerbList &list, Polarity polarity)
{
    ConjugationGrid grid;
    conjugateVerb(input, list, grid, polarity);
    return grid;
}

Imperative imperativeOf(const QString &input, const VerbList &list, Polarity polarity)
{
    return imperativeOf(ParadigmModel(input, list), polarity);
}

Imperative imperativeOf(const ParadigmModel &model, Polarity polarity)
{
    const LatinWriter writer(model);
    return {writer.write(model.imperative(GrammaticalNumber::Singular, polarity)),
            writer.write(model.imperative(GrammaticalNumber::Plural, polarity))};
}

} // namespace mrk
