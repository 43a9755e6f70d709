#include "FindText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

bool isArabicLetter(char16_t c)
{
    if (c < 0x0620) // Latin, at once
        return false;
    return (c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5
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
    // Hamza on alef or yeh, which writers of Persian give or leave out (تأمین, تامین;
    // ارائه, ارایه), and heh with yeh above (خانۀ): the seat alone. Hamza on waw stays:
    // رؤیت is no رویت, "your going".
    case 0x0623: // أ
    case 0x0625: // إ
        return 0x0627;
    case 0x0626: return 0x06CC; // ئ
    case 0x06C0: return 0x0647; // ۀ
    default: return c;
    }
}

// The ASCII pairs for the letters a plain keyboard lacks (sh, kh, zh, aa: š, x, ž, â),
// folded in place from the left; the new length.
qsizetype latinFolded(char16_t *text, qsizetype size)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        const char16_t next = i + 1 < size ? text[i + 1] : 0;
        char16_t folded = 0;
        if (next == u'h')
            folded = c == u's' ? u'\u0161' : c == u'k' ? u'x' : c == u'z' ? u'\u017e' : 0;
        else if (c == u'a' && next == u'a')
            folded = u'\u00e2';
        if (folded) {
            text[out++] = folded;
            ++i;
        } else {
            text[out++] = c;
        }
    }
    return out;
}

// می and نمی before a stem: joined by a ZWNJ, a space or nothing, all as nothing. In
// place; the new length.
qsizetype persianFolded(char16_t *text, qsizetype size)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != 0x200C)
            text[kept++] = text[i];
    }
    static constexpr char16_t nemi[] = u"\u0646\u0645\u06cc ";
    static constexpr char16_t mi[] = u"\u0645\u06cc ";
    qsizetype out = 0;
    qsizetype i = 0;
    const QStringView view(text, kept);
    while (i < kept) {
        const bool wordStart = i == 0 || text[i - 1] == u' ';
        if (wordStart) {
            for (const QStringView prefix : {QStringView(nemi), QStringView(mi)}) {
                if (view.sliced(i).startsWith(prefix) && i + prefix.size() < kept) {
                    for (qsizetype k = 0; k + 1 < prefix.size(); ++k)
                        text[out++] = text[i + k];
                    i += prefix.size();
                    break;
                }
            }
        }
        if (i < kept)
            text[out++] = text[i++];
    }
    return out;
}

// A participle and the ending of the perfect after it, joined by a space as people type
// them (رفته ام, گفته اند, rafte am) or by nothing: all as nothing. In place; the new
// length.
qsizetype participleJoined(char16_t *text, qsizetype size, bool persian)
{
    static constexpr std::array<QStringView, 5> persianEndings{
        u"\u0627\u0645", u"\u0627\u06cc", u"\u0627\u06cc\u0645", u"\u0627\u06cc\u062f",
        u"\u0627\u0646\u062f"};
    static constexpr std::array<QStringView, 5> latinEndings{u"am", u"i", u"im", u"id", u"and"};
    const char16_t participle = persian ? u'\u0647' : u'e';
    qsizetype out = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == u' ' && out > 0 && text[out - 1] == participle) {
            const QStringView rest(text + i + 1, size - i - 1);
            const qsizetype word = rest.indexOf(u' ');
            const QStringView next = word < 0 ? rest : rest.first(word);
            const auto &endings = persian ? persianEndings : latinEndings;
            if (std::find(endings.begin(), endings.end(), next) != endings.end())
                continue;
        }
        text[out++] = text[i];
    }
    return out;
}

} // namespace

