/*
 * Merges a verb's CSV records into a deck held in memory. The longer add() parses the deck,
 * matches its header to a known column list, gathers its records in a set, and appends those of
 * the verb's records, built in the same columns, that the set lacks. A check that fails returns
 * early with a reason and added still false. holdingNote() recognises a deck by its first line
 * alone and counts it through recordCount().
 */
#include "FormsDeck.h"

#include "CsvReader.h"
#include "FormsCsv.h"

#include <QList>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

FormsDeck::Result FormsDeck::add(const QByteArray &deck, const FormTable &forms)
{
    return add(deck, forms, FormsSelection::whole(forms));
}

FormsDeck::Result FormsDeck::add(const QByteArray &deck, const FormTable &forms,
                                 FormsSelection selection)
{
    Result result;
    const CsvReader::Result read = CsvReader::read(deck);
    // Any header Morvelka writes or wrote: the records added take the deck's columns. A
    // file that is no deck is said to be none, whether or not the rest could be read.
    QByteArrayView firstLine = QByteArrayView(deck).first(qMax(deck.indexOf('\n'), 0));
    if (firstLine.endsWith('\r'))
        firstLine.chop(1);
    QList<QByteArray> headerFields;
    for (const QStringList &columns : FormsCsv::knownColumns()) {
        QList<QByteArray> fields;
        for (const QString &column : columns)
            fields.append(column.toUtf8());
        // A failed read leaves no records, so the raw first line is compared instead; a deck with
        // a known header and a broken record then gets the reader's error and line below.
        const bool matches = read.isRead() ? !read.records.isEmpty()
                                                 && read.records.first().fields == fields
                                           : firstLine == columns.join(u',').toUtf8();
        if (matches && fields.size() > headerFields.size()) {
            headerFields = fields;
            result.columns = columns;
        }
    }
    // An empty deck ends here too: it reads without error but has no record to match.
    if (headerFields.isEmpty()) {
        result.reason =
            u"It does not start with the line \"%1\" that Morvelka's CSV starts with."_s.arg(
                FormsCsv::header().trimmed());
        return result;
    }
    if (!read.isRead()) {
        result.reason = u"Line %1 cannot be read: %2"_s.arg(read.errorLine).arg(read.error);
        return result;
    }
    // Compared by whole unquoted records, so one that differs only in its quoting counts as
    // already there.
    QSet<QList<QByteArray>> there;
    for (qsizetype i = 1; i < read.records.size(); ++i) {
        const CsvReader::Record &record = read.records.at(i);
        if (record.fields.size() != headerFields.size()) {
            result.reason = u"Line %1 has %2 fields where the header has %3."_s.arg(record.line)
                                .arg(record.fields.size())
                                .arg(headerFields.size());
            return result;
        }
        there.insert(record.fields);
    }
    // A deck without a voice column holds the active alone.
    if (!result.columns.contains(u"voice"_s))
        selection.voices[std::size_t(Voice::Passive)] = false;

    result.added = true;
    result.deck = deck;
    const QByteArray lineEnd = read.lineEnd.isEmpty() ? QByteArray("\r\n") : read.lineEnd;
    // Without this the first new record would run on from the deck's last line.
    if (!result.deck.isEmpty() && !result.deck.endsWith('\n'))
        result.deck += lineEnd;
    const QList<FormsCsv::Record> records = FormsCsv::records(forms, selection);
    const QByteArray csv = FormsCsv::recordsIn(forms, selection, result.columns);
    // Read back so that the new records compare as unquoted fields, while their byte ranges give
    // the written form, quoting included, without its line end.
    const CsvReader::Result built = CsvReader::read(csv);
    for (qsizetype i = 0; i < built.records.size(); ++i) {
        const CsvReader::Record &record = built.records.at(i);
        if (there.contains(record.fields))
            continue;
        there.insert(record.fields);
        result.deck += QByteArrayView(csv).sliced(record.begin, record.end - record.begin);
        result.deck += lineEnd;
        ++result.newRecords;
        // Pairing by index needs recordsIn() to write no header and to keep the order of
        // records().
        if (i < records.size())
            result.addedKeys.append(records.at(i).key);
    }
    return result;
}

QString FormsDeck::holdingNote(const QByteArray &deck)
{
    QByteArrayView firstLine = QByteArrayView(deck).first(qMax(deck.indexOf('\n'), 0));
    if (firstLine.endsWith('\r'))
        firstLine.chop(1);
    for (const QStringList &columns : FormsCsv::knownColumns()) {
        if (firstLine == columns.join(u',').toUtf8()) {
            const int count = recordCount(deck);
            return count == 1 ? u"It is a deck of 1 record."_s
                              : u"It is a deck of %1 records."_s.arg(count);
        }
    }
    return QString();
}

int FormsDeck::recordCount(const QByteArray &deck)
{
    // Its records as a CSV reader reads them, the header not counted; a deck that cannot
    // be read exactly counts its lines.
    const CsvReader::Result read = CsvReader::read(deck);
    const qsizetype records = read.isRead() ? read.records.size() : deck.count('\n') + 1;
    // An empty deck would otherwise count as -1.
    return std::max<int>(0, int(records) - 1);
}

} // namespace mrk
