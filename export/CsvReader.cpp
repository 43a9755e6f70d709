/*
 * Parses CSV bytes in one forward pass over a single index: the outer loop starts a record, the
 * inner one reads a field and then the comma, line end or end of input after it. An error returns
 * a fresh result from failure(), so the records read up to then are dropped. Fields stay undecoded
 * bytes.
 */
#include "CsvReader.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

CsvReader::Result failure(qsizetype line, const QString &error)
{
    CsvReader::Result result;
    result.error = error;
    result.errorLine = line;
    return result;
}

} // namespace

CsvReader::Result CsvReader::read(QByteArrayView csv)
{
    Result result;
    const qsizetype size = csv.size();
    qsizetype i = 0;
    qsizetype line = 1;
    while (i < size) {
        Record record;
        record.line = line;
        record.begin = i;
        bool recordEnded = false;
        while (!recordEnded) {
            QByteArray field;
            if (i < size && csv[i] == '"') {
                // Kept because line moves on with each line feed inside the field, while an
                // unclosed field is reported where it opened.
                const qsizetype opened = line;
                ++i;
                for (;;) {
                    if (i >= size)
                        return failure(opened, u"A quoted field is never closed."_s);
                    const char c = csv[i];
                    if (c == '"') {
                        // A doubled mark stands for one and does not close the field: "a""b" gives
                        // a"b.
                        if (i + 1 < size && csv[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field += c;
                    ++i;
                }
                if (i < size && csv[i] != ',' && csv[i] != '\r' && csv[i] != '\n')
                    return failure(line, u"Text follows a closing quotation mark."_s);
            } else {
                const qsizetype start = i;
                while (i < size && csv[i] != ',' && csv[i] != '\r' && csv[i] != '\n') {
                    if (csv[i] == '"')
                        return failure(line,
                                       u"A quotation mark stands inside an unquoted field."_s);
                    ++i;
                }
                field = csv.sliced(start, i - start).toByteArray();
            }
            record.fields.append(field);
            // A comma as the last byte still leads here, after one more empty field: "a," gives
            // two fields. Input that ends in a line end gives no extra record, since the outer
            // loop stops first.
            if (i >= size) {
                record.end = i;
                recordEnded = true;
            } else if (csv[i] == ',') {
                ++i;
            } else {
                // Set before the line end is passed: for "a,b\r\n" the record runs from 0 to 3 and
                // the next begins at 5.
                record.end = i;
                QByteArrayView end;
                if (csv[i] == '\r') {
                    if (i + 1 >= size || csv[i + 1] != '\n')
                        return failure(line, u"A carriage return stands without its line feed."_s);
                    end = "\r\n";
                } else {
                    end = "\n";
                }
                if (result.lineEnd.isEmpty())
                    result.lineEnd = end.toByteArray();
                i += end.size();
                ++line;
                recordEnded = true;
            }
        }
        result.records.append(std::move(record));
    }
    return result;
}

} // namespace mrk
