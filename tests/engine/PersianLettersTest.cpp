// The letter-by-letter guess at a Persian spelling. The expected spellings are the words'
// own, where the most common letter for each sound is the right one, and the guess's
// known misses where the word takes a rarer letter.
#include "PersianLetters.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::PersianLetters;

namespace {

struct GuessCase
{
    const char *name;
    QString latin;
    QString persian;
};

void PrintTo(const GuessCase &c, std::ostream *os)
{
    *os << c.name;
}

class GuessWord : public testing::TestWithParam<GuessCase>
{};

TEST_P(GuessWord, WritesThePersianLetters)
{
    EXPECT_EQ(PersianLetters::guessWord(GetParam().latin), GetParam().persian);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Words, GuessWord,
    testing::Values(
        // Consonant-initial infinitives and stems: short vowels inside are not written.
        GuessCase{"kardan", u"kardan"_s, u"کردن"_s},
        GuessCase{"kard", u"kard"_s, u"کرد"_s},
        GuessCase{"kon", u"kon"_s, u"کن"_s},
        GuessCase{"goftan", u"goftan"_s, u"گفتن"_s},
        GuessCase{"gu", u"gu"_s, u"گو"_s},
        GuessCase{"šodan", u"šodan"_s, u"شدن"_s},
        GuessCase{"dânestan", u"dânestan"_s, u"دانستن"_s},
        GuessCase{"neveštan", u"neveštan"_s, u"نوشتن"_s},
        GuessCase{"nevis", u"nevis"_s, u"نویس"_s},
        GuessCase{"farmâ", u"farmâ"_s, u"فرما"_s},
        // Vowel-initial words: â is آ, a e o are ا, i is ای, u is او.
        GuessCase{"âmadan", u"âmadan"_s, u"آمدن"_s},
        GuessCase{"â", u"â"_s, u"آ"_s},
        GuessCase{"âvar", u"âvar"_s, u"آور"_s},
        GuessCase{"oftâdan", u"oftâdan"_s, u"افتادن"_s},
        GuessCase{"oft", u"oft"_s, u"افت"_s},
        GuessCase{"andâxtan", u"andâxtan"_s, u"انداختن"_s},
        GuessCase{"andâz", u"andâz"_s, u"انداز"_s},
        GuessCase{"esm", u"esm"_s, u"اسم"_s},
        GuessCase{"istâdan", u"istâdan"_s, u"ایستادن"_s},
        GuessCase{"ist", u"ist"_s, u"ایست"_s},
        GuessCase{"omid", u"omid"_s, u"امید"_s},
        GuessCase{"u", u"u"_s, u"او"_s},
        // Final vowels: e and a are ه, o is و, i is ی.
        GuessCase{"xâne", u"xâne"_s, u"خانه"_s},
        GuessCase{"na", u"na"_s, u"نه"_s},
        GuessCase{"to", u"to"_s, u"تو"_s},
        GuessCase{"zendegi", u"zendegi"_s, u"زندگی"_s},
        GuessCase{"farâ", u"farâ"_s, u"فرا"_s},
        // Diphthongs.
        GuessCase{"key", u"key"_s, u"کی"_s},
        GuessCase{"eyvân", u"eyvân"_s, u"ایوان"_s},
        GuessCase{"now", u"now"_s, u"نو"_s},
        GuessCase{"row", u"row"_s, u"رو"_s},
        GuessCase{"owj", u"owj"_s, u"اوج"_s},
        GuessCase{"peydâ", u"peydâ"_s, u"پیدا"_s},
        // The other letters of the key.
        GuessCase{"chašm", u"chašm"_s, u"چشم"_s},
        GuessCase{"žâle", u"žâle"_s, u"ژاله"_s},
        GuessCase{"qalam", u"qalam"_s, u"قلم"_s},
        GuessCase{"jâ", u"jâ"_s, u"جا"_s},
        GuessCase{"pedar", u"pedar"_s, u"پدر"_s},
        GuessCase{"telefon", u"telefon"_s, u"تلفن"_s},
        GuessCase{"negâh", u"negâh"_s, u"نگاه"_s},
        GuessCase{"yâd", u"yâd"_s, u"یاد"_s},
        GuessCase{"dust", u"dust"_s, u"دوست"_s},
        GuessCase{"'ešq", u"'ešq"_s, u"عشق"_s},
        GuessCase{"ba'd", u"ba'd"_s, u"بعد"_s},
        GuessCase{"šoru'", u"šoru'"_s, u"شروع"_s},
        GuessCase{"'âlam", u"'âlam"_s, u"عالم"_s},
        // A doubled consonant is written once.
        GuessCase{"avval", u"avval"_s, u"اول"_s},
        GuessCase{"sayyâre", u"sayyâre"_s, u"سیاره"_s},
        GuessCase{"bachche", u"bachche"_s, u"بچه"_s},
        // The y after i is the i's own ی.
        GuessCase{"niyâz", u"niyâz"_s, u"نیاز"_s},
        GuessCase{"piyâde", u"piyâde"_s, u"پیاده"_s},
        GuessCase{"tahiyye", u"tahiyye"_s, u"تهیه"_s},
        GuessCase{"pâyin", u"pâyin"_s, u"پایین"_s},
        // Misses: the word takes a rarer letter than the guess.
        GuessCase{"miss_sohbat", u"sohbat"_s, u"سهبت"_s},    // صحبت
        GuessCase{"miss_xastan", u"xâstan"_s, u"خاستن"_s},   // خواستن
        GuessCase{"miss_xordan", u"xordan"_s, u"خردن"_s},    // خوردن
        GuessCase{"miss_pazir", u"pazir"_s, u"پزیر"_s},      // پذیر
        // Outside the key: c alone is k, other characters stay.
        GuessCase{"c_alone", u"cabk"_s, u"کبک"_s},
        GuessCase{"digit_kept", u"x1ndan"_s, u"خ1ندن"_s},
        GuessCase{"persian_kept", u"می"_s, u"می"_s},
        GuessCase{"empty", u""_s, u""_s},
        // â typed as a and a combining circumflex.
        GuessCase{"combining_circumflex", u"a\u0302b"_s, u"آب"_s}),
    [](const testing::TestParamInfo<GuessCase> &info) {
        // Test names are ASCII: the key's own letters are spelt out.
        QString name = QString::fromUtf8(info.param.name);
        name.replace(u"â"_s, u"aa"_s).replace(u"š"_s, u"sh"_s).replace(u"ž"_s, u"zh"_s);
        name.replace(u"'"_s, u"_"_s);
        return name.toStdString();
    });
// clang-format on

TEST(GuessText, GuessesEachWordAndKeepsTheSpaces)
{
    EXPECT_EQ(PersianLetters::guessText(u"dust dâštan"_s), u"دوست داشتن"_s);
    EXPECT_EQ(PersianLetters::guessText(u"be donyâ âmadan"_s), u"به دنیا آمدن"_s);
    // Each word has its own first and last letter.
    EXPECT_EQ(PersianLetters::guessText(u"xâne e"_s), u"خانه ا"_s);
    EXPECT_EQ(PersianLetters::guessText(u" a  b "_s), u" ا  ب "_s);
    EXPECT_EQ(PersianLetters::guessText(u""_s), u""_s);
}

TEST(GuessWord, WritesOnlyPersianLettersForEveryLetterOfTheKey)
{
    // Every letter of the key, alone and between consonants, gives Persian letters only.
    const QString key = u"âaeiuobpjtsxdrzžšfqkglmnvyhw'"_s;
    for (const QChar c : key) {
        const QStringList words{QString(c), u"b"_s + c + u"d"_s, u"ch"_s + c};
        for (const QString &word : words) {
            const QString persian = PersianLetters::guessWord(word);
            EXPECT_FALSE(persian.isEmpty()) << word.toStdString();
            for (const QChar p : persian)
                EXPECT_TRUE(p.unicode() >= 0x0600 && p.unicode() <= 0x06FF) << word.toStdString();
            EXPECT_FALSE(persian.contains(QChar(0x064A)) || persian.contains(QChar(0x0643)));
        }
    }
}

// Characters kept from the input come out in the standard form, as the writers take
// every guess: NFC with the Persian letters, no presentation forms.
TEST(GuessWord, KeepsOtherCharactersInTheStandardForm)
{
    EXPECT_EQ(PersianLetters::guessWord(u"\u0643ard"_s), u"کرد"_s);       // Arabic kaf
    EXPECT_EQ(PersianLetters::guessWord(u"\u0627\u0653mad"_s), u"آمد"_s); // alef and madda
    EXPECT_EQ(PersianLetters::guessWord(u"\uFEE9\uFEEE"_s), u"هو"_s);     // presentation forms
    EXPECT_EQ(PersianLetters::guessWord(u"x\u064Ar"_s), u"خیر"_s);        // Arabic yeh
    EXPECT_EQ(PersianLetters::guessText(u"\u0643ard \u064A"_s), u"کرد ی"_s);
}

} // namespace
