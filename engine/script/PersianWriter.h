#pragma once

#include "FormModel.h"
#include "PersianStems.h"
#include "ShapePieces.h"

#include <array>
#include <cstdint>

#include <QString>

namespace mrk {

// Writes verb forms (see FormModel) in Persian script, in the standard modern orthography:
//
// - The durative می, and نمی in the negative, is joined to what follows by a zero-width
//   non-joiner (U+200C): می‌کنم, نمی‌کردم, می‌آیم.
// - The ب of the subjunctive and the imperative and the ن of the negative are joined
//   without one: بکنم, نکردم. Before آ they are written بیا and نیا (بیایم, نیامدم);
//   before the ا of a stem that begins with a short vowel (a, e, o) they are written بی
//   and نی and the ا goes (بیفتم, نیفتادم, بیندازم, نینداختم); before ای and او the ا
//   stays (بایستم, نایستادم).
// - The spoken register's endings are م ی ه یم ین ن (past: م ی, none, یم ین ن), after a
//   stem in â م ی د یم ین ن (میام، میاد); its می is joined as میا before آ (میام).
// - The person endings are م ی د یم ید ند; the 3rd singular of the past has none. A
//   present stem that ends in a vowel letter for u or â takes the glide ی before an ending
//   (می‌گویم, می‌آیید, می‌فرمایم); the ow stems take the endings directly (می‌روم, می‌شوند).
// - The participle ends in ه. An ending after it begins with ا and is set off by a
//   zero-width non-joiner (کرده‌ام, کرده‌ای, کرده‌ایم, کرده‌اید, کرده‌اند); the 3rd singular
//   is the word است (کرده است).
// - The auxiliaries are words of their own: بود, باش, خواه, داشت, دار (کرده بودم, کرده
//   باشم, خواهم کرد, داشتم می‌کردم, دارم می‌کنم). So is the preverb: دوست دارم, کار نکردم; a verbal
//   prefix is joined to the word after it: برنگشتم, برمی‌گردم, برخواهم گشت.
//
// The words are separated by one space; a word that comes out empty (an empty stem with
// no ending) is left out, so a form of nothing but such words is the empty text, as in the
// Latin (the 3rd singular past of the bare verb "an"). The stems it is given are in their
// standard form (NFC, Persian ی and ک, no presentation forms: the spelling file's as read,
// the guesses as made), and so is every text it writes. A form with no present stem is
// written "-", one with no such form as nothing.
//
// Like the Latin writer, it writes a form as pieces (ShapePieces): the texts that differ
// from verb to verb (VerbText: the stems, the preverb, and a stem with ب or ن joined to it
// or with the glide after it), and between them texts the same for every verb. Whether a
// word is left out depends on which of the verb's texts are empty, its text traits.
class PersianWriter
{
public:
    // stems in Persian script; latinPresentStem as the verb list stores it (gu, row, â):
    // only a stem that ends in u or â there takes the glide.
    PersianWriter(PersianStems stems, const QString &latinPresentStem);

    // The form's text: "-" for a form with no present stem, nothing for no such form.
    QString write(const FormModel &form) const;
    // The same, written over text.
    void write(const FormModel &form, QString &text) const;

    const PersianStems &stems() const
    {
        return m_stems;
    }

    // Whether a present stem takes the glide ی before a person ending: its Latin form ends
    // in u or â and its Persian one in the vowel letter for it (گو, آ, فرما).
    static bool takesGlide(const QString &latinPresentStem, const QString &persianPresentStem);

    // A word with the subjunctive's ب before it, as the forms join it: بگردم, بیاورم.
    static QString withSubjunctivePrefix(QStringView word);

    enum class VerbText : std::uint8_t {
        Preverb,
        PastStem,
        PresentStem,             // at a word's end or before the participle
        PresentStemBeforeEnding, // with the glide ی when it takes one (گوی)
        NegationBeforePastStem,  // ن joined: نکرد, نیامد, نیفتاد
        NegationBeforePresentStem,
        NegationBeforePresentStemBeforeEnding,
        SubjunctiveBeforePastStem, // ب joined: بکن, بیا
        SubjunctiveBeforePresentStem,
        SubjunctiveBeforePresentStemBeforeEnding,
        Imperative,                            // spoken: برو, بیا, بکن
        DurativeBeforePresentStem,             // spoken, before a vowel: میا
        DurativeBeforePresentStemBeforeEnding, // میار
        PastStemAfterDurative, // spoken: the past stem after می, where speech drops its
                               // first vowel (می‌نداختم beside انداختم)
    };
    static constexpr int VerbTextCount = int(VerbText::PastStemAfterDurative) + 1;

    // The verb's texts by VerbText, into texts (VerbTextCount of them), and their traits.
    // imperativeKeepsGlide: the 2nd person singular imperative keeps the glide ی that the
    // stem takes before an ending (بشوی, نشوی).
    static void verbTexts(const PersianStems &stems, const QString &latinPresentStem,
                          QString *texts, bool imperativeKeepsGlide = false);
    // The spoken register's texts, from stems that hold its own present and past stems:
    // the present stem at a word's end is the imperative's (نرو, نیا), a stem in â takes no
    // glide (می‌خوام), a past stem in او takes نیو (نیومدم), and می before a stem in آ is
    // joined to it as میا (میام, میارم). A stem whose first ی is a glide (یس, یساد of
    // وایسادن) loses it after می: وامی‌سم, وامی‌سادم.
    static void spokenVerbTexts(const PersianStems &stems, const QString &latinPresentStem,
                                const SpokenTexts &spoken, QString *texts);
    static std::uint32_t textTraits(const PersianStems &stems);
    // The form's pieces for ShapePieces, for a verb of those text traits.
    static void written(const FormModel &form, std::uint32_t textTraits, WrittenForm &out);

private:
    PersianStems m_stems;
    std::array<QString, VerbTextCount> m_texts;
    std::uint32_t m_textTraits = 0;
};

} // namespace mrk
