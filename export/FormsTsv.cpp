/*
 * Turns a set of table positions into tab-separated text. row(), column() and all() only list
 * positions and pass them to selection(), so one routine decides on captions, header and blanks
 * for all of them. selection() marks the positions in a grid, finds the box around them, tests for
 * whole rows and columns, and then writes the box line by line, with cellText() choosing the
 * script.
 */
#include "FormsTsv.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Grid = std::array<std::array<bool, PersonCount>, FormKey::RowCount>;

// Repeated positions mark the same square, so a duplicate is not counted twice, and those for
// which exists() is false are dropped before the grid is indexed. The order of the list is lost:
// the text follows the table's order.
Grid gridOf(const QList<FormPosition> &positions)
{
    Grid grid{};
    for (const FormPosition &p : positions) {
        if (FormKey::exists(p.row, p.person))
            grid[std::size_t(p.row)][std::size_t(p.person)] = true;
    }
    return grid;
}

// Persons the row does not have are passed over, so a row with gaps is whole once the forms it
// does have are all marked.
bool isWholeRow(const Grid &grid, int row)
{
    for (int person = 0; person < PersonCount; ++person) {
        if (FormKey::exists(row, person) && !grid[std::size_t(row)][std::size_t(person)])
            return false;
    }
    return true;
}

bool isWholeColumn(const Grid &grid, int person)
{
    for (int row = 0; row < FormKey::RowCount; ++row) {
        if (FormKey::exists(row, person) && !grid[std::size_t(row)][std::size_t(person)])
            return false;
    }
    return true;
}

} // namespace

QString FormsTsv::cellText(const FormCell &cell, FormTable::Show script)
{
    switch (script) {
    case FormTable::Show::Latin: return cell.latin;
    case FormTable::Show::Persian: return cell.persian.isEmpty() ? cell.latin : cell.persian;
    case FormTable::Show::Both: break;
    }
    // One form is given alone when the other is missing or the same; "a" and "b" otherwise give "a
    // / b".
    if (cell.latin.isEmpty() || cell.persian.isEmpty() || cell.latin == cell.persian)
        return cell.latin.isEmpty() ? cell.persian : cell.latin;
    return cell.latin + u" / "_s + cell.persian;
}

QString FormsTsv::selection(const FormTable &forms, Polarity polarity, FormTable::Show script,
                            const QList<FormPosition> &positions)
{
    const Grid grid = gridOf(positions);
    // The bounds start inside out, so that the first marked square sets all four. Marks at persons
    // 1 and 3 of row 2 give rows 2 to 2 and persons 1 to 3.
    int firstRow = FormKey::RowCount, lastRow = -1, firstPerson = PersonCount, lastPerson = -1;
    int count = 0;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        for (int person = 0; person < PersonCount; ++person) {
            if (!grid[std::size_t(row)][std::size_t(person)])
                continue;
            ++count;
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
            firstPerson = std::min(firstPerson, person);
            lastPerson = std::max(lastPerson, person);
        }
    }
    if (count == 0)
        return QString();
    // Returns before the tests below, which would add a caption or a header where this is the only
    // form of its row or column.
    if (count == 1)
        return cellText(forms.cell(FormKey(firstRow, firstPerson, forms.shownTable(polarity))),
                        script);

    // Rows and columns with nothing marked are not tested. With rows 1 and 3 whole and row 2
    // unmarked between them, wholeRows stays true, and row 2 is written as its caption and empty
    // fields.
    bool wholeRows = true;
    bool wholeColumns = true;
    for (int row = firstRow; row <= lastRow; ++row) {
        const bool any = std::any_of(grid[std::size_t(row)].begin(), grid[std::size_t(row)].end(),
                                     [](bool selected) { return selected; });
        if (any && !isWholeRow(grid, row))
            wholeRows = false;
    }
    for (int person = firstPerson; person <= lastPerson; ++person) {
        bool any = false;
        for (int row = 0; row < FormKey::RowCount; ++row)
            any = any || grid[std::size_t(row)][std::size_t(person)];
        if (any && !isWholeColumn(grid, person))
            wholeColumns = false;
    }
    // The box has to be widened before the header and the lines are built, as both loop over these
    // bounds. A whole row that lacks person 0 then still starts with an empty field for it, and
    // the columns line up.
    if (wholeRows) {
        firstPerson = 0;
        lastPerson = PersonCount - 1;
    }

    QStringList lines;
    if (wholeColumns) {
        QStringList header;
        // The corner is needed only when each line starts with a caption; without it the pronouns
        // would stand one column too far left.
        if (wholeRows)
            header.append(u"Tense"_s); // as the main window's Copy All heads its table
        for (int person = firstPerson; person <= lastPerson; ++person)
            header.append(PersonTables::standard().pronouns.at(std::size_t(person)));
        lines.append(header.join(u'\t'));
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        QStringList fields;
        if (wholeRows)
            fields.append(FormKey::rowCaption(row));
        for (int person = firstPerson; person <= lastPerson; ++person) {
            // An unmarked square inside the box still gives a field: persons 1 and 3 alone make
            // three fields, the middle one empty.
            const bool selected = grid[std::size_t(row)][std::size_t(person)];
            fields.append(selected ? cellText(
                              forms.cell(FormKey(row, person, forms.shownTable(polarity))), script)
                                   : QString());
        }
        lines.append(fields.join(u'\t'));
    }
    return lines.join(u'\n');
}

QString FormsTsv::row(const FormTable &forms, Polarity polarity, FormTable::Show script, int row)
{
    return selection(forms, polarity, script, rowPositions(row));
}

QString FormsTsv::column(const FormTable &forms, Polarity polarity, FormTable::Show script,
                         int person)
{
    return selection(forms, polarity, script, columnPositions(person));
}

QString FormsTsv::all(const FormTable &forms, Polarity polarity, FormTable::Show script)
{
    return selection(forms, polarity, script, allPositions());
}

QList<FormPosition> FormsTsv::rowPositions(int row)
{
    QList<FormPosition> positions;
    for (int person = 0; person < PersonCount; ++person) {
        if (FormKey::exists(row, person))
            positions.append({row, person});
    }
    return positions;
}

QList<FormPosition> FormsTsv::columnPositions(int person)
{
    QList<FormPosition> positions;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        if (FormKey::exists(row, person))
            positions.append({row, person});
    }
    return positions;
}

QList<FormPosition> FormsTsv::allPositions()
{
    QList<FormPosition> positions;
    for (int row = 0; row < FormKey::RowCount; ++row)
        positions.append(rowPositions(row));
    return positions;
}

} // namespace mrk
