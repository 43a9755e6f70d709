// What a copy from the Forms window puts on the clipboard: tab-separated text that pastes
// into a spreadsheet as the same table.
#include "FormsTsv.h"
#include "KardanForms.h"
#include "PageText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormCell;
using mrk::FormKey;
using mrk::FormPosition;
using mrk::FormsTsv;
using mrk::FormTable;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace {

// These are the enum values, not the arrays of the same names in namespace kardan, which hold the
// rows of forms.
constexpr auto Affirmative = Polarity::Affirmative;
constexpr auto Negative = Polarity::Negative;
constexpr auto Latin = FormTable::Show::Latin;
constexpr auto Persian = FormTable::Show::Persian;
constexpr auto Both = FormTable::Show::Both;

TEST(FormsTsv, CellReadsInTheScriptsShown)
{
    // The Persian text has a zero-width non-joiner in it, which has to reach the clipboard
    // unchanged.
    const FormCell form{u"dâštam mikardam"_s, u"داشتم می\u200cکردم"_s};
    EXPECT_EQ(FormsTsv::cellText(form, Latin), u"dâštam mikardam"_s);
    EXPECT_EQ(FormsTsv::cellText(form, Persian), u"داشتم می\u200cکردم"_s);
    EXPECT_EQ(FormsTsv::cellText(form, Both), u"dâštam mikardam / داشتم می\u200cکردم"_s);
    // "-" is the same in both scripts, and a Persian form not known leaves the Latin one.
    EXPECT_EQ(FormsTsv::cellText(FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem}, Both),
              u"-"_s);
    // A null Persian text falls back to the Latin one, and with both scripts shown the " / " goes
    // too, so that no cell ends in a bare separator.
    EXPECT_EQ(FormsTsv::cellText(FormCell{u"kardam"_s, QString()}, Persian), u"kardam"_s);
    EXPECT_EQ(FormsTsv::cellText(FormCell{u"kardam"_s, QString()}, Both), u"kardam"_s);
}

TEST(FormsTsv, WholeTableHasPronounsAboveAndTensesBeside)
{
    // The first line is the header, and each line after it is a caption and six columns. The last
    // line ends in a tab because "išân" has no imperative, and no line break follows it.
    const QString expected =
        u"Tense\tman\tto\tu\tmâ\tšomâ\tišân\n"
        "Simple Past\tkardam\tkardi\tkard\tkardim\tkardid\tkardand\n"
        "Past Imperfect\tmikardam\tmikardi\tmikard\tmikardim\tmikardid\tmikardand\n"
        "Reported Past\tkardeam\tkardei\tkarde ast\tkardeim\tkardeid\tkardeand\n"
        "Reported Past Imperfect\tmikardeam\tmikardei\tmikarde ast\tmikardeim\tmikardeid\tmikardeand\n"
        "Pluperfect\tkarde budam\tkarde budi\tkarde bud\tkarde budim\tkarde budid\tkarde budand\n"
        "Reported Pluperfect\tkarde budeam\tkarde budei\tkarde bude ast\tkarde budeim\tkarde budeid\tkarde budeand\n"
        "Past Subjunctive\tkarde bâšam\tkarde bâši\tkarde bâšad\tkarde bâšim\tkarde bâšid\tkarde bâšand\n"
        "Past Progressive\tdâštam mikardam\tdâšti mikardi\tdâšt mikard\tdâštim mikardim\tdâštid mikardid\tdâštand mikardand\n"
        "Present-Future\tmikonam\tmikoni\tmikonad\tmikonim\tmikonid\tmikonand\n"
        "Present Progressive\tdâram mikonam\tdâri mikoni\tdârad mikonad\tdârim mikonim\tdârid mikonid\tdârand mikonand\n"
        "Present Subjunctive\tbekonam\tbekoni\tbekonad\tbekonim\tbekonid\tbekonand\n"
        "Simple Present\tkonam\tkoni\tkonad\tkonim\tkonid\tkonand\n"
        "Simple Future\txâham kard\txâhi kard\txâhad kard\txâhim kard\txâhid kard\txâhand kard\n"
        "Future Subjunctive\tmixâham bekonam\tmixâhi bekoni\tmixâhad bekonad\tmixâhim bekonim\tmixâhid bekonid\tmixâhand bekonand\n"
        "Imperative\t\tbekon\t\t\tbekonid\t"_s;
    EXPECT_EQ(FormsTsv::all(kardan::forms(), Affirmative, Latin), expected);
    // Selecting every position has to give the same text as all(), with the pronouns and captions
    // that a smaller selection goes without.
    EXPECT_EQ(FormsTsv::selection(kardan::forms(), Affirmative, Latin, FormsTsv::allPositions()),
              expected);
}

