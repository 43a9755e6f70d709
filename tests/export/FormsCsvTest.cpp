// The CSV a flashcard program imports: the kardan file byte for byte, RFC 4180 quoting,
// forms a verb does not have, and a guessed spelling.
#include "FormsCsv.h"

#include "Conjugation.h"
#include "KardanForms.h"
#include "PageText.h"
#include "PassiveExports.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormCell;
using mrk::FormKey;
using mrk::FormsCsv;
using mrk::FormTable;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace {

QString fixture(const QString &name)
{
    return QString::fromUtf8(MORVELKA_EXPORT_FIXTURES) + u'/' + name;
}

// A table holding "-" everywhere, as for a verb without any stem known, in the registers
// given.
FormTable withoutForms(const QString &input,
                       std::initializer_list<mrk::Register> registers = {mrk::Register::Window})
{
    FormTable forms(input);
    for (const mrk::Register reg : registers) {
        for (const Polarity polarity : Polarities) {
            for (int row = 0; row < FormKey::RowCount; ++row) {
                for (int person = 0; person < mrk::PersonCount; ++person) {
                    if (FormKey::exists(row, person))
                        forms.setCell(FormKey(row, person, {polarity, mrk::Voice::Active, reg}),
                                      FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem});
                }
            }
        }
    }
    return forms;
}

