// The learner's table of a verb as the Forms window gets it: every tense and the
// imperative, both polarities, from the same forms as the main window's lists.
#include "VerbFormsBuilder.h"

#include "KardanForms.h"
#include "SpellingTable.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::VerbForms;
using mrk::VerbFormsBuilder;

namespace {

constexpr auto Affirmative = VerbForms::Polarity::Affirmative;
constexpr auto Negative = VerbForms::Polarity::Negative;
constexpr int Imperative = VerbForms::ImperativeRow;

const mrk::VerbList list{u"kardan"_s, u"kon"_s, u"dâštan"_s, u"dâr"_s, u"âmadan"_s, u"â"_s};

const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable("verb\tkardan\tکردن\tکن\n"
                                                                   "verb\tdâštan\tداشتن\tدار\n"
                                                                   "verb\tâmadan\tآمدن\tآ\n"
                                                                   "word\tdust\tدوست\n"_ba);
    return table;
}

VerbForms build(const QString &input, const mrk::VerbList &verbs = list)
{
    return VerbFormsBuilder::build(input, verbs, spellings());
}

TEST(VerbFormsBuilder, KardanIsTheTableWrittenFromGrammar)
{
    const VerbForms built = build(u"kardan"_s);
    const VerbForms expected = kardan::forms();
    EXPECT_EQ(built.input(), u"kardan"_s);
    EXPECT_FALSE(built.spellingGuessed());
    for (const auto polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                const mrk::FormCell &b = built.cell(polarity, row, person);
                const mrk::FormCell &e = expected.cell(polarity, row, person);
                EXPECT_EQ(b.latin, e.latin) << VerbForms::rowCaption(row).toStdString();
                EXPECT_EQ(b.persian, e.persian)
                    << VerbForms::polarityName(polarity).toStdString() << ", "
                    << VerbForms::rowCaption(row).toStdString() << ", person " << person;
            }
        }
    }
    EXPECT_EQ(built, expected);
}

TEST(VerbFormsBuilder, FormsOfOtherVerbs)
{
    const struct
    {
        QString input;
        VerbForms::Polarity polarity;
        int row;
        int person;
        QString latin;
        QString persian;
    } cases[] = {
        // A compound verb keeps its first word in front, also in the imperative.
        {u"dust dâštan"_s, Affirmative, 0, 0, u"dust dâštam"_s, u"دوست داشتم"_s},
        {u"dust dâštan"_s, Affirmative, 8, 0, u"dust midâram"_s, u"دوست می\u200cدارم"_s},
        {u"dust dâštan"_s, Negative, 8, 2, u"dust nemidârad"_s, u"دوست نمی\u200cدارد"_s},
        {u"dust dâštan"_s, Affirmative, Imperative, 1, u"dust dâšte bâš"_s, u"دوست داشته باش"_s},
        {u"dust dâštan"_s, Negative, Imperative, 4, u"dust nadâšte bâšid"_s,
         u"دوست نداشته باشید"_s},
        // dâštan alone has no "mi" in its Present-Future.
        {u"dâštan"_s, Affirmative, 8, 0, u"dâram"_s, u"دارم"_s},
        {u"dâštan"_s, Negative, 8, 0, u"nadâram"_s, u"ندارم"_s},
        // A stem that begins with â: biy and nay.
        {u"âmadan"_s, Affirmative, Imperative, 1, u"biyâ"_s, u"بیا"_s},
        {u"âmadan"_s, Negative, Imperative, 4, u"nayâyid"_s, u"نیایید"_s},
        {u"âmadan"_s, Negative, 0, 0, u"nayâmadam"_s, u"نیامدم"_s},
        // Persian has no negative progressive: the plain tense's negative stands for it.
        {u"kardan"_s, Negative, 7, 3, u"nemikardim"_s, u"نمی\u200cکردیم"_s},
        {u"kardan"_s, Negative, 9, 3, u"nemikonim"_s, u"نمی\u200cکنیم"_s},
    };
    for (const auto &c : cases) {
        const VerbForms forms = build(c.input);
        const mrk::FormCell &cell = forms.cell(c.polarity, c.row, c.person);
        EXPECT_EQ(cell.latin, c.latin)
            << c.input.toStdString() << ", " << VerbForms::rowCaption(c.row).toStdString();
        EXPECT_EQ(cell.persian, c.persian)
            << c.input.toStdString() << ", " << VerbForms::rowCaption(c.row).toStdString();
        EXPECT_FALSE(forms.spellingGuessed()) << c.input.toStdString();
    }
}

TEST(VerbFormsBuilder, InputIsTheVerbAsConjugated)
{
    const VerbForms forms = build(u"  Dust dâštan"_s);
    EXPECT_EQ(forms.input(), u"dust dâštan"_s);
    EXPECT_EQ(forms, build(u"dust dâštan"_s));
}

// Without a present stem the present tenses, the Future Subjunctive and the imperative
// hold "-", in both polarities, while the Simple Future is still formed.
TEST(VerbFormsBuilder, VerbWithoutPresentStemHasDashes)
{
    const VerbForms forms = build(u"kardan"_s, {});
    for (const auto polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::RowCount; ++row) {
            const int tense = VerbForms::tenseAt(row);
            const bool dash = row == Imperative || (tense >= 8 && tense != 12);
            for (int person = 0; person < mrk::PersonCount; ++person) {
                if (!VerbForms::hasPerson(row, person))
                    continue;
                const mrk::FormCell &cell = forms.cell(polarity, row, person);
                EXPECT_EQ(cell.latin == u"-"_s, dash) << VerbForms::rowCaption(row).toStdString();
                EXPECT_EQ(cell.persian == u"-"_s, dash) << VerbForms::rowCaption(row).toStdString();
            }
        }
    }
    EXPECT_EQ(forms.cell(Negative, 12, 0).latin, u"naxâham kard"_s);
    EXPECT_EQ(forms.cell(Negative, 12, 0).persian, u"نخواهم کرد"_s);
}

// A verb the spelling file does not know is spelt letter by letter and says so.
TEST(VerbFormsBuilder, GuessedSpellingIsFlaggedWithItsNote)
{
    const VerbForms known = build(u"dust dâštan"_s);
    EXPECT_FALSE(known.spellingGuessed());
    EXPECT_TRUE(known.spellingNote().isEmpty());

    const VerbForms guessed = build(u"xar dâštan"_s);
    EXPECT_TRUE(guessed.spellingGuessed());
    EXPECT_TRUE(guessed.spellingNote().contains(u"word before the verb"_s))
        << guessed.spellingNote().toStdString();
    // The verb itself is still spelt from the file.
    EXPECT_TRUE(guessed.cell(Affirmative, 0, 0).persian.endsWith(u" داشتم"_s));

    const VerbForms verb = build(u"xaridan"_s, {u"xaridan"_s, u"xar"_s});
    EXPECT_TRUE(verb.spellingGuessed());
    EXPECT_TRUE(verb.spellingNote().contains(u"the verb"_s)) << verb.spellingNote().toStdString();
    EXPECT_FALSE(verb.cell(Affirmative, 0, 0).persian.isEmpty());
}

} // namespace
