#pragma once

#include "FormTable.h"

#include <QByteArray>

namespace mrk {

// A verb's forms as a CSV file for flashcard programs: UTF-8 without a byte order mark,
// RFC 4180 (a header row, CR LF after every record, fields quoted only when they hold a
// comma, a quotation mark or a line break). One record a form, the active first and in it
// the affirmative first, each polarity row by row in the learner's table order and person
// by person, then the passive (written register only) in the same order:
//     verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss
//     kardan,written,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,"to do, …"
//     neveštan,written,affirmative,passive,Simple Past,man,nevešte šodam,نوشته شدم,known,…
// "register" is the register shown (written or spoken; window for the main window's).
// "verb" is the verb as typed, so that the records of many verbs can share one file; the
// header is the same for every verb and every voice. "spelling" is "guessed" when the
// Persian spelling was guessed, else "known"; "ipa" is how the form is said, with its
// stress; "gloss" the verb's English senses from the lexicon, the card's meaning, empty
// when it has none. Forms the verb does not have ("-", where no present stem is
// known) are left out. A field that a spreadsheet would take for a formula (one that
// starts with =, +, -, @, a tab, a CR or a NUL) is written after a single quotation mark
// and quoted: "'=SUM(1)".
class FormsCsv
{
public:
    static QByteArray build(const FormTable &forms);
    // The same with a last column "sound" that names each form's sound file as flashcard
    // programs import it, "[sound:kardan-affirmative-simple-past-1sg.wav]" (a passive's with
    // "passive-" before its polarity), for a folder
    // that holds the files beside the CSV.
    static QByteArray buildWithSounds(const FormTable &forms);
    // The name of a form's sound file in such a folder.
    static QString soundFileName(const FormTable &forms, const FormKey &key);

    // The header row, with its line end.
    static QString header();

    // One field as RFC 4180 writes it, with a formula made harmless.
    static QString field(const QString &text);
};

} // namespace mrk
