#include "TextTokenizer.h"

namespace mrk {

namespace {

constexpr char16_t Zwnj = 0x200C;

bool isWordLetter(char32_t c)
{
    // Letters, and the marks written on them (the Arabic short vowels, the hamza above),
    // and tatweel, which Persian text stretches a word with.
    if (c == 0x0640)
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
    }
}

bool isArabicScript(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)
           || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

} // namespace

QList<TextTokenizer::Word> TextTokenizer::words(QStringView line)
{
    QList<Word> out;
    qsizetype i = 0;
    qsizetype codePoint = 0;
    bool onlySpaces = false; // since the last word
    // The code point at i, and how many units it takes; a lone surrogate is one unit.
    const auto at = [&line](qsizetype i, int &units) -> char32_t {
        const QChar c = line[i];
        if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            units = 2;
            return QChar::surrogateToUcs4(c, line[i + 1]);
        }
        units = 1;
        return c.unicode();
    };
    while (i < line.size()) {
        int units = 1;
        const char32_t c = at(i, units);
        if (!isWordLetter(c)) {
            if (c != u' ' && c != u'\t' && c != 0xA0 && c != Zwnj)
                onlySpaces = false;
            i += units;
            ++codePoint;
            continue;
        }
        Word word;
        word.start = i;
        word.codePointStart = codePoint;
        word.joinedToPrevious = !out.isEmpty() && onlySpaces;
        bool persian = false;
        bool latin = false;
        for (;;) {
            int n = 1;
            if (i >= line.size())
                break;
            const char32_t d = at(i, n);
            if (isWordLetter(d)) {
                if (isArabicScript(d))
                    persian = true;
                else if (QChar::category(d) != QChar::Mark_NonSpacing)
                    latin = true;
                i += n;
                ++codePoint;
                continue;
            }
            // A non-joiner (or a run of them) inside a word, between two of its letters.
            if (d == Zwnj) {
                qsizetype j = i;
                qsizetype extra = 0;
                while (j < line.size() && line[j] == QChar(Zwnj)) {
                    ++j;
                    ++extra;
                }
                int m = 1;
                if (j < line.size() && isWordLetter(at(j, m))) {
                    i = j;
                    codePoint += extra;
                    continue;
                }
            }
            break;
        }
        word.end = i;
        word.codePointEnd = codePoint;
        word.persian = persian && !latin;
        word.text = line.sliced(word.start, word.end - word.start).toString();
        out.append(std::move(word));
        onlySpaces = true;
    }
    return out;
}

} // namespace mrk
