#pragma once

// Reading a saved page back in tests: its lines, the cells of a row, its file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Failing comparisons of texts show the text, not its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pagetext {

using namespace Qt::Literals::StringLiterals;

// The page's lines, read as Windows-1252 with Qt's own converter and without their
// CR LF. A line that is not ended by CR LF, or holds a stray CR or LF, fails the test.
inline QStringList lines(const QByteArray &page)
{
    QStringDecoder decoder("windows-1252");
    EXPECT_TRUE(decoder.isValid());
    const QString text = decoder.decode(page);
    QStringList result = text.split(u"\r\n"_s);
    EXPECT_TRUE(result.last().isEmpty()) << "the last line is not ended by CR LF";
    result.removeLast();
    for (qsizetype i = 0; i < result.size(); ++i) {
        EXPECT_FALSE(result.at(i).contains(u'\r') || result.at(i).contains(u'\n'))
            << "line " << i + 1 << " holds a bare CR or LF";
    }
    return result;
}

// The texts of a row's cells, the pronoun or "&nbsp;" first. Every cell of a header row
// and the first cell of a person row carry the class tdHeader; the others carry none.
inline QStringList cells(const QString &row)
{
    const QString open = u"<tr>"_s;
    const QString close = u"</tr>"_s;
    const QString headerCell = u"<td class=\"tdHeader\">"_s;
    const QString plainCell = u"<td>"_s;
    EXPECT_TRUE(row.startsWith(open) && row.endsWith(close)) << row.toStdString();
    QStringList parts =
        row.mid(open.size(), row.size() - open.size() - close.size()).split(u"</td>"_s);
    EXPECT_TRUE(parts.last().isEmpty()) << row.toStdString();
    parts.removeLast();
    const bool headerRow = row.startsWith(open + headerCell + u"&nbsp;"_s);
    QStringList texts;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &tag = (i == 0 || headerRow) ? headerCell : plainCell;
        EXPECT_TRUE(parts.at(i).startsWith(tag)) << row.toStdString();
        texts.append(parts.at(i).mid(tag.size()));
    }
    return texts;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace pagetext
