#pragma once

#include "FormTable.h"

#include <QByteArray>

namespace mrk {

// A verb's forms as a CSV file for flashcard programs: UTF-8 without a byte order mark,
// RFC 4180 (a header row, CR LF after every record, fields quoted only when they hold a
// comma, a quotation mark or a line break). One record a form, the affirmative first, each
// polarity row by row in the learner's table order and person by person:
//     verb,register,polarity,tense,person,latin,persian,spelling
//     kardan,affirmative,Simple Past,man,kardam,کردم,known
// "verb" is the verb as typed, so that the records of many verbs can share one file; the
// header is the same for every verb. "spelling" is "guessed" when the Persian spelling was
// guessed, else "known". Forms the verb does not have ("-", where no present stem is
// known) are left out. A field that a spreadsheet would take for a formula (one that
// starts with =, +, -, @, a tab, a CR or a NUL) is written after a single quotation mark
// and quoted: "'=SUM(1)".
class FormsCsv
{
public:
    static QByteArray build(const FormTable &forms);

    // The header row, with its line end.
    static QString header();

    // One field as RFC 4180 writes it, with a formula made harmless.
    static QString field(const QString &text);
};

} // namespace mrk
