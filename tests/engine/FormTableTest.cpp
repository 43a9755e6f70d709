// The learner's table of a verb as the Forms window gets it: every tense and the
// imperative, both polarities, from the same forms as the main window's lists.
#include "Conjugation.h"

#include "KardanForms.h"
#include "SpellingTable.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormKey;
using mrk::FormTable;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace {

constexpr auto Affirmative = Polarity::Affirmative;
constexpr auto Negative = Polarity::Negative;
constexpr int Imperative = FormKey::ImperativeRow;

const mrk::VerbList list{u"kardan"_s, u"kon"_s, u"dâštan"_s, u"dâr"_s, u"âmadan"_s, u"â"_s};

const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable("verb\tkardan\tکردن\tکن\n"
                                                                   "verb\tdâštan\tداشتن\tدار\n"
                                                                   "verb\tâmadan\tآمدن\tآ\n"
                                                                   "word\tdust\tدوست\n"_ba);
    return table;
}

FormTable build(const QString &input, const mrk::VerbList &verbs = list)
{
    return mrk::Conjugation(input, verbs, spellings()).table();
}

TEST(ConjugationTable, KardanIsTheTableWrittenFromGrammar)
{
    const FormTable built = build(u"kardan"_s);
    const FormTable expected = kardan::forms();
    EXPECT_EQ(built.input(), u"kardan"_s);
    EXPECT_FALSE(built.spellingGuessed());
    for (const auto polarity : Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                const mrk::FormCell &b = built.cell(FormKey(row, person, {polarity}));
                const mrk::FormCell &e = expected.cell(FormKey(row, person, {polarity}));
                EXPECT_EQ(b.latin, e.latin) << FormKey::rowCaption(row).toStdString();
                EXPECT_EQ(b.persian, e.persian)
                    << nameOf(polarity).toStdString() << ", "
                    << FormKey::rowCaption(row).toStdString() << ", person " << person;
            }
        }
    }
    EXPECT_EQ(built, expected);
}

TEST(ConjugationTable, FormsOfOtherVerbs)
{
    const struct
    {
        QString input;
        Polarity polarity;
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
        const FormTable forms = build(c.input);
        const mrk::FormCell &cell = forms.cell(FormKey(c.row, c.person, {c.polarity}));
        EXPECT_EQ(cell.latin, c.latin)
            << c.input.toStdString() << ", " << FormKey::rowCaption(c.row).toStdString();
        EXPECT_EQ(cell.persian, c.persian)
            << c.input.toStdString() << ", " << FormKey::rowCaption(c.row).toStdString();
        EXPECT_FALSE(forms.spellingGuessed()) << c.input.toStdString();
    }
}

TEST(ConjugationTable, InputIsTheVerbAsConjugated)
{
    const FormTable forms = build(u"  Dust dâštan"_s);
    EXPECT_EQ(forms.input(), u"dust dâštan"_s);
    EXPECT_EQ(forms, build(u"dust dâštan"_s));
}

// Without a present stem the present tenses, the Future Subjunctive and the imperative
// hold "-", in both polarities, while the Simple Future is still formed.
TEST(ConjugationTable, VerbWithoutPresentStemHasDashes)
{
    const FormTable forms = build(u"kardan"_s, {});
    for (const auto polarity : Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            const int tense = row; // the rows hold the tenses in index order
            const bool dash = row == Imperative || (tense >= 8 && tense != 12);
            for (int person = 0; person < mrk::PersonCount; ++person) {
                if (!FormKey::exists(row, person))
                    continue;
                const mrk::FormCell &cell = forms.cell(FormKey(row, person, {polarity}));
                EXPECT_EQ(cell.latin == u"-"_s, dash) << FormKey::rowCaption(row).toStdString();
                EXPECT_EQ(cell.persian == u"-"_s, dash) << FormKey::rowCaption(row).toStdString();
                EXPECT_EQ(cell.status,
                          dash ? mrk::FormStatus::NoPresentStem : mrk::FormStatus::Formed);
            }
        }
    }
    EXPECT_EQ(forms.cell(FormKey(12, 0, {Negative})).latin, u"naxâham kard"_s);
    EXPECT_EQ(forms.cell(FormKey(12, 0, {Negative})).persian, u"نخواهم کرد"_s);
}

// A verb the spelling file does not know is spelt letter by letter and says so.
TEST(ConjugationTable, GuessedSpellingIsFlaggedWithItsNote)
{
    const FormTable known = build(u"dust dâštan"_s);
    EXPECT_FALSE(known.spellingGuessed());
    EXPECT_TRUE(known.spellingNote().isEmpty());

    const FormTable guessed = build(u"xar dâštan"_s);
    EXPECT_TRUE(guessed.spellingGuessed());
    EXPECT_TRUE(guessed.spellingNote().contains(u"word before the verb"_s))
        << guessed.spellingNote().toStdString();
    // The verb itself is still spelt from the file.
    EXPECT_TRUE(guessed.cell(FormKey(0, 0, {Affirmative})).persian.endsWith(u" داشتم"_s));

    const FormTable verb = build(u"xaridan"_s, {u"xaridan"_s, u"xar"_s});
    EXPECT_TRUE(verb.spellingGuessed());
    EXPECT_TRUE(verb.spellingNote().contains(u"the verb"_s)) << verb.spellingNote().toStdString();
    EXPECT_FALSE(verb.cell(FormKey(0, 0, {Affirmative})).persian.isEmpty());
}

} // namespace
