#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// Windows-1252 written out by hand, apart from the program's own table, so that the fuzz
// checks read the verb list and the page with an independent one.
class CodePage1252
{
public:
    // False for the five bytes the code page leaves undefined: 0x81, 0x8D, 0x8F, 0x90, 0x9D.
    static bool isDefined(unsigned char byte);

    // The character of a byte; an undefined byte reads as the code point of its value, as
    // the verb list reader takes it.
    static char16_t toUnicode(unsigned char byte);

    static QString decode(QByteArrayView bytes);
};

} // namespace mrk
