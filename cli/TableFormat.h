#pragma once

#include "OutputFormat.h"

namespace mrk {

// The readable tables: the input on a line of its own, then the four caption rows of the
// window, each a blank line, a line of tense captions and six lines, one a person, led by
// its pronoun. Columns are two spaces apart, each as wide as its widest text; no line ends
// in a space. A blank line stands between the tables of two records. With the imperative,
// a fifth group follows: a blank line, the caption "Imperative" and the lines of "to" and
// "šomâ", aligned like the others.
class TableFormat : public OutputFormat
{
public:
    explicit TableFormat(bool withImperative = false);

    void append(QByteArray &out, const CliRecord &record) override;

private:
    bool m_withImperative;
    bool m_first = true;
};

} // namespace mrk
