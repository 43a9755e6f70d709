#pragma once

#include <QString>
#include <QStringView>

namespace mrk {

// A guess at the Persian spelling of a Latin word, letter by letter, for a stem or word
// that the spelling file lacks (a verb a user added, an unknown first word). The
// transliteration writes sounds, and several Persian letters share a sound, so the guess
// takes the most common letter for each and is right for many words, not all: it writes
// سهبت for sohbat (صحبت), خاستن for xâstan (خواستن), خردن for xordan (خوردن). Whoever
// shows a guessed spelling says that it is one.
//
// Consonants, one letter each:
//
//     b ب   p پ   t ت   s س   j ج   ch چ   h ه   x خ   d د   r ر   z ز   ž ژ
//     š ش   ' ع   q ق   f ف   k ک   g گ   l ل   m م   n ن   v و   y ی
//
// c alone is taken as k (ک), w alone as the و of ow. A doubled consonant is written once,
// as the script leaves tašdid unwritten: avval اول. So is the y after i, which the ی of
// the i already holds: niyâz نیاز, siyâh سیاه.
//
// Vowels, by their place in the word:
//
//     Latin   first letter   inside   last letter
//     â       آ              ا        ا
//     a       ا              -        ه
//     e       ا              -        ه
//     o       ا              -        و
//     i       ای             ی        ی
//     u       او             و        و
//
// "-" means not written: the short vowels inside a word have no letter (kardan کردن).
// The diphthongs follow from these rows: ey is ی (key کی, at the start ای), ow is و (now
// نو, at the start او). A word of one vowel takes the first-letter column (u او, â آ).
// The apostrophe is a letter, so a vowel after it is inside the word: 'ešq عشق.
//
// Any other character (a digit, a hyphen, a letter outside the key, Persian script
// itself) is kept, in its standard form (see standardForm()), so that the writers can
// take every guess as it is.
class PersianLetters
{
public:
    // One word: the text holds no space.
    static QString guessWord(QStringView latin);

    // Each run of characters between spaces is guessed as a word; the spaces stay.
    static QString guessText(QStringView latin);

    // The text with presentation forms as plain letters, the Arabic ي ى ك as the Persian
    // ی and ک, then NFC; a text that is already so is returned shared.
    static QString standardForm(const QString &text);
};

} // namespace mrk
