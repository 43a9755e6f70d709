#pragma once

#include "FormTable.h"

#include <QByteArray>
#include <QString>

namespace mrk {

// Add to a Deck…: a verb's CSV records added to a file that Export… wrote before, so that
// many verbs make one flashcard deck. The deck must start with the header Export… writes
// and be read exactly (CsvReader), each record with the header's fields; records already
// in it, of this verb or any other, are not added again, and the deck's own bytes are kept
// as they are. The added records end as the deck's own lines do, CR LF or LF.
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

    // The largest deck read: some thousands of verbs.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    static Result add(const QByteArray &deck, const FormTable &forms);
};

} // namespace mrk
