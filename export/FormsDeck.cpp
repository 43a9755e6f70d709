#include "FormsDeck.h"

#include "FormsCsv.h"

#include <QList>
#include <QSet>

#include <algorithm>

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
    return add(deck, forms, FormsSelection::whole(forms));
}

FormsDeck::Result FormsDeck::add(const QByteArray &deck, const FormTable &forms,
                                 FormsSelection selection)
{
    Result result;
    // Any header Morvelka writes or wrote: the records added take the deck's columns.
    QByteArray header;
    for (const QStringList &columns : FormsCsv::knownColumns()) {
        const QByteArray line = (columns.join(u',') + u"\r\n"_s).toUtf8();
        if (deck.startsWith(line) && line.size() > header.size()) {
            header = line;
            result.columns = columns;
        }
    }
    if (header.isEmpty()) {
        result.reason =
            u"It does not start with the line \"%1\" that Morvelka's CSV starts with."_s.arg(
                FormsCsv::header().trimmed());
        return result;
    }
    // A deck without a voice column holds the active alone.
    if (!result.columns.contains(u"voice"_s))
        selection.voices[std::size_t(Voice::Passive)] = false;
    const QList<QByteArray> kept = recordsOf(deck.mid(header.size()));
    const QSet<QByteArray> there(kept.cbegin(), kept.cend());

    result.added = true;
    result.deck = deck;
    if (!result.deck.endsWith("\r\n"))
        result.deck += "\r\n";
    const QList<FormsCsv::Record> records = FormsCsv::records(forms, selection);
    const QList<QByteArray> lines = recordsOf(
        FormsCsv::recordsIn(forms, selection, result.columns));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (there.contains(lines.at(i)))
            continue;
        result.deck += lines.at(i) + "\r\n";
        ++result.newRecords;
        if (i < records.size())
            result.addedKeys.append(records.at(i).key);
    }
    return result;
}

QString FormsDeck::holdingNote(const QByteArray &deck)
{
    for (const QStringList &columns : FormsCsv::knownColumns()) {
        if (deck.startsWith((columns.join(u',') + u"\r\n"_s).toUtf8())) {
            const int count = recordCount(deck);
            return count == 1 ? u"It is a deck of 1 record."_s
                              : u"It is a deck of %1 records."_s.arg(count);
        }
    }
    return QString();
}

int FormsDeck::recordCount(const QByteArray &deck)
{
    const QList<QByteArray> records = recordsOf(deck);
    return std::max<int>(0, int(records.size()) - 1);
}

} // namespace mrk
