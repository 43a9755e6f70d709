#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <QStringView>
#include <QVarLengthArray>

#include <utility>

namespace mrk {

// What the readers of the tab-separated data files (the spellings, the grammar of the word)
// share about a line and its fields.
class DataLine
{
public:
    // The most fields a line of the data files has (reader.txt's modal lines).
    static constexpr qsizetype MaxFields = 6;

    // Only spaces and tabs: a comment, like a line that starts with "#".
    static bool isBlank(QByteArrayView line);

    // Calls entry(lineNumber, line) for each line of a data file's bytes that is not a
    // comment, numbered from 1: a byte order mark at the start is dropped, lines end in LF
    // or CR LF, and blank lines and lines that start with "#" are left out.
    template <typename Entry>
    static void forEachEntry(QByteArrayView bytes, Entry entry)
    {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        qsizetype lineNumber = 0;
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            QByteArrayView line = bytes.sliced(start, end - start);
            start = end + 1;
            ++lineNumber;
            if (line.endsWith('\r'))
                line.chop(1);
            if (!isBlank(line) && !line.startsWith('#'))
                entry(lineNumber, line);
        }
    }

    // The same, each line decoded from UTF-8 (a byte order mark at its start dropped) and
    // split at its tabs: entry(lineNumber, line, fields, decoded), at most MaxFields + 1 of
    // them (a line with more ends there), the fields being views
    // into the decoded text, which lives until entry returns; decoded is false where the
    // bytes were not UTF-8.
    template <typename Entry>
    static void forEachRecord(QByteArrayView bytes, Entry entry)
    {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        forEachEntry(bytes, [&](qsizetype lineNumber, QByteArrayView line) {
            decoder.resetState();
            const QString text = decoder(line);
            // No record has more than MaxFields: a line with more is given its first
            // MaxFields + 1, enough to tell it has too many, so that a line of tabs costs
            // no more than its text.
            QVarLengthArray<QStringView, MaxFields + 1> fields;
            for (const QStringView field : QStringTokenizer(text, u'\t')) {
                fields.append(field);
                if (fields.size() > MaxFields)
                    break;
            }
            entry(lineNumber, line, std::as_const(fields), !decoder.hasError());
        });
    }

    // A field holds something and starts and ends with a letter rather than white space:
    // " کن" would put a space inside every form built on it.
    static bool isUsableField(QStringView field);

    // An invisible character that changes how the text around it shows: a bidi control such
    // as U+202E would turn a cell's text round, a zero width space or joiner would make two
    // spellings that look alike differ. The zero width non-joiner belongs to Persian
    // writing, between the prefix mi and its verb, and is not one.
    static bool holdsFormatCharacter(QStringView text);

    // A Persian field in the form the writers rely on: the letters Arabic keyboards give for
    // ی and ک, and the presentation forms some editors and PDF copies leave behind, become
    // the Persian letters; then NFC.
    static QString persianField(QStringView field);
    // A Latin key, NFC.
    static QString latinField(QStringView field);
};

} // namespace mrk
