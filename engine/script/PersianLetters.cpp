#include "PersianLetters.h"

namespace mrk {

namespace {

// Stands for the two letters ch when doubled consonants are compared.
constexpr char16_t ChMark = 1;

// The Persian letter of a Latin consonant, or 0 when the character is no consonant of
// the key.
char16_t consonant(char16_t c)
{
    switch (c) {
    case u'b': return u'ب';
    case u'p': return u'پ';
    case u't': return u'ت';
    case u's': return u'س';
    case u'j': return u'ج';
    case u'h': return u'ه';
    case u'x': return u'خ';
    case u'd': return u'د';
    case u'r': return u'ر';
    case u'z': return u'ز';
    case u'ž': return u'ژ';
    case u'š': return u'ش';
    case u'\'': return u'ع';
    case u'q': return u'ق';
    case u'f': return u'ف';
    case u'c': // only in ch, taken below; alone it can only mean k
    case u'k': return u'ک';
    case u'g': return u'گ';
    case u'l': return u'ل';
    case u'm': return u'م';
    case u'n': return u'ن';
    case u'v':
    case u'w': return u'و';
    case u'y': return u'ی';
    default: return 0;
    }
}

bool isVowel(char16_t c)
{
    return c == u'a' || c == u'e' || c == u'o' || c == u'â' || c == u'i' || c == u'u';
}

void appendVowel(QString &out, char16_t vowel, bool first, bool last)
{
    switch (vowel) {
    case u'â': out += first ? u'آ' : u'ا'; break;
    case u'a':
    case u'e':
        if (first)
            out += u'ا';
        else if (last)
            out += u'ه';
        break;
    case u'o':
        if (first)
            out += u'ا';
        else if (last)
            out += u'و';
        break;
    case u'i':
        if (first)
            out += u'ا';
        out += u'ی';
        break;
    case u'u':
        if (first)
            out += u'ا';
        out += u'و';
        break;
    default: break;
    }
}

} // namespace

QString PersianLetters::guessWord(QStringView latin)
{
    // A word whose every character is already in normal form keeps it; â typed as a and
    // a combining circumflex is joined first.
    const QString word = latin.toString().normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(word.size() + 2);
    const qsizetype size = word.size();
    char16_t previous = 0; // the last consonant written, for doubled consonants
    for (qsizetype i = 0; i < size; ++i) {
        char16_t c = word.at(i).unicode();
        if (isVowel(c)) {
            appendVowel(out, c, i == 0, i == size - 1);
            previous = 0;
            continue;
        }
        char16_t letter = consonant(c);
        if (c == u'c' && i + 1 < size && word.at(i + 1) == u'h') {
            letter = u'چ';
            c = ChMark;
            ++i;
        }
        if (letter == 0) {
            out += QChar(c);
            previous = 0;
            continue;
        }
        // The y of iy before a vowel is the i's own ی (niyâz نیاز), written once, like a
        // doubled consonant.
        const bool afterI = c == u'y' && i > 0 && word.at(i - 1) == u'i';
        if (c != previous && !afterI)
            out += QChar(letter);
        previous = c;
    }
    return standardForm(out);
}

namespace {

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Built from the key's letters, a guess is already in its standard form. Only one that
// kept characters of the input can hold anything else: a character outside ASCII and the
// Arabic letters, a combining mark, an Arabic ي ى ك.
bool isPlain(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || u == 0x200C)
            continue;
        if (u < 0x0600 || u > 0x06FF || QChar::combiningClass(u) != 0 || u == 0x064A || u == 0x0649
            || u == 0x0643)
            return false;
    }
    return true;
}

} // namespace

QString PersianLetters::standardForm(const QString &text)
{
    if (isPlain(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isPresentationForm(c.unicode()))
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else
            out += c;
    }
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x064A:
        case 0x0649: c = QChar(0x06CC); break;
        case 0x0643: c = QChar(0x06A9); break;
        default: break;
        }
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString PersianLetters::guessText(QStringView latin)
{
    QString out;
    qsizetype start = 0;
    while (start <= latin.size()) {
        qsizetype space = latin.indexOf(u' ', start);
        if (space < 0)
            space = latin.size();
        out += guessWord(latin.sliced(start, space - start));
        if (space < latin.size())
            out += u' ';
        start = space + 1;
    }
    return out;
}

} // namespace mrk
