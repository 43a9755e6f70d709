#pragma once

#include "FormTable.h"

#include <QByteArray>
#include <QString>

namespace mrk {

// Add to a Deck…: a verb's CSV records added to a file that Export… wrote before, so that
// many verbs make one flashcard deck. The deck must start with the header Export… writes;
// records already in it, of this verb or any other, are not added again, and the deck's
// own records are kept as they are, in their order.
class FormsDeck
{
public:
    struct Result
    {
        bool added = false; // false: the deck is not one Export… writes, and stays as it is
        QByteArray deck;    // when added: the whole new deck
        int newRecords = 0; // the records added, none when all were there already
        QString reason;     // when not added: why, in a sentence
    };

    static Result add(const QByteArray &deck, const FormTable &forms);
};

} // namespace mrk
