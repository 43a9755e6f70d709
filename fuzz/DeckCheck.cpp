/*
 * Adds the written forms of one fixed verb to the input as a deck, and returns the first broken
 * promise as text or an empty string. A refusal ends the check early; an accepted deck is read
 * back, counted against the original and added to a second time.
 */
#include "DeckCheck.h"

#include "Conjugation.h"
#include "CsvReader.h"
#include "FormsCsv.h"
#include "FormsDeck.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString DeckCheck::failure(QByteArrayView bytes)
{
    // Built on the first call and kept, because a fuzz run calls this many times and the table
    // does not depend on the input.
    static const FormTable forms = [] {
        const VerbList list{u"kardan"_s, u"kon"_s};
        return Conjugation(u"kardan"_s, list, nullptr, nullptr, {Register::Written}).table();
    }();
    const QByteArray deck = bytes.toByteArray();
    const FormsDeck::Result added = FormsDeck::add(deck, forms);
    if (!added.added) {
        if (added.reason.isEmpty())
            return u"a deck refused without a reason"_s;
        if (!added.deck.isEmpty() || added.newRecords != 0)
            return u"a refused deck has something to write"_s;
        return QString();
    }
    if (!added.deck.startsWith(deck))
        return u"the deck's own bytes are not kept at its start"_s;
    const CsvReader::Result read = CsvReader::read(added.deck);
    if (!read.isRead())
        return u"the new deck cannot be read: line %1: %2"_s.arg(read.errorLine).arg(read.error);
    // The input is read too, since only the growth is known: 3 records with 12 added must read
    // back as 15.
    const CsvReader::Result before = CsvReader::read(deck);
    if (read.records.size() != before.records.size() + added.newRecords)
        return u"%1 records added, but the deck grew by %2"_s.arg(added.newRecords)
            .arg(read.records.size() - before.records.size());
    const FormsDeck::Result again = FormsDeck::add(added.deck, forms);
    if (!again.added)
        return u"the new deck is refused: "_s + again.reason;
    // Comparing the bytes as well catches a second add that changes the deck while reporting no
    // new record.
    if (again.newRecords != 0 || again.deck != added.deck)
        return u"the same verb added twice adds %1 records again"_s.arg(again.newRecords);
    return QString();
}

} // namespace mrk
