#include "CodePage1252.h"

#include <array>

namespace mrk {

namespace {

// 0x80 to 0x9F, the only bytes where the code page differs from Latin-1; 0 marks a byte
// the code page leaves undefined.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

bool CodePage1252::isDefined(unsigned char byte)
{
    return byte < 0x80 || byte > 0x9F || HighControls[byte - 0x80] != 0;
}

char16_t CodePage1252::toUnicode(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char16_t mapped = HighControls[byte - 0x80];
    return mapped != 0 ? mapped : char16_t(byte);
}

QString CodePage1252::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(toUnicode(static_cast<unsigned char>(byte))));
    return text;
}

} // namespace mrk
