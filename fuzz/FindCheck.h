#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// Find and the reader on arbitrary data: a verb list and a text a learner pasted. The search ends, and
// every analysis it gives is true: the form it names is the one the engine writes in that
// cell of that verb, and it compares as the text does. Suggestions come only when there
// is no analysis, at most FormIndex::MaxSuggestions of them; a text that is not valid
// UTF-8 or holds a direction control finds nothing at all.
class FormIndex;

class FindCheck
{
public:
    // The fuzz input: the verb list's bytes up to the first 0x00, then the text in UTF-8;
    // after a second 0x00 the grammar file's bytes, after a third the spelling file's.
    // Without a 0x00 the whole input is the text, searched in a list of a few verbs with
    // no grammar or spelling file.
    static QString failure(QByteArrayView bytes);
    // The reader on each line of the same text: its verbs stand in order and apart inside
    // the line, their texts are the line's between their offsets in UTF-16 units and in
    // code points, and each has a reading with its verb and infinitive.
    static QString readFailure(FormIndex &index, const QString &text);
};

} // namespace mrk
