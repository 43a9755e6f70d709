#pragma once

#include <QString>
#include <QStringView>

namespace mrk {

// The sounds of the Latin transliteration: every letter one sound, "ch" the one sound of
// two letters, the vowels â, a, e, o, i and u. A stressed text carries the stress mark ˈ
// before the syllable that takes the stress; a Persian syllable begins with the one
// consonant before its vowel, so the mark stands before that consonant, or before the vowel
// where none comes before it in the word.
class LatinSounds
{
public:
    static constexpr QChar StressMark = QChar(0x02C8); // ˈ

    static bool isVowel(QChar letter)
    {
        return letter == u'â' || letter == u'a' || letter == u'e' || letter == u'o'
               || letter == u'i' || letter == u'u';
    }
    // Where the syllable of the vowel at vowel begins in word: at the consonant before it
    // ("ch" as one), or at the vowel itself.
    static qsizetype syllableStart(QStringView word, qsizetype vowel);
    // The first and the last vowel of text from begin up to end, or -1.
    static qsizetype firstVowel(QStringView text, qsizetype begin, qsizetype end);
    static qsizetype lastVowel(QStringView text, qsizetype begin, qsizetype end);

    // A stressed Latin text in IPA: ɒ for â, æ for a, ʃ, ʒ, x, ɢ for q, tʃ for ch, dʒ for j,
    // j for y, ɾ for r, ʔ for ', ɡ for g; the stress marks and spaces kept.
    static QString toIpa(QStringView stressed);
    static void appendIpa(QChar letter, QChar next, QString &out);
};

} // namespace mrk
