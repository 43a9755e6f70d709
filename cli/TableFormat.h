#pragma once

#include "CliSettings.h"
#include "OutputFormat.h"

#include <QString>

namespace mrk {

// The readable tables: the input on a line of its own, then the four caption rows of the
// window, each a blank line, a line of tense captions and six lines, one a person, led by
// its pronoun. Columns are two spaces apart, each as wide as its widest text; no line ends
// in a space. A blank line stands between the tables of two records. With the imperative,
// a fifth group follows: a blank line, the caption "Imperative" and the lines of "to" and
// "šomâ", aligned like the others. With --ipa, each line of forms has a line under it with
// no pronoun, the pronunciation of each form in the form's column.
//
// In Persian script the forms are written in their logical order, padded after their
// text like any other, and the terminal's own bidirectional layout shows them; a column
// is as wide as its widest text in characters shown, the zero-width non-joiner and
// combining marks taking no room. A record whose spelling was guessed has the line that
// says so right after its input.
//
// Every control character of an input, a form or a note is shown escaped, as
// TerminalText writes it (\u001b for ESC), and takes the width of its escape.
class TableFormat : public OutputFormat
{
public:
    explicit TableFormat(bool withImperative = false,
                         CliSettings::Script script = CliSettings::Script::Latin);

    void append(QByteArray &out, const CliRecord &record) override;

private:
    bool m_withImperative;
    bool m_shownWidths; // widths in characters shown rather than in UTF-16 code units
    bool m_first = true;
    QString m_table; // the last record's table, its room kept for the next
};

} // namespace mrk
