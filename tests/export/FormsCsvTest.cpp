// The CSV a flashcard program imports: the kardan file byte for byte, RFC 4180 quoting,
// forms a verb does not have, and a guessed spelling.
#include "FormsCsv.h"
#include "KardanForms.h"
#include "PageText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormCell;
using mrk::FormsCsv;
using mrk::VerbForms;

namespace {

QString fixture(const QString &name)
{
    return QString::fromUtf8(MORVELKA_EXPORT_FIXTURES) + u'/' + name;
}

// A table holding "-" everywhere, as for a verb without any stem known.
VerbForms withoutForms(const QString &input)
{
    VerbForms forms(input);
    for (const VerbForms::Polarity polarity : VerbForms::Polarities) {
        for (int row = 0; row < VerbForms::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                if (VerbForms::hasPerson(row, person))
                    forms.setCell(polarity, row, person, FormCell{u"-"_s, u"-"_s});
            }
        }
    }
    return forms;
}

TEST(FormsCsv, KardanIsTheKeptFileByteForByte)
{
    const QByteArray expected = pagetext::readFile(fixture(u"kardan-forms.csv"_s));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(FormsCsv::build(kardan::forms()), expected);
}

TEST(FormsCsv, FieldsAreQuotedOnlyWhenRfc4180AsksForIt)
{
    const std::pair<QString, QString> cases[] = {
        {u"dâštam mikardam"_s, u"dâštam mikardam"_s}, // spaces need no quotes
        {u"کرده است"_s, u"کرده است"_s},
        {QString(), QString()},
        {u"a,b"_s, u"\"a,b\""_s},
        {u"say \"ah\""_s, u"\"say \"\"ah\"\"\""_s},
        {u"two\r\nlines"_s, u"\"two\r\nlines\""_s},
        {u"one\nline"_s, u"\"one\nline\""_s},
    };
    for (const auto &[text, field] : cases)
        EXPECT_EQ(FormsCsv::field(text), field) << text.toStdString();
}

// A verb without a present stem has no present forms: no card is made of a "-".
TEST(FormsCsv, FormsTheVerbDoesNotHaveAreLeftOut)
{
    VerbForms forms = withoutForms(u"kardan"_s);
    forms.setCell(VerbForms::Polarity::Affirmative, 0, 2, FormCell{u"kard"_s, u"کرد"_s});
    forms.setCell(VerbForms::Polarity::Negative, 12, 5,
                  FormCell{u"naxâhand kard"_s, u"نخواهند کرد"_s});

    EXPECT_EQ(FormsCsv::build(forms),
              "polarity,tense,person,latin,persian,spelling\r\n"
              "affirmative,Simple Past,u,kard,کرد,known\r\n"
              "negative,Simple Future,išân,naxâhand kard,نخواهند کرد,known\r\n"_ba);
    EXPECT_EQ(FormsCsv::build(withoutForms(u"kardan"_s)),
              "polarity,tense,person,latin,persian,spelling\r\n"_ba);
}

TEST(FormsCsv, GuessedSpellingIsSaidOnEveryRecord)
{
    VerbForms forms = withoutForms(u"zarmidan"_s);
    forms.setCell(VerbForms::Polarity::Affirmative, 0, 0, FormCell{u"zarmidam"_s, u"زرمیدم"_s});
    forms.setCell(VerbForms::Polarity::Negative, VerbForms::ImperativeRow, 4,
                  FormCell{u"nazarmid"_s, u"نزرمید"_s});
    forms.setSpellingGuessed(u"The stem of zarmidan is not in the spelling list."_s);

    EXPECT_EQ(FormsCsv::build(forms), "polarity,tense,person,latin,persian,spelling\r\n"
                                      "affirmative,Simple Past,man,zarmidam,زرمیدم,guessed\r\n"
                                      "negative,Imperative,šomâ,nazarmid,نزرمید,guessed\r\n"_ba);
}

} // namespace
