// The learner's table of a verb as the Forms window gets it: every tense and the
// imperative, both polarities, from the same forms as the main window's lists.
#include "VerbFormsBuilder.h"

#include "KardanForms.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::VerbForms;
using mrk::VerbFormsBuilder;

namespace {

constexpr auto Affirmative = VerbForms::Polarity::Affirmative;
constexpr auto Negative = VerbForms::Polarity::Negative;
constexpr int Imperative = VerbForms::ImperativeRow;

const mrk::VerbList list{u"kardan"_s, u"kon"_s, u"dâštan"_s, u"dâr"_s, u"âmadan"_s, u"â"_s};

TEST(VerbFormsBuilder, KardanIsTheTableWrittenFromGrammar)
{
    const VerbForms built = VerbFormsBuilder::build(u"kardan"_s, list);
    const VerbForms expected = kardan::forms();
    EXPECT_EQ(built.input(), u"kardan"_s);
    for (const auto polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                EXPECT_EQ(built.cell(polarity, row, person).latin,
                          expected.cell(polarity, row, person).latin)
                    << VerbForms::polarityName(polarity).toStdString() << ", "
                    << VerbForms::rowCaption(row).toStdString() << ", person " << person;
            }
        }
    }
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
    } cases[] = {
        // A compound verb keeps its first word in front, also in the imperative.
        {u"dust dâštan"_s, Affirmative, 0, 0, u"dust dâštam"_s},
        {u"dust dâštan"_s, Affirmative, 8, 0, u"dust midâram"_s},
        {u"dust dâštan"_s, Negative, 8, 2, u"dust nemidârad"_s},
        {u"dust dâštan"_s, Affirmative, Imperative, 1, u"dust dâšte bâš"_s},
        {u"dust dâštan"_s, Negative, Imperative, 4, u"dust nadâšte bâšid"_s},
        // dâštan alone has no "mi" in its Present-Future.
        {u"dâštan"_s, Affirmative, 8, 0, u"dâram"_s},
        {u"dâštan"_s, Negative, 8, 0, u"nadâram"_s},
        // A stem that begins with â: biy and nay.
        {u"âmadan"_s, Affirmative, Imperative, 1, u"biyâ"_s},
        {u"âmadan"_s, Negative, Imperative, 4, u"nayâyid"_s},
        {u"âmadan"_s, Negative, 0, 0, u"nayâmadam"_s},
        // Persian has no negative progressive: the plain tense's negative stands for it.
        {u"kardan"_s, Negative, 7, 3, u"nemikardim"_s},
        {u"kardan"_s, Negative, 9, 3, u"nemikonim"_s},
    };
    for (const auto &c : cases) {
        const VerbForms forms = VerbFormsBuilder::build(c.input, list);
        EXPECT_EQ(forms.cell(c.polarity, c.row, c.person).latin, c.latin)
            << c.input.toStdString() << ", " << VerbForms::rowCaption(c.row).toStdString();
    }
}

TEST(VerbFormsBuilder, InputIsTheVerbAsConjugated)
{
    EXPECT_EQ(VerbFormsBuilder::build(u"  Dust dâštan"_s, list).input(), u"dust dâštan"_s);
    const VerbForms forms = VerbFormsBuilder::build(u"  Dust dâštan"_s, list);
    EXPECT_EQ(forms, VerbFormsBuilder::build(u"dust dâštan"_s, list));
}

// Without a present stem the present tenses, the Future Subjunctive and the imperative
// hold "-", in both polarities, while the Simple Future is still formed.
TEST(VerbFormsBuilder, VerbWithoutPresentStemHasDashes)
{
    const VerbForms forms = VerbFormsBuilder::build(u"kardan"_s, {});
    for (const auto polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::RowCount; ++row) {
            const int tense = VerbForms::tenseAt(row);
            const bool dash = row == Imperative || (tense >= 8 && tense != 12);
            for (int person = 0; person < mrk::PersonCount; ++person) {
                if (!VerbForms::hasPerson(row, person))
                    continue;
                EXPECT_EQ(forms.cell(polarity, row, person).latin == u"-"_s, dash)
                    << VerbForms::rowCaption(row).toStdString();
            }
        }
    }
    EXPECT_EQ(forms.cell(Negative, 12, 0).latin, u"naxâham kard"_s);
}

} // namespace
