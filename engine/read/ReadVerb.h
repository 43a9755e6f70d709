#pragma once

#include "ReadAnalysis.h"

#include <QList>
#include <QString>

namespace mrk {

// A whole verb form found in a line of text: its words (the non-verbal word of a compound,
// the auxiliaries, the participle and the verb), where it stands, and its readings, the
// best first.
struct ReadVerb
{
    qsizetype start = 0; // in UTF-16 units into the line
    qsizetype end = 0;   // exclusive
    qsizetype codePointStart = 0;
    qsizetype codePointEnd = 0;
    QString text; // the line's text from start to end
    // The words of the form, as the line's word numbers (TextTokenizer::words), and which
    // of them is the verb that carries the meaning (the participle of a passive, the main
    // verb after an auxiliary). The span holds the words that stand between the progressive's
    // داشتن and its verb (دارم نامه را می‌نویسم), which are not the form's.
    QList<qsizetype> words;
    qsizetype lexicalWord = -1;
    QList<ReadAnalysis> analyses;
};

} // namespace mrk
