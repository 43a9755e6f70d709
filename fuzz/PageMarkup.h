#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace mrk {

// Reads one line of a saved page the way a browser would: tags, the texts between them,
// and what those texts show once their character references are resolved.
class PageMarkup
{
public:
    struct Line
    {
        QList<QByteArray> tags;  // "<td>", "</tr>", ... in line order
        QList<QByteArray> texts; // one more than tags: before, between and after them
        QString error;           // a '<' without its '>', or a '>' outside a tag
    };

    struct Text
    {
        QString shown;
        QString error; // an '&' that starts no reference
    };

    static Line split(QByteArrayView line);

    // The Windows-1252 text with &amp; &lt; &gt; &quot; and numeric references resolved.
    static Text shownText(QByteArrayView bytes);
};

} // namespace mrk
