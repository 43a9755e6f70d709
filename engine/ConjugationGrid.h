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
    // Room for this many rows in every column, so that filling a grid allocates once.
    void reserveRows(int rows);
    void append(int column, const QString &text);
    void replace(int column, int row, const QString &text);
    const QString &text(int column, int row) const;
    int rowCount(int column) const;
    const QStringList &column(int column) const;
    bool isEmpty() const;

    void append(TenseId tense, const QString &text) { append(columnOf(tense), text); }
    void replace(TenseId tense, int row, const QString &text)
    {
        replace(columnOf(tense), row, text);
    }
    const QString &text(TenseId tense, int row) const { return text(columnOf(tense), row); }
    const QStringList &column(TenseId tense) const { return column(columnOf(tense)); }

    bool operator==(const ConjugationGrid &other) const = default;

private:
    std::array<QStringList, TenseCount> m_columns;
};

} // namespace mrk
