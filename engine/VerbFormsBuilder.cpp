#include "VerbFormsBuilder.h"

#include "LatinWriter.h"
#include "ParadigmModel.h"
#include "PersonTables.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr int SecondSingular = 1;
constexpr int SecondPlural = 4;

} // namespace

VerbForms VerbFormsBuilder::build(const QString &input, const VerbList &list)
{
    const ParadigmModel model(input, list);
    const LatinWriter latin(model);
    VerbForms forms(model.hasPreverb() ? model.preverb() + u' ' + model.verb() : model.verb());

    for (const Polarity polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::ImperativeRow; ++row) {
            const auto tense = static_cast<TenseId>(VerbForms::tenseAt(row));
            for (int person = 0; person < PersonCount; ++person) {
                const VerbForm form = model.form(tense, person, polarity);
                forms.setCell(polarity, row, person, FormCell{latin.write(form), QString()});
            }
        }
        const VerbForm singular = model.imperative(GrammaticalNumber::Singular, polarity);
        const VerbForm plural = model.imperative(GrammaticalNumber::Plural, polarity);
        forms.setCell(polarity, VerbForms::ImperativeRow, SecondSingular,
                      FormCell{latin.write(singular), QString()});
        forms.setCell(polarity, VerbForms::ImperativeRow, SecondPlural,
                      FormCell{latin.write(plural), QString()});
    }
    return forms;
}

} // namespace mrk
