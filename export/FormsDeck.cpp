#include "FormsDeck.h"

#include "FormsCsv.h"

#include <QList>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The records of a CSV file, each without its CR LF: a CR LF inside a quoted field belongs
// to its record, as RFC 4180 has it. A last record without its CR LF is a record too.
QList<QByteArray> recordsOf(const QByteArray &csv)
{
    QList<QByteArray> records;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const char c = csv.at(i);
        if (c == '"')
            quoted = !quoted; // a doubled quotation mark toggles twice
        else if (!quoted && c == '\r' && i + 1 < csv.size() && csv.at(i + 1) == '\n') {
            records.append(csv.mid(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    if (start < csv.size())
        records.append(csv.mid(start));
    return records;
}

} // namespace

FormsDeck::Result FormsDeck::add(const QByteArray &deck, const FormTable &forms)
{
    Result result;
    const QByteArray header = FormsCsv::header().toUtf8();
    if (!deck.startsWith(header)) {
        result.reason =
            u"It does not start with the line \"%1\" that Morvelka's CSV starts with."_s.arg(
                FormsCsv::header().trimmed());
        return result;
    }
    const QList<QByteArray> kept = recordsOf(deck.mid(header.size()));
    const QSet<QByteArray> there(kept.cbegin(), kept.cend());

    result.added = true;
    result.deck = deck;
    if (!result.deck.endsWith("\r\n"))
        result.deck += "\r\n";
    for (const QByteArray &record : recordsOf(FormsCsv::build(forms).mid(header.size()))) {
        if (there.contains(record))
            continue;
        result.deck += record + "\r\n";
        ++result.newRecords;
    }
    return result;
}

} // namespace mrk
