#include "TerminalText.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace mrk {

#if defined(__SSE2__)
namespace {

qsizetype sumOfLanes(__m128i counts)
{
    // Pairs of 16-bit lanes summed into four 32-bit ones, then those.
    const __m128i pairs = _mm_madd_epi16(counts, _mm_set1_epi16(1));
    const __m128i halves = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, 0x4e));
    const __m128i all = _mm_add_epi32(halves, _mm_shuffle_epi32(halves, 0xb1));
    return _mm_cvtsi128_si32(all);
}

} // namespace
#endif

qsizetype TerminalText::controlCount(QStringView text)
{
    const char16_t *units = text.utf16();
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight units at a time: below 0x20, or 0x7f to 0x9f, as signed comparisons of the
    // units shifted by 0x8000. Each lane of a match is -1, taken off the lane's count.
    // A lane counts at most 0x7fff matches before its block is added up.
    constexpr qsizetype BlockUnits = 8 * 0x7fff;
    const __m128i sign = _mm_set1_epi16(short(0x8000));
    while (i + 8 <= text.size()) {
        const qsizetype blockEnd = std::min(text.size(), i + BlockUnits);
        __m128i counts = _mm_setzero_si128();
        for (; i + 8 <= blockEnd; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
            const __m128i c0 = _mm_cmplt_epi16(_mm_xor_si128(v, sign),
                                               _mm_set1_epi16(short(0x8000 + 0x20)));
            const __m128i c1 = _mm_cmplt_epi16(
                _mm_xor_si128(_mm_sub_epi16(v, _mm_set1_epi16(0x7f)), sign),
                _mm_set1_epi16(short(0x8000 + 0x9f - 0x7f + 1)));
            counts = _mm_sub_epi16(counts, _mm_or_si128(c0, c1));
        }
        count += sumOfLanes(counts);
    }
#endif
    for (; i < text.size(); ++i)
        count += isControl(units[i]);
    return count;
}

void TerminalText::appendEscaped(QString &out, QStringView text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    if (controlCount(text) == 0) {
        out.append(text);
        return;
    }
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
