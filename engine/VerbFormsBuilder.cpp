/*
 * Fills one table with a verb's forms in both scripts. For each polarity it writes the tense rows,
 * a cell a person, and then the imperative row, which gets two cells. The Latin and the Persian
 * text of a cell are asked for with the same tense, person and polarity, so they stand for one
 * form.
 */
#include "VerbFormsBuilder.h"

#include "LatinWriter.h"
#include "ParadigmModel.h"
#include "PersianParadigm.h"
#include "PersonTables.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Persons count 1st to 3rd singular, then 1st to 3rd plural, from 0: the 2nd plural is 3 + 1 = 4.
constexpr int SecondSingular = 1;
constexpr int SecondPlural = 4;

} // namespace

VerbForms VerbFormsBuilder::build(const QString &input, const VerbList &list,
                                  const SpellingTable &spellings)
{
    const PersianParadigm persian(input, list, spellings);
    const ParadigmModel &model = persian.model();
    const LatinWriter latin(model);
    VerbForms forms(model.hasPreverb() ? model.preverb() + u' ' + model.verb() : model.verb());
    if (persian.isGuessed())
        forms.setSpellingGuessed(persian.guessNote());

    for (const Polarity polarity : VerbForms::Polarities) {
        // The rows before ImperativeRow are tenses; tenseAt gives the tense of each, so a row
        // number is not itself a TenseId.
        for (int row = 0; row < VerbForms::ImperativeRow; ++row) {
            const auto tense = static_cast<TenseId>(VerbForms::tenseAt(row));
            for (int person = 0; person < PersonCount; ++person) {
                const VerbForm form = model.form(tense, person, polarity);
                forms.setCell(polarity, row, person,
                              FormCell{latin.write(form), persian.form(tense, person, polarity)});
            }
        }
        const Imperative latinImperative{
            latin.write(model.imperative(GrammaticalNumber::Singular, polarity)),
            latin.write(model.imperative(GrammaticalNumber::Plural, polarity))};
        const Imperative persianImperative = persian.imperative(polarity);
        forms.setCell(polarity, VerbForms::ImperativeRow, SecondSingular,
                      FormCell{latinImperative.singular, persianImperative.singular});
        forms.setCell(polarity, VerbForms::ImperativeRow, SecondPlural,
                      FormCell{latinImperative.plural, persianImperative.plural});
    }
    return forms;
}

} // namespace mrk
