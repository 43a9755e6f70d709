#include "JsonFormat.h"

#include "TenseCatalogue.h"

namespace mrk {

void JsonFormat::append(QByteArray &out, const CliRecord &record)
{
    // Written directly rather than through QJsonDocument, which costs ten times as much
    // per record; the keys keep the order a reader expects: input, tenses, imperative,
    // spelling; name, then forms.
    out += "{\"input\":";
    appendString(out, record.input);
    out += ",\"tenses\":[";
    for (const Tense &tense : TenseCatalogue::tenses()) {
        if (tense.index > 0)
            out += ',';
        out += "{\"name\":";
        appendString(out, tense.caption);
        out += ",\"forms\":[";
        const QStringList &forms = record.grid.column(tense.index);
        for (qsizetype i = 0; i < forms.size(); ++i) {
            if (i > 0)
                out += ',';
            appendString(out, forms.at(i));
        }
        out += "]}";
    }
    out += "],\"imperative\":[";
    appendString(out, record.imperative.singular);
    out += ',';
    appendString(out, record.imperative.plural);
    out += ']';
    if (!record.spellingNote.isEmpty())
        out += ",\"spelling\":\"guessed\"";
    out += "}\n";
}

void JsonFormat::appendString(QByteArray &out, const QString &text)
{
    // UTF-16 to UTF-8 with JSON's escapes, in one pass into the output's own buffer.
    static constexpr char hex[] = "0123456789abcdef";
    const qsizetype start = out.size();
    out.resize(start + 2 + text.size() * 6); // the longest a code unit can grow to
    char *p = out.data() + start;
    *p++ = '"';
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = s + text.size();
    while (s < end) {
        char32_t c = *s++;
        if (c < 0x80) {
            if (c == u'"' || c == u'\\') {
                *p++ = '\\';
                *p++ = char(c);
            } else if (c >= 0x20) {
                *p++ = char(c);
            } else if (c == u'\n') {
                *p++ = '\\';
                *p++ = 'n';
            } else if (c == u'\r') {
                *p++ = '\\';
                *p++ = 'r';
            } else if (c == u'\t') {
                *p++ = '\\';
                *p++ = 't';
            } else {
                *p++ = '\\';
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hex[c >> 4];
                *p++ = hex[c & 0xF];
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            c = QChar::surrogateToUcs4(char16_t(c), *s++);
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter; // a lone half of a pair is no character
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = char(0x80 | (c & 0x3F));
    }
    *p++ = '"';
    out.resize(p - out.constData());
}

} // namespace mrk
