#pragma once

#include "PersianStems.h"
#include "VerbForm.h"

#include <QString>

namespace mrk {

// Writes verb forms (see VerbForm) in Persian script, in the standard modern orthography:
//
// - The durative می, and نمی in the negative, is joined to what follows by a zero-width
//   non-joiner (U+200C): می‌کنم, نمی‌کردم, می‌آیم.
// - The ب of the subjunctive and the imperative and the ن of the negative are joined
//   without one: بکنم, نکردم. Before آ they are written بیا and نیا (بیایم, نیامدم);
//   before the ا of a stem that begins with a short vowel (a, e, o) they are written بی
//   and نی and the ا goes (بیفتم, نیفتادم, بیندازم, نینداختم); before ای and او the ا
//   stays (بایستم, نایستادم).
// - The person endings are م ی د یم ید ند; the 3rd singular of the past has none. A
//   present stem that ends in a vowel letter for u or â takes the glide ی before an ending
//   (می‌گویم, می‌آیید, می‌فرمایم); the ow stems take the endings directly (می‌روم, می‌شوند).
// - The participle ends in ه. An ending after it begins with ا and is set off by a
//   zero-width non-joiner (کرده‌ام, کرده‌ای, کرده‌ایم, کرده‌اید, کرده‌اند); the 3rd singular
//   is the word است (کرده است).
// - The auxiliaries are words of their own: بود, باش, خواه, داشت, دار (کرده بودم, کرده
//   باشم, خواهم کرد, داشتم می‌کردم, دارم می‌کنم). So is the preverb: دوست دارم, بر نگشتم.
//
// The words are separated by one space; a word that comes out empty (an empty stem with
// no ending) is left out, so a form of nothing but such words is the empty text, as in the
// Latin (the 3rd singular past of the bare verb "an"). The text is NFC, with Persian ی and
// ک and no presentation forms, even where a guessed spelling kept characters of the input.
// A form that is not formed is written "-".
class PersianWriter
{
public:
    // stems in Persian script; latinPresentStem as the verb list stores it (gu, row, â):
    // only a stem that ends in u or â there takes the glide.
    PersianWriter(PersianStems stems, const QString &latinPresentStem);

    // The form's text; "-" for a form that is not formed.
    QString write(const VerbForm &form) const;
    // The same, written over text, whose room is reused when it holds enough.
    void write(const VerbForm &form, QString &text) const;

    const PersianStems &stems() const
    {
        return m_stems;
    }

    // Whether a present stem takes the glide ی before a person ending: its Latin form ends
    // in u or â and its Persian one in the vowel letter for it (گو, آ, فرما).
    static bool takesGlide(const QString &latinPresentStem, const QString &persianPresentStem);

private:
    PersianStems m_stems;
    bool m_glide = false;
};

} // namespace mrk
