#include "FindText.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

bool isArabicLetter(char16_t c)
{
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5
           || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF;
}

// Characters that make a text hostile: they can hide or reorder what is shown.
bool isHostile(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069) || c == 0xFFFD || QChar::isSurrogate(c) || c == 0x200B
           || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

// Dropped from either script: they change nothing a reader sees in a form.
bool isDropped(char16_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C       // direction marks
           || c == 0x0640                                  // tatweel
           || (c >= 0x064B && c <= 0x065F) || c == 0x0670; // short vowels and other marks
}

// A Persian or Arabic digit: 0 to 9, or -1.
int easternDigit(char16_t c)
{
    if (c >= 0x06F0 && c <= 0x06F9)
        return c - 0x06F0;
    if (c >= 0x0660 && c <= 0x0669)
        return c - 0x0660;
    return -1;
}

char16_t keyLetter(int digit)
{
    switch (digit) {
    case 1: return u'\u00e2';
    case 2: return u'\u0161';
    case 3: return u'\u017e';
    default: return 0;
    }
}

char16_t persianLetter(char16_t c)
{
    switch (c) {
    case 0x064A: // ي
    case 0x0649: // ى
        return 0x06CC;
    case 0x0643: return 0x06A9; // ك
    case 0x0629: return 0x0647; // ة
    default: return c;
    }
}

QString latinFolded(QString text)
{
    // The ASCII pairs for the letters a plain keyboard lacks.
    static const std::array<std::pair<QStringView, QStringView>, 4> pairs{{
        {u"sh", u"\u0161"},
        {u"kh", u"x"},
        {u"zh", u"\u017e"},
        {u"aa", u"\u00e2"},
    }};
    for (const auto &[ascii, letter] : pairs) {
        if (text.contains(ascii))
            text.replace(ascii.toString(), letter.toString());
    }
    return text;
}

QString persianFolded(QString text)
{
    // می and نمی before a stem: joined by a ZWNJ, a space or nothing, all as nothing.
    text.remove(QChar(0x200C));
    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size()) {
        const bool wordStart = i == 0 || view[i - 1] == u' ';
        if (wordStart) {
            for (const QStringView prefix :
                 {QStringView(u"\u0646\u0645\u06cc "), QStringView(u"\u0645\u06cc ")}) {
                if (view.sliced(i).startsWith(prefix) && i + prefix.size() < view.size()) {
                    out += prefix.chopped(1);
                    i += prefix.size();
                    break;
                }
            }
        }
        if (i < view.size())
            out += view[i++];
    }
    return out;
}

} // namespace

std::optional<QString> FindText::normalised(QStringView text)
{
    if (text.size() > 4 * MaxLength)
        return std::nullopt;
    const bool persian = isPersian(text);
    QString out;
    out.reserve(text.size());
    bool space = true; // at the start: leading spaces go
    for (const QChar qc : text) {
        char16_t c = qc.unicode();
        if (isHostile(c) && c != u'\t')
            return std::nullopt;
        if (isDropped(c))
            continue;
        if (c == u' ' || c == u'\t' || c == 0x00A0) {
            if (!space)
                out += u' ';
            space = true;
            continue;
        }
        space = false;
        if (const int digit = easternDigit(c); digit >= 0) {
            if (persian)
                continue;
            c = keyLetter(digit);
            if (!c)
                return std::nullopt;
        } else if (!persian && c >= u'1' && c <= u'3') {
            c = keyLetter(c - u'0');
        }
        out += QChar(persian ? persianLetter(c) : c);
    }
    if (out.endsWith(u' '))
        out.chop(1);
    if (out.isEmpty() || out.size() > MaxLength)
        return std::nullopt;
    if (persian)
        return persianFolded(std::move(out));
    return latinFolded(out.toLower());
}

bool FindText::isPersian(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return isArabicLetter(c.unicode()); });
}

int FindText::distance(QStringView a, QStringView b, int most)
{
    if (std::abs(a.size() - b.size()) > most)
        return most + 1;
    // One row of the table at a time; a row whose least entry is over most ends it.
    std::array<int, FindText::MaxLength + 2> previous{};
    std::array<int, FindText::MaxLength + 2> current{};
    if (b.size() > MaxLength || a.size() > MaxLength)
        return most + 1;
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[std::size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int least = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int replace = previous[std::size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[std::size_t(j)] = std::min(
                {previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, replace});
            least = std::min(least, current[std::size_t(j)]);
        }
        if (least > most)
            return most + 1;
        std::swap(previous, current);
    }
    return std::min(previous[std::size_t(b.size())], most + 1);
}

} // namespace mrk
