/*
 * Locates vowels and syllable starts by index in a transliterated word, and turns its letters into
 * IPA signs from left to right. An index from either vowel search can go straight into
 * syllableStart to find where a stress mark belongs.
 */
#include "LatinSounds.h"

namespace mrk {

qsizetype LatinSounds::syllableStart(QStringView word, qsizetype vowel)
{
    // A vowel that opens the word starts its own syllable, and the -1 of a failed search comes
    // back unchanged.
    if (vowel <= 0)
        return vowel;
    const QChar before = word.at(vowel - 1);
    if (isVowel(before) || before == u' ' || before == StressMark)
        return vowel;
    // In "bachom" the o at 4 gives 2, so a mark never splits the c from its h.
    if (before == u'h' && vowel >= 2 && word.at(vowel - 2) == u'c')
        return vowel - 2;
    return vowel - 1;
}

qsizetype LatinSounds::firstVowel(QStringView text, qsizetype begin, qsizetype end)
{
    for (qsizetype i = begin; i < end; ++i) {
        if (isVowel(text.at(i)))
            return i;
    }
    return -1;
}

qsizetype LatinSounds::lastVowel(QStringView text, qsizetype begin, qsizetype end)
{
    for (qsizetype i = end - 1; i >= begin; --i) {
        if (isVowel(text.at(i)))
            return i;
    }
    return -1;
}

void LatinSounds::appendIpa(QChar letter, QChar next, QString &out)
{
    switch (letter.unicode()) {
    case u'â': out += QChar(0x0252); break; // ɒ
    case u'a': out += QChar(0x00E6); break; // æ
    case u'š': out += QChar(0x0283); break; // ʃ
    case u'ž': out += QChar(0x0292); break; // ʒ
    case u'q': out += QChar(0x0262); break; // ɢ
    case u'j': out += u"d\u0292"; break;    // dʒ
    case u'y': out += u'j'; break;
    case u'r': out += QChar(0x027E); break;  // ɾ
    case u'\'': out += QChar(0x0294); break; // ʔ
    case u'g': out += QChar(0x0261); break;  // ɡ
    case u'c':
        if (next == u'h')
            out += u"t\u0283"; // tʃ; the h is skipped by the caller
        else
            out += u'k';
        break;
    default: out += letter; break;
    }
}

QString LatinSounds::toIpa(QStringView stressed)
{
    QString out;
    // Only j grows, to two signs; the spare four avoid most regrowth.
    out.reserve(stressed.size() + 4);
    for (qsizetype i = 0; i < stressed.size(); ++i) {
        const QChar letter = stressed.at(i);
        // The null QChar after the last letter makes a final c a k.
        const QChar next = i + 1 < stressed.size() ? stressed.at(i + 1) : QChar();
        appendIpa(letter, next, out);
        // Without this skip the h would be written again after tʃ.
        if (letter == u'c' && next == u'h')
            ++i;
    }
    return out;
}

} // namespace mrk
