#include "VerbListCheck.h"

#include "CodePage1252.h"
#include "VerbList.h"

#include <QStringDecoder>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Each byte as Qt's converter reads it (U+FFFD where it defines none), or the empty text
// when this Qt has no Windows-1252 converter.
QString readByQt(QByteArrayView bytes)
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> byByte{};
        QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString read = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1))
                                                   : QString();
            byByte[std::size_t(b)] = read.size() == 1 ? read.at(0).unicode()
                                                      : char16_t(QChar::ReplacementCharacter);
        }
        return byByte;
    }();
    static const bool available = QStringDecoder("windows-1252").isValid();
    if (!available)
        return QString();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
    return text;
}

} // namespace

QString VerbListCheck::failure(QByteArrayView bytes)
{
    const VerbList fields = readVerbList(bytes);
    if (bytes.isEmpty()) {
        if (!fields.isEmpty())
            return u"empty input gave %1 fields"_s.arg(fields.size());
        return QString();
    }

    // QString::replace works from left to right without overlaps, so "\r\r\n" keeps its
    // first CR and "\r\n\n" its last LF, as the file's rule says.
    QString separated = CodePage1252::decode(bytes);
    separated.replace(u"\r\n"_s, u","_s);
    const qsizetype separators = separated.count(u',');
    if (fields.size() != separators + 1)
        return u"%1 separators gave %2 fields"_s.arg(separators).arg(fields.size());
    if (fields.join(u',') != separated)
        return u"the fields joined by commas are not the text: \"%1\""_s.arg(fields.join(u','));

    // Qt's own converter, where this Qt has one, reads every byte it defines the same way.
    QString qtSeparated = readByQt(bytes);
    if (!qtSeparated.isEmpty()) {
        qtSeparated.replace(u"\r\n"_s, u","_s);
        const QString joined = fields.join(u',');
        if (qtSeparated.size() != joined.size())
            return u"Qt's converter reads %1 characters, the reader %2"_s.arg(qtSeparated.size())
                .arg(joined.size());
        for (qsizetype i = 0; i < joined.size(); ++i) {
            const QChar qt = qtSeparated.at(i);
            if (qt != QChar::ReplacementCharacter && qt != joined.at(i))
                return u"character %1 reads as U+%2 where Qt's converter gives U+%3"_s.arg(i)
                    .arg(int(joined.at(i).unicode()), 4, 16, QChar(u'0'))
                    .arg(int(qt.unicode()), 4, 16, QChar(u'0'));
        }
    }
    return QString();
}

} // namespace mrk
