#pragma once

#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "VerbForm.h"

#include <QString>

#include <array>

namespace mrk {

// One form in both scripts: the project's Latin transliteration and the Persian alphabet.
struct FormCell
{
    QString latin;
    QString persian;

    bool operator==(const FormCell &other) const = default;
};

// Everything Morvelka knows about one verb, as a learner's table: for each polarity a row
// for each of the fourteen tenses, in the order of the main window's caption rows, then
// the imperative; a cell for each of the six persons, except in the imperative, which has
// the 2nd persons singular and plural only. Where the verb has no present stem the cells
// hold "-" in both scripts, as the main window shows it.
class VerbForms
{
public:
    using Polarity = mrk::Polarity;
    // Which scripts a reader wants to see of each form.
    enum class Script { Latin, Persian, Both };

    static constexpr int PolarityCount = 2;
    static constexpr int RowCount = TenseCount + 1;
    static constexpr int ImperativeRow = TenseCount; // the last row
    static constexpr std::array<Polarity, PolarityCount> Polarities{Polarity::Affirmative,
                                                                    Polarity::Negative};

    // The tense a row shows (its index in the tense catalogue), or -1 for the imperative.
    static int tenseAt(int row);
    // The row's caption: the tense's caption in the main window, or "Imperative".
    static QString rowCaption(int row);
    // Whether the row has a form for the person row (0 to 5).
    static bool hasPerson(int row, int person);
    // "affirmative" or "negative", as files name the polarity.
    static QString polarityName(Polarity polarity);
    // "Affirmative" or "Negative", as captions name it.
    static QString polarityCaption(Polarity polarity);

    VerbForms() = default;
    explicit VerbForms(QString input);

    // The text the forms were made from, as it was typed.
    const QString &input() const
    {
        return m_input;
    }

    // The form of a row and person; an empty cell where the row has no such person.
    const FormCell &cell(Polarity polarity, int row, int person) const;
    void setCell(Polarity polarity, int row, int person, FormCell cell);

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

    bool operator==(const VerbForms &other) const = default;

private:
    using Row = std::array<FormCell, PersonCount>;
    using Table = std::array<Row, RowCount>;

    QString m_input;
    std::array<Table, PolarityCount> m_tables{};
    bool m_spellingGuessed = false;
    QString m_spellingNote;
};

} // namespace mrk
