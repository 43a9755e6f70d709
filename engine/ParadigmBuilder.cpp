#include "ParadigmBuilder.h"

#include "ParadigmModel.h"
#include "ParadigmPieces.h"

namespace mrk {

void conjugateVerb(const QString &input, const VerbList &list, ConjugationGrid &grid,
                   Polarity polarity)
{
    conjugateVerb(ParadigmModel(input, list), grid, polarity);
}

void conjugateVerb(const ParadigmModel &model, ConjugationGrid &grid, Polarity polarity)
{
    // The forms' pieces are worked out once for each shape of verb; this verb's texts
    // are copied into them.
    ParadigmPieces(model).fill(grid, polarity);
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
    const ParadigmPieces pieces(model);
    return {pieces.imperativeText(GrammaticalNumber::Singular, polarity),
            pieces.imperativeText(GrammaticalNumber::Plural, polarity)};
}

} // namespace mrk
