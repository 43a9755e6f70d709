#include "FormTable.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FormKey::rowCaption(int row)
{
    if (row == ImperativeRow)
        return u"Imperative"_s;
    return TenseCatalogue::tense(row).caption;
}

FormTable::FormTable()
{
    // A table that a reader never set is one with no form: a register or voice that was
    // not worked out is not taken for empty forms.
    for (Table &table : m_tables) {
        for (Row &row : table) {
            for (FormCell &cell : row)
                cell.status = FormStatus::NoSuchForm;
        }
    }
}

FormTable::FormTable(QString input)
    : FormTable()
{
    m_input = std::move(input);
}

std::size_t FormTable::indexOf(const TableKey &table)
{
    return (std::size_t(table.polarity) * countOf<Voice> + std::size_t(table.voice))
               * countOf<Register> + std::size_t(table.formRegister);
}

const FormCell &FormTable::cell(const FormKey &key) const
{
    static const FormCell none{QString(), QString(), FormStatus::NoSuchForm};
    if (!key.exists())
        return none;
    return m_tables[indexOf(key.table)][std::size_t(key.row)][std::size_t(key.person)];
}

void FormTable::setCell(const FormKey &key, FormCell cell)
{
    Q_ASSERT(key.exists());
    if (!key.exists())
        return;
    m_tables[indexOf(key.table)][std::size_t(key.row)][std::size_t(key.person)] = std::move(cell);
    m_registers |= 1u << int(key.table.formRegister);
}

void FormTable::setSpellingGuessed(QString note)
{
    m_spellingGuessed = true;
    m_spellingNote = std::move(note);
}

} // namespace mrk
