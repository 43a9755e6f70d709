/*
 * Keeps texts in columns that are separate string lists, so append() can leave them at different
 * lengths, while setRowCount() evens them out.
 */
#include "ConjugationGrid.h"

namespace mrk {

void ConjugationGrid::clear()
{
    for (QStringList &column : m_columns)
        column.clear();
}

void ConjugationGrid::setRowCount(int rows)
{
    // A grid filled again has its rows already: resizing costs even when it changes nothing.
    for (QStringList &column : m_columns) {
        // Growing adds empty texts at the end and shrinking drops the last ones; kept rows still
        // hold their old text.
        if (column.size() != rows)
            column.resize(rows);
    }
}

void ConjugationGrid::append(int column, const QString &text)
{
    m_columns.at(static_cast<std::size_t>(column)).append(text);
}

const QString &ConjugationGrid::text(int column, int row) const
{
    return m_columns.at(static_cast<std::size_t>(column)).at(row);
}

int ConjugationGrid::rowCount(int column) const
{
    return static_cast<int>(m_columns.at(static_cast<std::size_t>(column)).size());
}

const QStringList &ConjugationGrid::column(int column) const
{
    return m_columns.at(static_cast<std::size_t>(column));
}

// Counts rows, not their content: after setRowCount(6) the grid is not empty, though its new texts
// are.
bool ConjugationGrid::isEmpty() const
{
    for (const QStringList &column : m_columns) {
        if (!column.isEmpty())
            return false;
    }
    return true;
}

} // namespace mrk
