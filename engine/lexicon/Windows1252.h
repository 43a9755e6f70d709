#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace mrk {

// The one-byte-per-character encoding of the verb list and the saved pages, from the
// program's own table of the code page: it reads the same however Qt was built.
// Every byte reads as one character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the code points of the same value.
class Windows1252
{
public:
    static QString decode(QByteArrayView bytes);

    // The byte for a character, or -1 when the code page cannot hold it (the undefined
    // bytes included: they are never written).
    static int byteFor(char32_t codePoint);

    // Encodes text; a character the code page cannot hold is written as an HTML
    // numeric character reference ("&#1588;") so that nothing is lost.
    static QByteArray encodeWithCharacterReferences(QStringView text);
};

} // namespace mrk
