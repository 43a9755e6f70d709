#include "VerbList.h"

#include "Windows1252.h"

namespace mrk {

VerbList readVerbList(QByteArrayView bytes)
{
    VerbList fields;
    if (bytes.isEmpty())
        return fields;

    const QString text = Windows1252::decode(bytes);
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u',') {
            fields.append(text.mid(fieldStart, i - fieldStart));
            fieldStart = i + 1;
        } else if (c == u'\r' && i + 1 < size && data[i + 1].unicode() == u'\n') {
            // A CR LF pair, taken from left to right, reads as one comma.
            fields.append(text.mid(fieldStart, i - fieldStart));
            ++i;
            fieldStart = i + 1;
        }
    }
    fields.append(text.mid(fieldStart));
    return fields;
}

} // namespace mrk