TEST(FormsTsv, RowStartsWithItsCaption)
{
    // Row 0 is the Simple Past; a row comes with its caption but without the line of pronouns.
    EXPECT_EQ(FormsTsv::row(kardan::forms(), Negative, Both, 0),
              u"Simple Past\tnakardam / نکردم\tnakardi / نکردی\tnakard / نکرد\tnakardim / نکردیم"
              u"\tnakardid / نکردید\tnakardand / نکردند"_s);
    // The imperative keeps the six columns, empty where it has no form.
    EXPECT_EQ(FormsTsv::row(kardan::forms(), Negative, Persian, FormKey::ImperativeRow),
              u"Imperative\t\tنکن\t\t\tنکنید\t"_s);
}

TEST(FormsTsv, ColumnStartsWithItsPronoun)
{
    // Column 4 is "šomâ": 16 lines, which are the pronoun, 14 tenses and the imperative. Equal
    // forms are not merged, so nemikardid stands both for the Past Imperfect and for the Past
    // Progressive.
    EXPECT_EQ(FormsTsv::column(kardan::forms(), Negative, Latin, 4),
              u"šomâ\nnakardid\nnemikardid\nnakardeid\nnemikardeid\nnakarde budid\n"
              u"nakarde budeid\nnakarde bâšid\nnemikardid\nnemikonid\nnemikonid\nnakonid\n"
              u"nakonid\nnaxâhid kard\nnemixâhid bekonid\nnakonid"_s);
    // The 1st person has no imperative: its column ends with the Future Subjunctive.
    const QString first = FormsTsv::column(kardan::forms(), Affirmative, Persian, 0);
    EXPECT_TRUE(first.startsWith(u"man\nکردم\nمی\u200cکردم\n"_s)) << first.toStdString();
    EXPECT_TRUE(first.endsWith(u"\nمی\u200cخواهم بکنم"_s)) << first.toStdString();
    // The pronoun and 14 tenses make 15 lines, so 14 breaks. The missing imperative leaves no
    // empty line at the end, whereas a row keeps its empty columns.
    EXPECT_EQ(first.count(u'\n'), 14);
}

TEST(FormsTsv, SelectionIsTheBlockItSpans)
{
    const FormTable forms = kardan::forms();
    // The block runs from the lowest to the highest row and column chosen, and cells in it that
    // were not chosen stay empty. {12, 1} and {8, 0} span rows 8 to 12 and columns 0 to 1: mikonam
    // in the first of five lines, three lines with just a tab, then xâhi kard in the second
    // column. Positions without a form do not widen the block, so the imperative of persons 0 and
    // 1 gives "bekon" with no tab. Rows chosen whole bring their captions.
    const struct
    {
        // Printed when the case fails, since the texts themselves differ mostly in tabs.
        const char *what;
        QList<FormPosition> positions;
        QString text;
    } cases[] = {
        {"nothing", {}, QString()},
        {"one form alone", {{2, 2}}, u"karde ast"_s},
        {"a diagonal", {{0, 0}, {1, 1}}, u"kardam\t\n\tmikardi"_s},
        {"two forms of a row", {{11, 3}, {11, 5}}, u"konim\t\tkonand"_s},
        {"given in any order", {{12, 1}, {8, 0}}, u"mikonam\t\n\t\n\t\n\t\n\txâhi kard"_s},
        {"the imperative's missing persons",
         {{FormKey::ImperativeRow, 0}, {FormKey::ImperativeRow, 1}},
         u"bekon"_s},
        {"two whole rows", FormsTsv::rowPositions(10) + FormsTsv::rowPositions(11),
         u"Present Subjunctive\tbekonam\tbekoni\tbekonad\tbekonim\tbekonid\tbekonand\n"
         u"Simple Present\tkonam\tkoni\tkonad\tkonim\tkonid\tkonand"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormsTsv::selection(forms, Affirmative, Latin, c.positions), c.text) << c.what;
}

TEST(FormsTsv, CopiesLeaveOutTheGuessMark)
{
    FormTable forms = kardan::forms();
    // The note is what puts an asterisk behind Persian forms on the HTML page; a copied form has
    // to stay the bare word.
    forms.setSpellingGuessed(u"The spelling of kardan is not in the spelling list."_s);
    EXPECT_EQ(FormsTsv::selection(forms, Affirmative, Persian, {{0, 0}}), u"کردم"_s);
}

} // namespace
