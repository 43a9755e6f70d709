// The digits 1, 2 and 3 type the letters a plain keyboard lacks.
#include "TransliterationKeys.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::TransliterationKeys;

TEST(TransliterationKeys, DigitsOneToThreeGiveThePrecomposedLetters)
{
    // Each result is a single code unit, â, š or ž, not a plain letter followed by a combining
    // mark.
    EXPECT_EQ(TransliterationKeys::map(u'1'), char16_t(0x00E2));
    EXPECT_EQ(TransliterationKeys::map(u'2'), char16_t(0x0161));
    EXPECT_EQ(TransliterationKeys::map(u'3'), char16_t(0x017E));
}

TEST(TransliterationKeys, EverythingElsePassesUnchanged)
{
    // Only the ASCII digits are keys: the Arabic-Indic one (U+0661) and the full-width one
    // (U+FF11) stay as they are, and so does an â already typed.
    for (char16_t c :
         {u'0', u'4', u'5', u'9', u'a', u'A', u'\b', u'\r', u' ', u'\u00e2', u'\u0661', u'\uff11'})
        EXPECT_EQ(TransliterationKeys::map(c), c) << int(c);
}

TEST(TransliterationKeys, TypedTextMapsEveryDigit)
{
    EXPECT_EQ(TransliterationKeys::mapTyped(u"123"_s), u"âšž"_s);
    EXPECT_EQ(TransliterationKeys::mapTyped(u"d1"_s), u"dâ"_s);
    EXPECT_EQ(TransliterationKeys::mapTyped(u"x40"_s), u"x40"_s);
    EXPECT_EQ(TransliterationKeys::mapTyped(QString()), QString());
}
