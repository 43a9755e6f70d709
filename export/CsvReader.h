#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace mrk {

// A CSV file read exactly as RFC 4180 has it: fields separated by commas, records by CR LF
// (or a bare LF, as an editor may save the file), a field in double quotes holding commas,
// line breaks and doubled quotation marks. What the rules do not allow (a quotation mark
// inside an unquoted field, text after a closing quotation mark, a quoted field that is
// never closed, a bare CR) is an error named by its line, and nothing is read.
class CsvReader
{
public:
    struct Record
    {
        QList<QByteArray> fields; // unquoted
        qsizetype line = 0;       // the line it starts on, from 1
        qsizetype begin = 0;      // its bytes in the file, without the line end
        qsizetype end = 0;
    };

    struct Result
    {
        QList<Record> records;
        QByteArray lineEnd; // the first record's, "\r\n" or "\n"; empty when none ends
        QString error;      // empty when read
        qsizetype errorLine = 0;

        bool isRead() const
        {
            return error.isEmpty();
        }
    };

    static Result read(QByteArrayView csv);
};

} // namespace mrk
