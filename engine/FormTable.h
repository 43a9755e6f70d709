#pragma once

#include "FormKey.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <QString>

#include <array>
#include <utility>

namespace mrk {

// One cell's form in both scripts, the project's Latin transliteration and the Persian
// alphabet, and whether the verb has it. A cell without a form holds its writers' text
// for the reason ("-" where no present stem is known, as the main window shows it).
struct FormCell
{
    QString latin;
    QString persian;
    FormStatus status = FormStatus::Formed;
    // Why the form differs from the main window's ("The main window shows dust midâram, the
    // older written pattern."), or why the cell holds no form; empty for nothing to say.
    QString note{};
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

    // Every cell holds no form until it is set.
    FormTable();
    explicit FormTable(QString input);

    // The verb as conjugated.
    const QString &input() const
    {
        return m_input;
    }

    // The form of a cell; an empty cell with no such form where the table has no such cell.
    const FormCell &cell(const FormKey &key) const;
    void setCell(const FormKey &key, FormCell cell);

    // Whether any cell of the register was set.
    bool hasRegister(Register reg) const
    {
        return (m_registers >> int(reg)) & 1u;
    }
    // The register a reader shows: the one chosen where the table has it (the Forms
    // window's switch, which its copies and exports follow), else the written one where
    // the table has it, else the main window's.
    Register shownRegister() const
    {
        if (m_chosenRegister >= 0 && hasRegister(Register(m_chosenRegister)))
            return Register(m_chosenRegister);
        return hasRegister(Register::Written) ? Register::Written : Register::Window;
    }
    void setShownRegister(Register reg)
    {
        m_chosenRegister = int(reg);
    }
    // The table key of a polarity in the register shown.
    TableKey shownTable(Polarity polarity, Voice voice = Voice::Active) const
    {
        return {polarity, voice, shownRegister()};
    }

    // Whether the verb has a passive (in the register shown) and whether it is a guess,
    // and the one line that says why it has none or that it is a guess; empty for a
    // passive from the data. Set by Conjugation::table().
    bool hasPassive() const
    {
        return m_passiveNote.isEmpty() || m_passiveGuessed;
    }
    bool passiveGuessed() const
    {
        return m_passiveGuessed;
    }
    const QString &passiveNote() const
    {
        return m_passiveNote;
    }
    void setPassiveNote(QString note, bool guessed)
    {
        m_passiveNote = std::move(note);
        m_passiveGuessed = guessed;
    }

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
    // Whether the present stem itself was guessed (a regular -idan verb the list lacks), so
    // that the note concerns the Latin forms too.
    bool stemGuessed() const
    {
        return m_stemGuessed;
    }
    void setStemGuessed(bool guessed)
    {
        m_stemGuessed = guessed;
    }

    // The verb's English senses from the lexicon ("to go"); empty when it has none.
    const QString &gloss() const
    {
        return m_gloss;
    }
    void setGloss(QString gloss)
    {
        m_gloss = std::move(gloss);
    }

    bool operator==(const FormTable &other) const = default;

private:
    static constexpr int TableCount = PolarityCount * countOf<Voice> * countOf<Register>;
    static std::size_t indexOf(const TableKey &table);

    using Row = std::array<FormCell, PersonCount>;
    using Table = std::array<Row, FormKey::RowCount>;

    QString m_input;
    std::array<Table, TableCount> m_tables{};
    std::uint32_t m_registers = 0; // one bit each by Register
    int m_chosenRegister = -1;     // none chosen
    bool m_spellingGuessed = false;
    bool m_stemGuessed = false;
    QString m_spellingNote;
    QString m_gloss;
    QString m_passiveNote;
    bool m_passiveGuessed = false;
};

} // namespace mrk
