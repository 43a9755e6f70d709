#include "Windows1252.h"

#include <array>

namespace mrk {

namespace {

// 0x80 to 0x9F, the only bytes where the code page differs from Latin-1, as the code page
// defines them. 0 marks the five bytes it leaves undefined, which read as the code point of
// their own value.
constexpr std::array<char16_t, 32> HighBytes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};

// Every byte's character, computed at compile time.
constexpr std::array<char16_t, 256> ToUnicode = [] {
    std::array<char16_t, 256> map{};
    for (int b = 0; b < 256; ++b) {
        const bool high = b >= 0x80 && b < 0xA0;
        const char16_t mapped = high ? HighBytes[std::size_t(b - 0x80)] : 0;
        map[std::size_t(b)] = mapped != 0 ? mapped : char16_t(b);
    }
    return map;
}();

} // namespace

QString Windows1252::decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = ToUnicode[static_cast<unsigned char>(bytes[i])];
    return text;
}

int Windows1252::byteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    // The five bytes the code page leaves undefined are read, never written.
    for (std::size_t i = 0; i < HighBytes.size(); ++i) {
        if (HighBytes[i] != 0 && HighBytes[i] == codePoint)
            return int(0x80 + i);
    }
    return -1;
}

QByteArray Windows1252::encodeWithCharacterReferences(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (QChar::isHighSurrogate(codePoint) && i + 1 < text.size()
            && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(codePoint)) {
            codePoint = QChar::ReplacementCharacter; // a lone half of a pair names no character
        }
        const int byte = byteFor(codePoint);
        if (byte >= 0) {
            bytes.append(char(byte));
        } else {
            bytes.append("&#");
            bytes.append(QByteArray::number(quint32(codePoint)));
            bytes.append(';');
        }
    }
    return bytes;
}

} // namespace mrk
