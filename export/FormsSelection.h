#pragma once

#include "FormTable.h"

#include <QList>

#include <array>

namespace mrk {

// Which of a verb's forms an export or a deck takes: its rows (the tenses and the
// imperative), its polarities, its voices and its registers. The whole verb in the
// register shown unless the learner chose fewer.
struct FormsSelection
{
    std::array<bool, FormKey::RowCount> rows{};
    std::array<bool, PolarityCount> polarities{};
    std::array<bool, countOf<Voice>> voices{};
    std::array<bool, countOf<Register>> registers{};

    // Every row, both polarities and both voices, in the register the table shows.
    static FormsSelection whole(const FormTable &forms);

    bool holdsRow(int row) const
    {
        return row >= 0 && row < FormKey::RowCount && rows[std::size_t(row)];
    }
    bool holds(Polarity polarity) const
    {
        return polarities[std::size_t(polarity)];
    }
    bool holds(Voice voice) const
    {
        return voices[std::size_t(voice)];
    }
    bool holds(Register reg) const
    {
        return registers[std::size_t(reg)];
    }
    // Whether a cell is one of those chosen.
    bool holds(const FormKey &key) const
    {
        return holdsRow(key.row) && holds(key.table.polarity) && holds(key.table.voice)
               && holds(key.table.formRegister);
    }
    // The registers chosen that the table has, in the catalogue's order.
    QList<Register> registersOf(const FormTable &forms) const;
    // Whether anything at all is chosen: a row, a polarity, a voice and a register.
    bool isEmpty() const;

    bool operator==(const FormsSelection &other) const = default;
};

} // namespace mrk
