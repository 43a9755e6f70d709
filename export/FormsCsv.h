#pragma once

#include "FormTable.h"
#include "FormsSelection.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace mrk {

// A verb's forms as a CSV file for flashcard programs: UTF-8 without a byte order mark,
// RFC 4180 (a header row, CR LF after every record, fields quoted only when they hold a
// comma, a quotation mark or a line break). One record a form, register by register, in
// each the active first and in it the affirmative first, each polarity row by row in the
// learner's table order and person by person, then the passive in the same order:
//     verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss
//     kardan,written,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,"to do, …"
//     neveštan,written,affirmative,passive,Simple Past,man,nevešte šodam,نوشته شدم,known,…
// "register" is the form's register (written or spoken; window for the main window's).
// "verb" is the verb as typed, so that the records of many verbs can share one file; the
// header is the same for every verb and every voice. "spelling" is "guessed" when the
// Persian spelling was guessed, else "known"; "ipa" is how the form is said, with its
// stress; "gloss" the verb's English senses from the lexicon, the card's meaning, empty
// when it has none. A form two tenses of one table share (the negative Past Imperfect
// and Past Progressive, nemiraftam) is one record that names both: "Past Imperfect /
// Past Progressive"; the imperative is a record of its own. Forms the verb does not have
// ("-", where no present stem is known) are left out. A field that a spreadsheet would
// take for a formula (one that starts with =, +, -, @, a tab, a CR or a NUL) is written
// after a single quotation mark and quoted: "'=SUM(1)".
class FormsCsv
{
public:
    // One record: the cell it is made of, and its tense's name, or the names of the tenses
    // that share its form.
    struct Record
    {
        FormKey key;
        QString tense;
    };

    // The whole verb in the register shown (FormsSelection::whole), or what was chosen.
    static QByteArray build(const FormTable &forms);
    static QByteArray build(const FormTable &forms, const FormsSelection &selection);
    // The same with a last column "sound" that names each form's sound file as flashcard
    // programs import it, "[sound:kardan-affirmative-simple-past-1sg.wav]" (a passive's with
    // "passive-" before its polarity, a register other than the one shown with its name
    // first), for a folder that holds the files beside the CSV.
    static QByteArray buildWithSounds(const FormTable &forms);
    static QByteArray buildWithSounds(const FormTable &forms, const FormsSelection &selection);
    // The records of a selection, in the file's order: what a file holds, and what sounds
    // a folder of flashcards needs.
    static QList<Record> records(const FormTable &forms, const FormsSelection &selection);
    // The name of a form's sound file in such a folder.
    static QString soundFileName(const FormTable &forms, const FormKey &key);

    // The header row, with its line end.
    static QString header();
    // The columns of the files Morvelka writes and has written: today's, today's with the
    // sound last, and the first files' (verb,register,polarity,tense,person,latin,persian,
    // spelling), each a header a deck may start with.
    static QList<QStringList> knownColumns();
    // The records of a selection in the columns given, each with its CR LF, no header.
    static QByteArray recordsIn(const FormTable &forms, const FormsSelection &selection,
                                const QStringList &columns);

    // One field as RFC 4180 writes it, with a formula made harmless.
    static QString field(const QString &text);
};

} // namespace mrk
