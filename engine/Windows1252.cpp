#include "Windows1252.h"

#include <QStringDecoder>

#include <array>

namespace mrk {

namespace {

struct Tables
{
    std::array<char16_t, 256> toUnicode{};
    // Only 0x80 to 0x9F differ from Latin-1; the reverse lookup of those 32 bytes is a
    // short scan.
};

const Tables &tables()
{
    static const Tables t = [] {
        Tables built;
        // Qt's own converter (ICU) supplies the code page; it is asked byte by byte once.
        QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            char16_t unit = char16_t(b);
            if (decoder.isValid()) {
                const char byte = char(b);
                const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
                if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                    unit = decoded.at(0).unicode();
            }
            built.toUnicode[std::size_t(b)] = unit;
        }
        return built;
    }();
    return t;
}

} // namespace

QString Windows1252::decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    const auto &map = tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = map[static_cast<unsigned char>(bytes[i])];
    return text;
}

int Windows1252::byteFor(char32_t codePoint)
{
    const auto &map = tables().toUnicode;
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return map[std::size_t(codePoint)] == codePoint ? int(codePoint) : -1;
    // The five bytes the code page leaves undefined are read, never written.
    for (int b = 0x80; b < 0xA0; ++b) {
        if (map[std::size_t(b)] == codePoint && codePoint >= 0xA0)
            return b;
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
