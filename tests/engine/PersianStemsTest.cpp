// The Persian spellings a verb's forms are built from: read from the spelling file where
// it has them, derived by the suffix rule, or guessed, and marked when guessed.
#include "PersianStems.h"
#include "SpellingTable.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::PersianStems;
using Part = mrk::PersianStems::Part;

namespace {

// Checks the Persian spellings PersianStems::find returns for a split verb and the flags saying
// which of them were guessed. Each StemsCase holds the inputs of one call and the fields expected
// back, and one parameterised body runs them all against the table built here. A last test repeats
// one of the calls with an empty table. The cases share the table, so editing one of its lines can
// turn a spelling that was read into a derived or guessed one.
const mrk::SpellingTable &table()
{
    // Built on the first call and then shared by reference. Three verb lines stop after the
    // infinitive on purpose: xândan and xâbânidan get their present stem from the suffix rule,
    // while pichidan fits no rule and has it guessed. Adding a stem to any of them would leave
    // that path untested.
    static const mrk::SpellingTable t = mrk::readSpellingTable("verb\tkardan\tکردن\tکن\n"
                                                               "verb\tdâštan\tداشتن\tدار\n"
                                                               "verb\tgaštan\tگشتن\tگرد\n"
                                                               "verb\tâmadan\tآمدن\tآ\n"
                                                               "verb\tgoftan\tگفتن\tگو\n"
                                                               "verb\traftan\tرفتن\tرو\n"
                                                               "verb\txândan\tخواندن\n"
                                                               "verb\txâbânidan\tخوابانیدن\n"
                                                               "verb\tmândan\tماندن\tمان\n"
                                                               "verb\tpichidan\tپیچیدن\n"
                                                               "word\tdust\tدوست\n"
                                                               "word\tbar\tبر\n"
                                                               "word\tbe\tبه\n"
                                                               "word\tdonyâ\tدنیا\n"_ba);
    return t;
}

// Filled by position: the name, three Latin inputs, four Persian spellings, then the flags. Seven
// neighbouring fields are QString, so two swapped values still compile and show up only as a
// failing case.
struct StemsCase
{
    // Becomes the test's name through the lambda at the end of the list, so it must be unique and
    // hold only letters, digits and underscores.
    const char *name;
    QString preverb; // as the paradigm builder splits it, with its space
    // May carry words or a leading space of its own. "be " with "donyâ âmadan" expects به دنیا as
    // the preverb and آمدن alone as the infinitive.
    QString verb;
    QString latinStem; // as the verb list stores it; empty: none
    // Expected without the space the Latin preverb ends in: "dust " gives دوست.
    QString persianPreverb;
    QString infinitive;
    // The infinitive without its final ن, as in کردن to کرد. The verb "an" is the exception: ان
    // expects an empty stem, not ا.
    QString pastStem;
    // Empty whenever latinStem is empty, even if the table has a stem: kardan without "kon" does
    // not get کن.
    QString presentStem;
    // A stem made by the suffix rule counts as known only when the verb has a line: xândan expects
    // no flag, gozarândan expects Verb and PresentStem. With no Latin stem PresentStem stays
    // unset, so šostan expects Verb alone.
    PersianStems::Parts guessed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StemsCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const StemsCase &c, std::ostream *os)
{
    *os << c.name;
}

// The instances run as Verbs/FindStems, which lets the plain TEST at the end use the name
// FindStems without clashing with this fixture.
class FindStems : public testing::TestWithParam<StemsCase>
{};

TEST_P(FindStems, GivesTheseSpellings)
{
    const StemsCase &c = GetParam();
    const PersianStems stems = PersianStems::find(c.preverb, c.verb, c.latinStem, table());
    EXPECT_EQ(stems.preverb, c.persianPreverb);
    EXPECT_EQ(stems.infinitive, c.infinitive);
    EXPECT_EQ(stems.pastStem, c.pastStem);
    EXPECT_EQ(stems.presentStem, c.presentStem);
    // The spellings alone can't show which path produced them, since a good guess equals the
    // table's entry. Only the flags tell the two apart.
    EXPECT_EQ(stems.guessed, c.guessed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Verbs, FindStems,
    testing::Values(
        StemsCase{"simple_verb_from_file", u""_s, u"kardan"_s, u"kon"_s,
                  u""_s, u"کردن"_s, u"کرد"_s, u"کن"_s, {}},
        StemsCase{"u_stem", u""_s, u"goftan"_s, u"gu"_s,
                  u""_s, u"گفتن"_s, u"گفت"_s, u"گو"_s, {}},
        StemsCase{"ow_stem", u""_s, u"raftan"_s, u"row"_s,
                  u""_s, u"رفتن"_s, u"رفت"_s, u"رو"_s, {}},
        StemsCase{"a_stem", u""_s, u"âmadan"_s, u"â"_s,
                  u""_s, u"آمدن"_s, u"آمد"_s, u"آ"_s, {}},
        StemsCase{"compound_from_file", u"dust "_s, u"dâštan"_s, u"dâr"_s,
                  u"دوست"_s, u"داشتن"_s, u"داشت"_s, u"دار"_s, {}},
        StemsCase{"prefixed_from_file", u"bar "_s, u"gaštan"_s, u"gard"_s,
                  u"بر"_s, u"گشتن"_s, u"گشت"_s, u"گرد"_s, {}},
        StemsCase{"no_present_stem", u""_s, u"kardan"_s, u""_s,
                  u""_s, u"کردن"_s, u"کرد"_s, u""_s, {}},
        // The suffix rules on the Persian infinitive, for a line without a stem.
        StemsCase{"andan_rule", u""_s, u"xândan"_s, u"xân"_s,
                  u""_s, u"خواندن"_s, u"خواند"_s, u"خوان"_s, {}},
        StemsCase{"anidan_rule", u""_s, u"xâbânidan"_s, u"xâbân"_s,
                  u""_s, u"خوابانیدن"_s, u"خوابانید"_s, u"خوابان"_s, {}},
        StemsCase{"andan_verb_with_its_own_stem", u""_s, u"mândan"_s, u"mân"_s,
                  u""_s, u"ماندن"_s, u"ماند"_s, u"مان"_s, {}},
        // A line without a stem for a verb outside the suffix rules: the stem is guessed.
        StemsCase{"line_without_stem", u""_s, u"pichidan"_s, u"pich"_s,
                  u""_s, u"پیچیدن"_s, u"پیچید"_s, u"پیچ"_s, Part::PresentStem},
        // Guesses, marked by part.
        StemsCase{"unknown_first_word", u"xub "_s, u"kardan"_s, u"kon"_s,
                  u"خوب"_s, u"کردن"_s, u"کرد"_s, u"کن"_s, Part::Preverb},
        StemsCase{"unknown_verb", u""_s, u"neveštan"_s, u"nevis"_s,
                  u""_s, u"نوشتن"_s, u"نوشت"_s, u"نویس"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_verb_u_stem", u""_s, u"puyidan"_s, u"pu"_s,
                  u""_s, u"پوییدن"_s, u"پویید"_s, u"پو"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_verb_a_stem", u""_s, u"âzmudan"_s, u"âzmâ"_s,
                  u""_s, u"آزمودن"_s, u"آزمود"_s, u"آزما"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_verb_ow_stem", u""_s, u"šenoftan"_s, u"šenow"_s,
                  u""_s, u"شنفتن"_s, u"شنفت"_s, u"شنو"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_vowel_initial_verb", u""_s, u"oftâdan"_s, u"oft"_s,
                  u""_s, u"افتادن"_s, u"افتاد"_s, u"افت"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_andan_verb_guessed", u""_s, u"gozarândan"_s, u"gozarân"_s,
                  u""_s, u"گزراندن"_s, u"گزراند"_s, u"گزران"_s, Part::Verb | Part::PresentStem},
        StemsCase{"unknown_verb_without_stem", u""_s, u"šostan"_s, u""_s,
                  u""_s, u"شستن"_s, u"شست"_s, u""_s, Part::Verb},
        // More than one space after the first word: the verb's own words join the preverb.
        StemsCase{"three_words", u"be "_s, u"donyâ âmadan"_s, u""_s,
                  u"به دنیا"_s, u"آمدن"_s, u"آمد"_s, u""_s, {}},
        StemsCase{"two_spaces_after_first_word", u"dust "_s, u" dâštan"_s, u""_s,
                  u"دوست"_s, u"داشتن"_s, u"داشت"_s, u""_s, {}},
        StemsCase{"three_words_andan_rule", u"be "_s, u"donyâ xândan"_s, u"donyâ xân"_s,
                  u"به دنیا"_s, u"خواندن"_s, u"خواند"_s, u"خوان"_s, {}},
        // The verb "an" alone has an empty past stem.
        StemsCase{"an_alone", u""_s, u"an"_s, u""_s,
                  u""_s, u"ان"_s, u""_s, u""_s, Part::Verb}),
    [](const testing::TestParamInfo<StemsCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(FindStems, WithoutASpellingFileEverythingIsGuessed)
{
    // Same inputs as compound_from_file and the same four spellings expected. Only the flags
    // differ: none there, all three here.
    const mrk::SpellingTable empty;
    const PersianStems stems = PersianStems::find(u"dust "_s, u"dâštan"_s, u"dâr"_s, empty);
    EXPECT_EQ(stems.preverb, u"دوست"_s);
    EXPECT_EQ(stems.infinitive, u"داشتن"_s);
    EXPECT_EQ(stems.pastStem, u"داشت"_s);
    EXPECT_EQ(stems.presentStem, u"دار"_s);
    EXPECT_EQ(stems.guessed, Part::Preverb | Part::Verb | Part::PresentStem);
}

} // namespace
