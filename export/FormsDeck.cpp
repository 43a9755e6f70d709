#include "FormsDeck.h"

#include "CsvReader.h"
#include "FormsCsv.h"

#include <QList>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

FormsDeck::Result FormsDeck::add(const QByteArray &deck, const FormTable &forms)
{
    Result result;
    const QByteArray csv = FormsCsv::build(forms);
    const CsvReader::Result built = CsvReader::read(csv);
    const QList<QByteArray> &headerFields = built.records.first().fields;
    const CsvReader::Result read = CsvReader::read(deck);
    // A file that is no deck is said to be none, whether or not the rest could be read.
    QByteArrayView firstLine = QByteArrayView(deck).first(qMax(deck.indexOf('\n'), 0));
    if (firstLine.endsWith('\r'))
        firstLine.chop(1);
    const bool startsWithHeader = read.isRead()
                                      ? !read.records.isEmpty()
                                            && read.records.first().fields == headerFields
                                      : firstLine == FormsCsv::header().trimmed().toUtf8();
    if (!startsWithHeader) {
        result.reason =
            u"It does not start with the line \"%1\" that Morvelka's CSV starts with."_s.arg(
                FormsCsv::header().trimmed());
        return result;
    }
    if (!read.isRead()) {
        result.reason = u"Line %1 cannot be read: %2"_s.arg(read.errorLine).arg(read.error);
        return result;
    }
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

    result.added = true;
    result.deck = deck;
    const QByteArray lineEnd = read.lineEnd.isEmpty() ? QByteArray("\r\n") : read.lineEnd;
    if (!result.deck.endsWith('\n'))
        result.deck += lineEnd;
    for (qsizetype i = 1; i < built.records.size(); ++i) {
        const CsvReader::Record &record = built.records.at(i);
        if (there.contains(record.fields))
            continue;
        there.insert(record.fields);
        result.deck += QByteArrayView(csv).sliced(record.begin, record.end - record.begin);
        result.deck += lineEnd;
        ++result.newRecords;
    }
    return result;
}

} // namespace mrk
