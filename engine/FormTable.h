#pragma once

#include "FormKey.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <QString>

#include <array>

namespace mrk {

// One cell's form in both scripts, the project's Latin transliteration and the Persian
// alphabet, and whether the verb has it. A cell without a form holds its writers' text
// for the reason ("-" where no present stem is known, as the main window shows it).
struct FormCell
{
    QString latin;
    QString persian;
    FormStatus status = FormStatus::Formed;
    QString ipa{}; // how the form is said, in IPA with its stress (Pronunciation)

    bool isFormed() const
    {
        return status == FormStatus::Formed;
    }
    bool operator==(const FormCell &other) const = default;
};

// Every form Morvelka knows of one verb, finished, as a learner's table: the tables of
// every polarity, voice and register (TableKey), each a row for each of the fourteen
// tenses in the order of the main window's caption rows, then the imperative (see
// FormKey). Made by Conjugation::table(), or cell by cell.
class FormTable
{
public:
    // Which scripts a reader wants to see of each form.
    enum class Show { Latin, Persian, Both };

    FormTable() = default;
    explicit FormTable(QString input);

    // The verb as conjugated.
    const QString &input() const
    {
        return m_input;
    }

    // The form of a cell; an empty cell with no such form where the table has no such cell.
    const FormCell &cell(const FormKey &key) const;
    void setCell(const FormKey &key, FormCell cell);

    // Whether any Persian spelling (a stem or the non-verbal part) had to be guessed from
    // the transliteration, and a one-line explanation for the reader when it was.
    bool spellingGuessed() const
    {
        return m_spellingGuessed;
    }
    const QString &spellingNote() const
    {
        return m_spellingNote;
    }
    void setSpellingGuessed(QString note);

    bool operator==(const FormTable &other) const = default;

private:
    static constexpr int TableCount = PolarityCount * countOf<Voice> * countOf<Register>;
    static std::size_t indexOf(const TableKey &table);

    using Row = std::array<FormCell, PersonCount>;
    using Table = std::array<Row, FormKey::RowCount>;

    QString m_input;
    std::array<Table, TableCount> m_tables{};
    bool m_spellingGuessed = false;
    QString m_spellingNote;
};

} // namespace mrk
