#pragma once

#include "FormTable.h"

#include <QList>
#include <QString>

namespace mrk {

// Where a form stands in the learner's table.
struct FormPosition
{
    int row;
    int person;

    bool operator==(const FormPosition &other) const = default;
};

// The learner's table, or part of it, as text for the clipboard: fields separated by tabs,
// a line a table row, lines separated by LF, so that a spreadsheet pastes it as the same
// table. A form reads in the script(s) shown: the Latin form, the Persian form, or both in
// one field as "latin / persian"; the Latin form stands in for a Persian one not known, and
// a form the same in both scripts ("-") is given once. Copies hold the forms alone, without the mark of a
// guessed spelling. The forms are those of the polarity and voice given.
class FormsTsv
{
public:
    static QString cellText(const FormCell &cell, FormTable::Show script);

    // The forms at the positions given, as a block: the rows and persons they span, with
    // empty fields where a position is not given or the row has no such person. A single
    // position gives its form alone. Where the positions make up whole rows, each line
    // starts with the row's caption and spans all six persons; where they make up whole
    // columns, a first line names the persons. Everything gives both, under a "Tense"
    // corner as the main window's Copy All.
    static QString selection(const FormTable &forms, Polarity polarity, FormTable::Show script,
                             const QList<FormPosition> &positions, Voice voice = Voice::Active);

    // A row: its caption, then its form for each person.
    static QString row(const FormTable &forms, Polarity polarity, FormTable::Show script, int row,
                       Voice voice = Voice::Active);
    // A column: the person's pronoun, then its form in each row, one a line.
    static QString column(const FormTable &forms, Polarity polarity, FormTable::Show script,
                          int person, Voice voice = Voice::Active);
    // The whole table: "Tense" and the pronouns, then each row with its caption.
    static QString all(const FormTable &forms, Polarity polarity, FormTable::Show script,
                       Voice voice = Voice::Active);

    // Every position of a row, of a column, of the table that holds a form.
    static QList<FormPosition> rowPositions(int row);
    static QList<FormPosition> columnPositions(int person);
    static QList<FormPosition> allPositions();
};

} // namespace mrk
