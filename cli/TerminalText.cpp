#include "TerminalText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

qsizetype TerminalText::controlCount(QStringView text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
}

void TerminalText::appendEscaped(QString &out, QStringView text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const QChar *plain = text.begin();
    for (const QChar *c = text.begin(); c != text.end(); ++c) {
        const char16_t unit = c->unicode();
        if (!isControl(unit))
            continue;
        out.append(plain, c - plain);
        const char16_t escape[] = {
            u'\\', u'u', u'0', u'0', char16_t(Hex[unit >> 4]), char16_t(Hex[unit & 0xf])};
        out.append(reinterpret_cast<const QChar *>(escape), std::size(escape));
        plain = c + 1;
    }
    out.append(plain, text.end() - plain);
}

QString TerminalText::quoted(QStringView text)
{
    qsizetype end = 0;
    for (qsizetype shown = 0; shown < MaxQuoted && end < text.size(); ++shown) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size()
                          && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    QString out;
    appendEscaped(out, text.first(end));
    if (end < text.size())
        out += u'…';
    return out;
}

} // namespace mrk
