#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// The Persian script of a user's work on arbitrary data: a spelling file, a verb list and
// a text in the input box. Whenever the input check accepts the text, the Persian grid of
// each polarity has fourteen columns of six rows and the two imperatives, "-" exactly
// where the Latin has it for a tense the verb cannot form, and every other cell holding
// text (see formFailure for the two ways a form can have no letters), in NFC with no
// Arabic ي ى ك and no presentation forms; and the paradigm says it was guessed, with a
// note, exactly when a spelling was, which it always is when the spelling file has no
// entry at all.
class PersianScriptCheck
{
public:
    // The fuzz input: the spelling file's bytes up to the first 0x00, then a verb list and
    // the text as for fuzz_conjugate_page (ConjugatePageCheck::split). Without a 0x00 the
    // whole input is that rest, and the spelling file is empty.
    struct Input
    {
        QByteArrayView spelling;
        QByteArrayView rest;
    };

    static Input split(QByteArrayView bytes);

    // What went wrong for these bytes; empty when every promise held.
    static QString failure(QByteArrayView bytes);
};

} // namespace mrk
