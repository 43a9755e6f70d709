/*
 * Keeps a verb's forms in a table indexed by polarity, row and person, and maps its rows to
 * tenses. The rows are the catalogue's caption rows laid end to end, with the imperative after
 * them. Reading and writing a cell both pass through hasPerson(), which keeps the indexing in
 * range.
 */
#include "VerbForms.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The tenses row by row: the caption rows of the main window, one after another.
const std::vector<int> &tenseRows()
{
    static const std::vector<int> rows = [] {
        std::vector<int> tenses;
        for (const std::span<const int> &captionRow : TenseCatalogue::captionRows())
            tenses.insert(tenses.end(), captionRow.begin(), captionRow.end());
        return tenses;
    }();
    return rows;
}

// Person rows count from 0, singular before plural, so the second persons are 1 and 4.
constexpr int SecondSingular = 1;
constexpr int SecondPlural = 4;

} // namespace

int VerbForms::tenseAt(int row)
{
    if (row == ImperativeRow)
        return -1;
    return tenseRows().at(std::size_t(row));
}

QString VerbForms::rowCaption(int row)
{
    if (row == ImperativeRow)
        return u"Imperative"_s;
    return TenseCatalogue::tense(tenseAt(row)).caption;
}

bool VerbForms::hasPerson(int row, int person)
{
    if (person < 0 || person >= PersonCount || row < 0 || row >= RowCount)
        return false;
    return row != ImperativeRow || person == SecondSingular || person == SecondPlural;
}

QString VerbForms::polarityName(Polarity polarity)
{
    return polarity == Polarity::Affirmative ? u"affirmative"_s : u"negative"_s;
}

QString VerbForms::polarityCaption(Polarity polarity)
{
    return polarity == Polarity::Affirmative ? u"Affirmative"_s : u"Negative"_s;
}

VerbForms::VerbForms(QString input)
    : m_input(std::move(input))
{}

const FormCell &VerbForms::cell(Polarity polarity, int row, int person) const
{
    // A shared empty cell gives the returned reference something lasting to refer to when the row
    // has no such person.
    static const FormCell none;
    if (!hasPerson(row, person))
        return none;
    return m_tables[std::size_t(polarity)][std::size_t(row)][std::size_t(person)];
}

void VerbForms::setCell(Polarity polarity, int row, int person, FormCell cell)
{
    // A wrong row or person stops a debug build here; where assertions are compiled out, the cell
    // is dropped and the table stays unchanged.
    Q_ASSERT(hasPerson(row, person));
    if (!hasPerson(row, person))
        return;
    m_tables[std::size_t(polarity)][std::size_t(row)][std::size_t(person)] = std::move(cell);
}

void VerbForms::setSpellingGuessed(QString note)
{
    m_spellingGuessed = true;
    m_spellingNote = std::move(note);
}

} // namespace mrk
