#pragma once

#include "FormTable.h"
#include "FormsSelection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace mrk {

// Add to a Deck…: a verb's CSV records added to a file that Export… wrote before, so that
// many verbs make one flashcard deck. The deck must start with a header Morvelka writes
// or wrote (FormsCsv::knownColumns: Export…'s, Export with audio…'s, the first files')
// and be read exactly (CsvReader), each record with the header's fields; the records
// added take its columns. Records already in it, of this verb or any other, are not
// added again, and the deck's own bytes are kept as they are. The added records end as
// the deck's own lines do, CR LF or LF.
class FormsDeck
{
public:
    struct Result
    {
        bool added = false;       // false: the deck is not one Export… writes, and stays as it is
        QByteArray deck;          // when added: the whole new deck
        int newRecords = 0;       // the records added, none when all were there already
        QString reason;           // when not added: why, in a sentence
        QStringList columns;      // the deck's, as its header names them
        QList<FormKey> addedKeys; // the cells of the records added, for their sounds
    };

    // The largest deck read: some thousands of verbs.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    // The whole verb in the register shown, or the forms chosen.
    static Result add(const QByteArray &deck, const FormTable &forms);
    static Result add(const QByteArray &deck, const FormTable &forms, FormsSelection selection);
    // The records a CSV file holds under its header line.
    static int recordCount(const QByteArray &deck);
    // What a question before replacing the file says of it: "It is a deck of 340
    // records." for a deck Morvelka wrote, else nothing.
    static QString holdingNote(const QByteArray &deck);
};

} // namespace mrk
