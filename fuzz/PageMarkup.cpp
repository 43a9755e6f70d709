/*
 * Splits a line into tags and the raw texts between them, and separately turns such a text into
 * the characters it shows. Callers split first and resolve the references afterwards, so a "<"
 * written as a reference is never taken for a tag. Both methods stop at the first error and return
 * what they had gathered with the reason, so error must be looked at before the rest.
 */
#include "PageMarkup.h"

#include "CodePage1252.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The character of a numeric reference such as "#1588" or "#x634", or -1.
qint64 numericReference(QByteArrayView body)
{
    // At least one byte must follow the "#", or front() below would read an empty view.
    if (body.size() < 2 || body.front() != '#')
        return -1;
    int base = 10;
    body = body.sliced(1);
    if (body.front() == 'x' || body.front() == 'X') {
        base = 16;
        body = body.sliced(1);
    }
    // Catches "#x" with no digits. Eight digits at most keep the value within 0xFFFFFFFF, so the
    // sum cannot overflow; leading zeros count towards the eight.
    if (body.isEmpty() || body.size() > 8)
        return -1;
    qint64 value = 0;
    for (const char c : body) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        // For "#x634" the value goes 6, 99, 1588, the same as for "#1588".
        value = value * base + digit;
    }
    return value >= 1 && value <= 0x10FFFF ? value : -1;
}

} // namespace

PageMarkup::Line PageMarkup::split(QByteArrayView line)
{
    Line result;
    qsizetype textStart = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '>') {
            result.error = u"a '>' outside a tag at column %1"_s.arg(i + 1);
            return result;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        const qsizetype end = line.indexOf('>', i);
        const qsizetype nextOpen = line.indexOf('<', i + 1);
        // A second "<" before the ">" means the first was never closed: "<td <b>" fails at column
        // 1.
        if (end < 0 || (nextOpen >= 0 && nextOpen < end)) {
            result.error = u"a '<' without its '>' at column %1"_s.arg(i + 1);
            return result;
        }
        // Added even when empty, which keeps the lists in step: "<td>a</td>" gives the texts "",
        // "a" and "" around two tags.
        result.texts.append(line.sliced(textStart, i - textStart).toByteArray());
        result.tags.append(line.sliced(i, end + 1 - i).toByteArray());
        i = end + 1;
        textStart = i;
    }
    result.texts.append(line.sliced(textStart).toByteArray());
    return result;
}

PageMarkup::Text PageMarkup::shownText(QByteArrayView bytes)
{
    Text result;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '&') {
            result.shown.append(QChar(CodePage1252::toUnicode(static_cast<unsigned char>(c))));
            ++i;
            continue;
        }
        const qsizetype end = bytes.indexOf(';', i);
        // Without a ";" the body is empty, matches no branch and ends in the error, so end is a
        // real position wherever i moves past it.
        const QByteArrayView body = end < 0 ? QByteArrayView() : bytes.sliced(i + 1, end - i - 1);
        if (body == "amp") {
            result.shown.append(u'&');
        } else if (body == "lt") {
            result.shown.append(u'<');
        } else if (body == "gt") {
            result.shown.append(u'>');
        } else if (body == "quot") {
            result.shown.append(u'"');
        } else if (const qint64 code = numericReference(body); code >= 0) {
            const char32_t codePoint = char32_t(code);
            // A code point above U+FFFF is appended as a surrogate pair.
            result.shown.append(QStringView(QChar::fromUcs4(codePoint)));
        } else {
            result.error = u"an '&' that starts no reference at byte %1"_s.arg(i + 1);
            return result;
        }
        // Continues behind the reference, so its result is not resolved again: "&amp;lt;" shows
        // "&lt;".
        i = end + 1;
    }
    return result;
}

} // namespace mrk
