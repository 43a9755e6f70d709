#pragma once

#include "FormTable.h"

#include <QByteArray>

namespace mrk {

// A verb's forms as a CSV file for flashcard programs: UTF-8 without a byte order mark,
// RFC 4180 (a header row, CR LF after every record, fields quoted only when they hold a
// comma, a quotation mark or a line break). One record a form, the affirmative first, each
// polarity row by row in the learner's table order and person by person:
//     polarity,tense,person,latin,persian,spelling
//     affirmative,Simple Past,man,kardam,کردم,known
// "spelling" is "guessed" when the Persian spelling was guessed, else "known". Forms the
// verb does not have ("-", where no present stem is known) are left out.
class FormsCsv
{
public:
    static QByteArray build(const FormTable &forms);

    // One field as RFC 4180 writes it.
    static QString field(const QString &text);
};

} // namespace mrk