std::optional<QString> FindText::normalised(QStringView text)
{
    if (text.size() > 4 * MaxLength)
        return std::nullopt;
    const bool persian = isPersian(text);
    // Built in one buffer on the stack: the index normalises every form it holds.
    std::array<char16_t, 4 * MaxLength> buffer;
    qsizetype size = 0;
    bool space = true;        // at the start: leading spaces go
    bool specialCase = false; // a letter whose small form is not one letter
    for (const QChar qc : text) {
        char16_t c = qc.unicode();
        // Most letters of a form stay as they are: small Latin letters, and the Persian
        // letters that have no other spelling.
        if ((c >= u'a' && c <= u'z')
            || (persian
                && (c == 0x0621 || c == 0x0622 || c == 0x0624 || c == 0x0627 || c == 0x0628
                    || (c >= 0x062A && c <= 0x063A)
                    || (c >= 0x0641 && c <= 0x0642) || (c >= 0x0644 && c <= 0x0648) || c == 0x067E
                    || c == 0x0686 || c == 0x0698 || c == 0x06A9 || c == 0x06AF || c == 0x06CC))) {
            buffer[std::size_t(size++)] = c;
            space = false;
            continue;
        }
        if (isHostile(c) && c != u'\t')
            return std::nullopt;
        if (isDropped(c))
            continue;
        if (c == u' ' || c == u'\t' || c == 0x00A0) {
            if (!space)
                buffer[std::size_t(size++)] = u' ';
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
        if (persian) {
            c = persianLetter(c);
        } else if (c >= u'A' && c <= u'Z') {
            c = char16_t(c + (u'a' - u'A'));
        } else if (c >= 0x80) {
            specialCase = specialCase || c == 0x0130;
            c = QChar::toLower(c);
        }
        buffer[std::size_t(size++)] = c;
    }
    if (size > 0 && buffer[std::size_t(size - 1)] == u' ')
        --size;
    if (size == 0 || size > MaxLength)
        return std::nullopt;
    if (persian) {
        size = participleJoined(buffer.data(), persianFolded(buffer.data(), size), true);
        return QString(reinterpret_cast<const QChar *>(buffer.data()), size);
    }
    if (specialCase) {
        // İ lowers to two letters: Qt's whole-text rule, then the pairs.
        QString lowered = QString(reinterpret_cast<const QChar *>(buffer.data()), size).toLower();
        QVarLengthArray<char16_t, 2 * MaxLength> wide(lowered.size());
        std::copy(lowered.utf16(), lowered.utf16() + lowered.size(), wide.data());
        return QString(reinterpret_cast<const QChar *>(wide.data()),
                       participleJoined(wide.data(), latinFolded(wide.data(), wide.size()), false));
    }
    size = participleJoined(buffer.data(), latinFolded(buffer.data(), size), false);
    return QString(reinterpret_cast<const QChar *>(buffer.data()), size);
}

bool FindText::isPersian(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return isArabicLetter(c.unicode()); });
}

int FindText::distance(QStringView a, QStringView b, int most)
{
    if (std::abs(a.size() - b.size()) > most || a.size() > MaxLength || b.size() > MaxLength)
        return most + 1;
    // One row of the table at a time, and of each row only the band within most of its
    // diagonal: a cell outside it is over most. A row whose least entry is over most ends
    // it.
    const int over = most + 1;
    const qsizetype n = b.size();
    std::array<int, FindText::MaxLength + 2> rows[2];
    int *previous = rows[0].data();
    int *current = rows[1].data();
    for (qsizetype j = 0; j <= n; ++j)
        previous[j] = int(std::min<qsizetype>(j, over));
    for (qsizetype i = 1; i <= a.size(); ++i) {
        const qsizetype low = std::max<qsizetype>(1, i - most);
        const qsizetype high = std::min<qsizetype>(n, i + most);
        current[low - 1] = low == 1 ? int(std::min<qsizetype>(i, over)) : over;
        int least = current[low - 1];
        const QChar letter = a[i - 1];
        for (qsizetype j = low; j <= high; ++j) {
            const int replace = previous[j - 1] + (letter == b[j - 1] ? 0 : 1);
            const int cell = std::min({previous[j] + 1, current[j - 1] + 1, replace, over});
            current[j] = cell;
            least = std::min(least, cell);
        }
        if (high < n)
            current[high + 1] = over;
        if (least > most)
            return over;
        std::swap(previous, current);
    }
    return std::min(previous[n], over);
}

} // namespace mrk
