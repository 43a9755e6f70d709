#pragma once

#include "TenseCatalogue.h"

#include <QStringList>

#include <array>

namespace mrk {

// One complete conjugation: fourteen columns by tense index, each a list of texts by
// person row. A complete grid has six rows in every column; an empty one has none.
class ConjugationGrid
{
public:
    void clear();
    // Exactly this many rows in every column: rows beyond it go, missing rows come as empty
    // texts, and the texts kept can be written over in place (their room is reused).
    void setRowCount(int rows);
    QString &cell(int column, int row)
    {
        return m_columns[std::size_t(column)][row];
    }
    void append(int column, const QString &text);
    const QString &text(int column, int row) const;
    int rowCount(int column) const;
    const QStringList &column(int column) const;
    bool isEmpty() const;

    const QString &text(TenseId tense, int row) const
    {
        return text(columnOf(tense), row);
    }
    const QStringList &column(TenseId tense) const
    {
        return column(columnOf(tense));
    }

    bool operator==(const ConjugationGrid &other) const = default;

private:
    std::array<QStringList, TenseCount> m_columns;
};

} // namespace mrk
