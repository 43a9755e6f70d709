// The saved page's bytes: its 37 lines, the column order of its three tables, and the
// safe forms of whatever the input box and the lists hold.
#include "HtmlPage.h"
#include "PageText.h"

#include "Conjugation.h"
#include "PersonTables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::ConjugationGrid;
using mrk::HtmlPage;

namespace {

const mrk::PersonTable &pronouns()
{
    return mrk::PersonTables::standard().pronouns;
}

// Lines of the page, counted from 1, where each table's header row stands.
constexpr int HeaderLines[] = {10, 19, 28};

QString line(const QStringList &lines, int number)
{
    return lines.value(number - 1);
}

TEST(HtmlPage, XandanPageIsTheKeptPageByteForByte)
{
    const QByteArray expected = pagetext::readFile(QString::fromUtf8(MORVELKA_EXPORT_FIXTURES)
                                                   + u"/xandan.htm"_s);
    ASSERT_FALSE(expected.isEmpty());

    const QByteArray page = HtmlPage::build(u"xândan"_s, mrk::Conjugation(u"xândan"_s, {}).grid(),
                                            pronouns());

    // Compared as a whole; GoogleTest shows the differing lines of the two.
    EXPECT_EQ(page.toStdString(), expected.toStdString());
}

TEST(HtmlPage, VerbWithoutPresentStemShowsDashesAndStillFormsTheSimpleFuture)
{
    const QStringList lines = pagetext::lines(
        HtmlPage::build(u"kardan"_s, mrk::Conjugation(u"kardan"_s, {}).grid(), pronouns()));
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(line(lines, 5), u"<title>kardan</title>"_s);

    for (int person = 0; person < mrk::PersonCount; ++person) {
        const QStringList present = pagetext::cells(line(lines, HeaderLines[1] + 1 + person));
        EXPECT_EQ(present,
                  (QStringList{pronouns()[std::size_t(person)], u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
    }

    const QStringList simpleFuture{u"xâham kard"_s, u"xâhi kard"_s,  u"xâhad kard"_s,
                                   u"xâhim kard"_s, u"xâhid kard"_s, u"xâhand kard"_s};
    for (int person = 0; person < mrk::PersonCount; ++person) {
        const QStringList future = pagetext::cells(line(lines, HeaderLines[2] + 1 + person));
        EXPECT_EQ(future,
                  (QStringList{pronouns()[std::size_t(person)], simpleFuture.at(person), u"-"_s}));
    }

    // The past tenses do not need the present stem.
    EXPECT_EQ(pagetext::cells(line(lines, HeaderLines[0] + 1)).value(1), u"kardam"_s);
}

// Each column holds the list its header names, with the pronoun of the row from the
// table given: every cell of this grid names its own tense and person.
TEST(HtmlPage, ColumnsFollowTheirHeadersInThePageOrder)
{
    ConjugationGrid grid;
    for (int tense = 0; tense < mrk::TenseCount; ++tense) {
        for (int person = 1; person <= mrk::PersonCount; ++person)
            grid.append(tense, u"t%1p%2"_s.arg(tense).arg(person));
    }
    const mrk::PersonTable ownPronouns{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s};

    using Column = std::pair<QString, int>; // header text, tense written under it
    const std::vector<std::vector<Column>> tables{
        {{u"Simple Past"_s, 0},
         {u"Past Imperfect"_s, 1},
         {u"Past Progressive"_s, 7},
         {u"Reported Past (RP)"_s, 2},
         {u"RP Imperfect"_s, 3},
         {u"Pluperfect"_s, 4},
         {u"Reported Pluperfect"_s, 5},
         {u"Past Subjunctive"_s, 6}},
        {{u"Present-Future"_s, 8},
         {u"Simple Present"_s, 11},
         {u"Present Progressive"_s, 9},
         {u"Present Subjunctive"_s, 10}},
        {{u"Simple Future"_s, 12}, {u"Future Subjunctive"_s, 13}},
    };

    const QStringList lines = pagetext::lines(HtmlPage::build(u"t"_s, grid, ownPronouns));
    ASSERT_EQ(lines.size(), 37);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(testing::Message() << "table " << t + 1);
        const int header = HeaderLines[t];
        EXPECT_EQ(line(lines, header - 1), u"<table>"_s);
        EXPECT_EQ(line(lines, header + 7), u"</table>"_s);

        QStringList headers{u"&nbsp;"_s};
        for (const Column &column : tables[t])
            headers.append(column.first);
        EXPECT_EQ(pagetext::cells(line(lines, header)), headers);

        for (int person = 1; person <= mrk::PersonCount; ++person) {
            QStringList expected{u"P%1"_s.arg(person)};
            for (const Column &column : tables[t])
                expected.append(u"t%1p%2"_s.arg(column.second).arg(person));
            EXPECT_EQ(pagetext::cells(line(lines, header + person)), expected);
        }
    }
}

struct SafeFormCase
{
    const char *name;
    QString text;     // typed into the input box, and so in a cell through the preverb
    QString expected; // how it stands in the page, read back as Windows-1252
};

// Names the case in test names and failure reports.
void PrintTo(const SafeFormCase &c, std::ostream *os)
{
    *os << c.name;
}

class HtmlPageSafeForms : public testing::TestWithParam<SafeFormCase>
{};

// The text goes into the title and into one cell (Simple Future, 1st plural); both are
// written the same way, and the page keeps its 37 lines.
TEST_P(HtmlPageSafeForms, TitleAndCellsAreWrittenSafely)
{
    const SafeFormCase &c = GetParam();
    ConjugationGrid grid;
    for (int tense = 0; tense < mrk::TenseCount; ++tense) {
        for (int person = 0; person < mrk::PersonCount; ++person)
            grid.append(tense, tense == 12 && person == 3 ? c.text : u"f"_s);
    }

    const QByteArray page = HtmlPage::build(c.text, grid, pronouns());
    const QStringList lines = pagetext::lines(page);
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(line(lines, 5), u"<title>"_s + c.expected + u"</title>"_s);
    EXPECT_EQ(pagetext::cells(line(lines, HeaderLines[2] + 4)),
              (QStringList{u"mâ"_s, c.expected, u"f"_s}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HtmlPageSafeForms,
    testing::Values(SafeFormCase{"OrdinaryInputUnchanged", u"dust dâštan"_s, u"dust dâštan"_s},
                    SafeFormCase{"CodePageLettersUnchanged", u"šž€ éü"_s, u"šž€ éü"_s},
                    SafeFormCase{"Script", u"<script>alert(1)</script>"_s,
                                 u"&lt;script&gt;alert(1)&lt;/script&gt;"_s},
                    SafeFormCase{"Ampersands", u"a & b &amp;"_s, u"a &amp; b &amp;amp;"_s},
                    SafeFormCase{"QuotesStayAsTheyAre", u"\"q\" 'a'"_s, u"\"q\" 'a'"_s},
                    SafeFormCase{"ArabicShin", u"ش"_s, u"&#1588;"_s},
                    SafeFormCase{"OutsideBasicPlane", u"x\U0001F600y"_s, u"x&#128512;y"_s},
                    SafeFormCase{"MarkupAroundArabic", u"<ش&>"_s, u"&lt;&#1588;&amp;&gt;"_s},
                    SafeFormCase{"LineBreaksKeepOneRowALine", u"a\r\nb"_s, u"a&#13;&#10;b"_s}));

// Characters the code page lacks are written in plain ASCII, so the page's declared
// windows-1252 stays true; characters it has are single bytes.
TEST(HtmlPage, CodePageBytesAndReferences)
{
    ConjugationGrid grid;
    for (int tense = 0; tense < mrk::TenseCount; ++tense) {
        for (int person = 0; person < mrk::PersonCount; ++person)
            grid.append(tense, u"f"_s);
    }
    const QByteArray page = HtmlPage::build(u"âšž ش\U0001F600"_s, grid, pronouns());
    EXPECT_TRUE(page.contains("<title>\xE2\x9A\x9E &#1588;&#128512;</title>\r\n"_ba));
}

} // namespace
