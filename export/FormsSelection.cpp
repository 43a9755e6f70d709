/*
 * Makes the choice that stands for a verb's whole table in the register shown, and tells which
 * registers a choice yields and whether it is empty.
 */
#include "FormsSelection.h"

#include <algorithm>

namespace mrk {

FormsSelection FormsSelection::whole(const FormTable &forms)
{
    FormsSelection selection;
    selection.rows.fill(true);
    selection.polarities.fill(true);
    selection.voices.fill(true);
    selection.registers[std::size_t(forms.shownRegister())] = true;
    return selection;
}

QList<Register> FormsSelection::registersOf(const FormTable &forms) const
{
    QList<Register> chosen;
    for (const Register reg : Registers) {
        // A chosen register the table lacks drops out, so this list can be empty while isEmpty()
        // is false.
        if (holds(reg) && forms.hasRegister(reg))
            chosen.append(reg);
    }
    return chosen;
}

bool FormsSelection::isEmpty() const
{
    const auto none = [](const auto &values) {
        return std::none_of(values.cbegin(), values.cend(), [](bool on) { return on; });
    };
    // One group without a choice is enough, as a cell needs all four to be held.
    return none(rows) || none(polarities) || none(voices) || none(registers);
}

} // namespace mrk
