#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// Add to a Deck on arbitrary data: a file the user picked as a deck, and a verb's forms
// added to it. A deck the CSV reader reads is added to, the file's own bytes kept at its
// start, and what comes out is a deck read again exactly, to which the same verb adds
// nothing; any other file is refused with a reason and nothing to write.
class DeckCheck
{
public:
    // The fuzz input: the deck's bytes.
    static QString failure(QByteArrayView bytes);
};

} // namespace mrk
