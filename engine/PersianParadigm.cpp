/*
 * Puts one input's paradigm into Persian script. The model reads the input and says what each form
 * consists of; the writer, given the stems found for that model, turns a form into text. The calls
 * for a form, a grid or an imperative pass forms from the one to the other and keep nothing.
 */
#include "PersianParadigm.h"

#include "PersonTables.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// The writer is built from m_model, so m_model has to stay declared before it: members are
// initialised in the order of their declaration.
PersianParadigm::PersianParadigm(const QString &input, const VerbList &list,
                                 const SpellingTable &spellings)
    : m_model(input, list)
    , m_writer(
          PersianStems::find(m_model.preverb(), m_model.verb(), m_model.presentStem(), spellings),
          m_model.presentStem())
{}

QString PersianParadigm::form(TenseId tense, int row, Polarity polarity) const
{
    return m_writer.write(m_model.form(tense, row, polarity));
}

void PersianParadigm::fill(ConjugationGrid &grid, Polarity polarity) const
{
    grid.setRowCount(PersonCount);
    for (int column = 0; column < TenseCount; ++column) {
        const auto tense = static_cast<TenseId>(column);
        for (int row = 0; row < PersonCount; ++row)
            m_writer.write(m_model.form(tense, row, polarity), grid.cell(column, row));
    }
}

ConjugationGrid PersianParadigm::grid(Polarity polarity) const
{
    ConjugationGrid grid;
    fill(grid, polarity);
    return grid;
}

Imperative PersianParadigm::imperative(Polarity polarity) const
{
    return {m_writer.write(m_model.imperative(GrammaticalNumber::Singular, polarity)),
            m_writer.write(m_model.imperative(GrammaticalNumber::Plural, polarity))};
}

QString PersianParadigm::guessNote() const
{
    QStringList parts;
    if (guessed() & PersianStems::Part::Preverb)
        parts << (stems().preverb.contains(u' ') ? u"the words before the verb"_s
                                                 : u"the word before the verb"_s);
    if (guessed() & PersianStems::Part::Verb)
        parts << u"the verb"_s;
    if (guessed() & PersianStems::Part::PresentStem)
        parts << (guessed() & PersianStems::Part::Verb ? u"its present stem"_s
                                                       : u"the present stem"_s);
    if (parts.isEmpty())
        return QString();
    // The last part comes off the list to stand after the "and": three parts give "the word before
    // the verb, the verb and its present stem", a single one stands alone.
    QString named = parts.takeLast();
    if (!parts.isEmpty())
        named = parts.join(u", "_s) + u" and "_s + named;
    return u"The Persian spelling of %1 is guessed from the Latin letters."_s.arg(named);
}

} // namespace mrk