TEST(FormsCsv, KardanIsTheKeptFileByteForByte)
{
    const QByteArray expected = pagetext::readFile(fixture(u"kardan-forms.csv"_s));
    ASSERT_FALSE(expected.isEmpty());
    // The file the Forms window exports, in the written register it shows first.
    EXPECT_EQ(FormsCsv::build(kardan::forms(mrk::Register::Written)), expected);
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

// A spreadsheet opening the file runs no formula of a hostile verb list or spelling file:
// a field that would start one is kept as text behind a single quotation mark.
TEST(FormsCsv, FieldThatWouldStartAFormulaIsKeptAsText)
{
    const std::pair<QString, QString> cases[] = {
        {u"=HYPERLINK(\"http://evil.example/\")&am"_s,
         u"\"'=HYPERLINK(\"\"http://evil.example/\"\")&am\""_s},
        {u"@SUM(1)"_s, u"\"'@SUM(1)\""_s},
        {u"+1"_s, u"\"'+1\""_s},
        {u"-2+3"_s, u"\"'-2+3\""_s},
        {u"\tcmd"_s, u"\"'\tcmd\""_s},
        {u"\rcmd"_s, u"\"'\rcmd\""_s},
        {QString(QChar(u'\0')) + u"x"_s, u"\"'"_s + QChar(u'\0') + u"x\""_s},
        {u"=a,b"_s, u"\"'=a,b\""_s},
        // Only at the start: within a field they are plain letters.
        {u"mi-kardam=@"_s, u"mi-kardam=@"_s},
    };
    for (const auto &[text, field] : cases)
        EXPECT_EQ(FormsCsv::field(text), field) << text.toStdString();
}

// The verb leads every record, so that the records of a hostile input are made harmless
// too; a form that really begins with "-" reads right after the quotation mark.
TEST(FormsCsv, VerbAndFormsAreKeptAsTextInTheFile)
{
    FormTable forms = withoutForms(u"=HYPERLINK(\"http://evil.example/\")&an"_s);
    forms.setCell(mrk::FormKey(0, 0, {mrk::Polarity::Affirmative}),
                  FormCell{u"-kardam"_s, u"@SUM(1)"_s});

    EXPECT_EQ(
        FormsCsv::build(forms),
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"
        "\"'=HYPERLINK(\"\"http://evil.example/\"\")&an\",window,affirmative,active,Simple Past,man,"
        "\"'-kardam\",\"'@SUM(1)\",known,,\r\n"_ba);
}

// The register column names the register the Forms window shows, which its switch chose.
TEST(FormsCsv, RecordsNameTheRegisterShown)
{
    FormTable forms = withoutForms(u"raftan"_s, {mrk::Register::Written, mrk::Register::Spoken});
    const mrk::TableKey written{Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Written};
    const mrk::TableKey spoken{Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Spoken};
    const int presentFuture = int(mrk::TenseId::PresentFuture);
    forms.setCell(FormKey(presentFuture, 0, written), FormCell{u"miravam"_s, u"می\u200cروم"_s});
    forms.setCell(FormKey(presentFuture, 0, spoken), FormCell{u"miram"_s, u"می\u200cرم"_s});

    const QByteArray header =
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"_ba;
    EXPECT_EQ(FormsCsv::build(forms),
              QByteArray(header
                         + "raftan,written,affirmative,active,Present-Future,man,miravam,"
                           "می\u200cروم,known,,\r\n"));
    forms.setShownRegister(mrk::Register::Spoken);
    EXPECT_EQ(FormsCsv::build(forms),
              QByteArray(header
                         + "raftan,spoken,affirmative,active,Present-Future,man,miram,"
                           "می\u200cرم,known,,\r\n"));
}

// A verb without a present stem has no present forms: no card is made of a "-".
TEST(FormsCsv, FormsTheVerbDoesNotHaveAreLeftOut)
{
    FormTable forms = withoutForms(u"kardan"_s);
    forms.setCell(FormKey(0, 2, {Polarity::Affirmative}), FormCell{u"kard"_s, u"کرد"_s});
    forms.setCell(FormKey(12, 5, {Polarity::Negative}),
                  FormCell{u"naxâhand kard"_s, u"نخواهند کرد"_s});

    EXPECT_EQ(
        FormsCsv::build(forms),
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"
        "kardan,window,affirmative,active,Simple Past,u,kard,کرد,known,,\r\n"
        "kardan,window,negative,active,Simple Future,išân,naxâhand kard,نخواهند کرد,known,,\r\n"_ba);
    EXPECT_EQ(FormsCsv::build(withoutForms(u"kardan"_s)),
              "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"_ba);
}

TEST(FormsCsv, AFormThatReadsAsADashIsKept)
{
    // "  -an": the past stem is "-", so the 3rd person singular Simple Past is "-" in both
    // scripts, and it is a form all the same, kept as text after its quotation mark.
    const mrk::Conjugation conjugation(u"  -an"_s, mrk::VerbList(), mrk::SpellingTable());
    const QByteArray csv = FormsCsv::build(conjugation.table());
    EXPECT_TRUE(csv.contains(
        "\r\n\"'-an\",window,affirmative,active,Simple Past,u,\"'-\",\"'-\",guessed,\"'-\",\r\n"_ba))
        << csv.constData();
    EXPECT_TRUE(csv.contains(
        "\r\n\"'-an\",window,affirmative,active,Simple Past,man,\"'-am\",\"'-م\",guessed,\"'-æm\",\r\n"_ba));
    EXPECT_FALSE(csv.contains("Present-Future"_ba)) << "no present stem: no Present-Future";
}

// The gloss is the card's meaning: every record of the verb ends in it, quoted where its
// senses are separated by commas.
TEST(FormsCsv, EveryRecordEndsInTheVerbsGloss)
{
    FormTable forms = withoutForms(u"kardan"_s);
    forms.setCell(FormKey(0, 0, {Polarity::Affirmative}), FormCell{u"kardam"_s, u"کردم"_s});
    forms.setCell(FormKey(0, 2, {Polarity::Negative}), FormCell{u"nakard"_s, u"نکرد"_s});
    forms.setGloss(u"to do, to make"_s);
    EXPECT_EQ(FormsCsv::build(forms),
              "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"
              "kardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,,"
              "\"to do, to make\"\r\n"
              "kardan,window,negative,active,Simple Past,u,nakard,نکرد,known,,"
              "\"to do, to make\"\r\n"_ba);
}

TEST(FormsCsv, GuessedSpellingIsSaidOnEveryRecord)
{
    FormTable forms = withoutForms(u"zarmidan"_s);
    forms.setCell(FormKey(0, 0, {Polarity::Affirmative}), FormCell{u"zarmidam"_s, u"زرمیدم"_s});
    forms.setCell(FormKey(FormKey::ImperativeRow, 4, {Polarity::Negative}),
                  FormCell{u"nazarmid"_s, u"نزرمید"_s});
    forms.setSpellingGuessed(u"The stem of zarmidan is not in the spelling list."_s);

    EXPECT_EQ(FormsCsv::build(forms),
              "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"
              "zarmidan,window,affirmative,active,Simple Past,man,zarmidam,زرمیدم,guessed,,\r\n"
              "zarmidan,window,negative,active,Imperative,šomâ,nazarmid,نزرمید,guessed,,\r\n"_ba);
}

// The passive's records follow the active's under the same header, in the voice column.
TEST(FormsCsv, ThePassiveFollowsTheActiveInItsVoice)
{
    const QByteArray csv = FormsCsv::build(passive::writtenForms(u"neveštan"_s));
    EXPECT_TRUE(csv.startsWith(
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"
        "neveštan,written,affirmative,active,Simple Past,man,neveštam,نوشتم,known,"_ba));
    const qsizetype passive = csv.indexOf(",passive,");
    ASSERT_GT(passive, 0);
    EXPECT_FALSE(csv.mid(passive).contains(",active,"_ba)) << "the active comes first";
    EXPECT_TRUE(csv.contains(
        "\r\nneveštan,written,affirmative,passive,Simple Past,man,nevešte šodam,نوشته شدم,known,"_ba));
    EXPECT_TRUE(
        csv.contains("\r\nneveštan,written,negative,passive,Pluperfect,u,nevešte našode bud,"
                     "نوشته نشده بود,known,"_ba));
    EXPECT_FALSE(csv.contains("passive,Imperative"_ba)) << "the passive has no imperative";
    // An intransitive verb has no passive records, and the same header.
    const QByteArray raftan = FormsCsv::build(passive::writtenForms(u"raftan"_s));
    EXPECT_TRUE(raftan.startsWith(FormsCsv::header().toUtf8()));
    EXPECT_FALSE(raftan.contains(",passive,"_ba));
    EXPECT_TRUE(raftan.contains(",active,"_ba));
}

} // namespace
