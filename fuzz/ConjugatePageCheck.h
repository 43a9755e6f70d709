#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// One pass of a user's work on arbitrary data: a verb list, a text in the input box, the
// input check, Conjugate and the saved page. Checks what a user relies on: fourteen
// columns of six rows whenever the check accepts, "-" in the present tenses exactly when
// no present stem is known, the negative and the imperative formed (no empty form, "-"
// exactly where the affirmative has it), and a page of 37 CR LF lines of Windows-1252 whose
// fixed lines never change and whose title and cells show the text and the forms with no
// markup of their own.
class ConjugatePageCheck
{
public:
    // The fuzz input: the verb list's bytes up to the first 0x00 byte, the input text after
    // it as UTF-8; a second 0x00 right after the first makes the rest UTF-16 (little
    // endian), which can hold any code unit, lone surrogates included. Without a 0x00 the
    // whole input is the text and the list is empty.
    struct Input
    {
        QByteArrayView verbList;
        QString text;
    };

    static Input split(QByteArrayView bytes);

    // What went wrong for these bytes; empty when every promise held.
    static QString failure(QByteArrayView bytes);
};

} // namespace mrk
