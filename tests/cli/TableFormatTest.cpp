// The readable tables, written in-process: alignment, caption rows, blank lines.
#include "TableFormat.h"
#include "KardanRecord.h"
#include "PersonTables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each group holds up to four tenses, so fourteen make groups of 4, 4, 4 and 2. A column is as
// wide as its longest text, caption or form, plus two spaces: "karde budand" has 12 characters
// against 10 in "Pluperfect", so the next column starts 14 further on. Widths count characters,
// not UTF-8 bytes, and the last column has no padding. The text starts right after the opening
// parenthesis, as a line break there would belong to the string.
const QString KardanTable = uR"(kardan

      Simple Past  Past Imperfect  Reported Past  Reported Past Imperfect
man   kardam       mikardam        kardeam        mikardeam
to    kardi        mikardi         kardei         mikardei
u     kard         mikard          karde ast      mikarde ast
mâ    kardim       mikardim        kardeim        mikardeim
šomâ  kardid       mikardid        kardeid        mikardeid
išân  kardand      mikardand       kardeand       mikardeand

      Pluperfect    Reported Pluperfect  Past Subjunctive  Past Progressive
man   karde budam   karde budeam         karde bâšam       dâštam mikardam
to    karde budi    karde budei          karde bâši        dâšti mikardi
u     karde bud     karde bude ast       karde bâšad       dâšt mikard
mâ    karde budim   karde budeim         karde bâšim       dâštim mikardim
šomâ  karde budid   karde budeid         karde bâšid       dâštid mikardid
išân  karde budand  karde budeand        karde bâšand      dâštand mikardand

      Present-Future  Present Progressive  Present Subjunctive  Simple Present
man   mikonam         dâram mikonam        bekonam              konam
to    mikoni          dâri mikoni          bekoni               koni
u     mikonad         dârad mikonad        bekonad              konad
mâ    mikonim         dârim mikonim        bekonim              konim
šomâ  mikonid         dârid mikonid        bekonid              konid
išân  mikonand        dârand mikonand      bekonand             konand

      Simple Future  Future Subjunctive
man   xâham kard     mixâham bekonam
to    xâhi kard      mixâhi bekoni
u     xâhad kard     mixâhad bekonad
mâ    xâhim kard     mixâhim bekonim
šomâ  xâhid kard     mixâhid bekonid
išân  xâhand kard    mixâhand bekonand
)"_s;

TEST(TableFormat, KardanStandsInTheWindowsFourCaptionRowsWithAlignedColumns)
{
    mrk::TableFormat format;
    QByteArray out;
    format.append(out, kardanRecord());
    EXPECT_EQ(QString::fromUtf8(out), KardanTable);
}

TEST(TableFormat, ABlankLineStandsBetweenTwoTablesAndNoneAfterTheLast)
{
    // One format object writes both tables, since it has to know at the second call that a table
    // came before.
    mrk::TableFormat format;
    // Text already in the buffer must not bring a blank line before the first table: the separator
    // depends on the tables this format has written, not on whether the buffer is empty.
    QByteArray out = "earlier output\n";
    mrk::CliRecord second = kardanRecord();
    second.input = u"  Kardan"_s; // the input line shows the text as given
    format.append(out, kardanRecord());
    format.append(out, second);
    QString secondTable = KardanTable;
    // Replaces the six letters of "kardan" in the input line; the rest of the table stays the
    // same, as the input text has no influence on the columns.
    secondTable.replace(0, 6, second.input);
    EXPECT_EQ(QString::fromUtf8(out), u"earlier output\n"_s + KardanTable + u'\n' + secondTable);
}

TEST(TableFormat, TheImperativeIsAFifthGroupOnlyWhenAskedFor)
{
    mrk::CliRecord record = kardanRecord();
    QByteArray plain;
    // The record does hold an imperative, but a format made with the defaults leaves it out.
    mrk::TableFormat().append(plain, record);
    EXPECT_EQ(QString::fromUtf8(plain), KardanTable);

    mrk::TableFormat format(true);
    QByteArray out;
    format.append(out, record);
    // Dashes are cells like others, so the group is still written, with both of its rows.
    record.imperative = {u"-"_s, u"-"_s};
    format.append(out, record);
    // KardanTable ends with a line end, so the line break that opens this literal makes the blank
    // line before the fifth group.
    const QString withImperative = KardanTable + uR"(
      Imperative
to    bekon
šomâ  bekonid
)"_s;
    const QString withDashes = KardanTable + uR"(
      Imperative
to    -
šomâ  -
)"_s;
    EXPECT_EQ(QString::fromUtf8(out), withImperative + u'\n' + withDashes);
}

TEST(TableFormat, EmptyCellsAndDashesKeepTheColumnsInPlace)
{
    // Cells as the verb "an" and a verb without a present stem have them: the Simple Past
    // of "an" has no 3rd person singular at all, and "-" fills the tenses that need a
    // present stem.
    mrk::CliRecord record = kardanRecord();
    record.input = u"   an"_s;
    // The null string is at index 2, the row of u.
    const QStringList simplePast{u"am"_s, u"i"_s, QString(), u"im"_s, u"id"_s, u"and"_s};
    for (int person = 0; person < mrk::PersonCount; ++person) {
        record.grid.cell(0, person) = simplePast[person];
        // Tense 12, the Simple Future, is left alone: its forms, such as "xâham kard", are built
        // on the past stem.
        for (int tense : {8, 9, 10, 11, 13})
            record.grid.cell(tense, person) = u"-"_s;
    }
    mrk::TableFormat format;
    QByteArray out;
    format.append(out, record);
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    // One input line, four groups of eight lines (a blank, the captions and six persons), and the
    // empty piece that split() gives after the last line end: 34 in all.
    ASSERT_EQ(lines.size(), 1 + 4 * 8 + 1);
    // In the row of u the missing form becomes 13 spaces, the 11 of "Simple Past" and the gap of
    // two, so "mikard" stays under its caption.
    EXPECT_EQ(lines.mid(0, 9).join(u'\n'), uR"(   an

      Simple Past  Past Imperfect  Reported Past  Reported Past Imperfect
man   am           mikardam        kardeam        mikardeam
to    i            mikardi         kardei         mikardei
u                  mikard          karde ast      mikarde ast
mâ    im           mikardim        kardeim        mikardeim
šomâ  id           mikardid        kardeid        mikardeid
išân  and          mikardand       kardeand       mikardeand)"_s);
    EXPECT_EQ(lines.mid(17).join(u'\n'), uR"(
      Present-Future  Present Progressive  Present Subjunctive  Simple Present
man   -               -                    -                    -
to    -               -                    -                    -
u     -               -                    -                    -
mâ    -               -                    -                    -
šomâ  -               -                    -                    -
išân  -               -                    -                    -

      Simple Future  Future Subjunctive
man   xâham kard     -
to    xâhi kard      -
u     xâhad kard     -
mâ    xâhim kard     -
šomâ  xâhid kard     -
išân  xâhand kard    -
)"_s);
}

// The record holds the raw ESC, and escaping happens while the table is written, so widths have to
// be measured on the escaped text.
TEST(TableFormat, ControlCharactersAreShownEscapedAndTheColumnsFitTheEscapes)
{
    // A verb whose past stem holds ESC [ 2 J, the terminal's "clear the screen": its
    // Simple Past is the stem and the personal endings.
    mrk::CliRecord record = kardanRecord();
    record.input = u"kar\u001b[2Jdan"_s;
    const QString stem = u"kar\u001b[2Jd"_s;
    const QStringList endings{u"am"_s, u"i"_s, QString(), u"im"_s, u"id"_s, u"and"_s};
    for (int person = 0; person < mrk::PersonCount; ++person)
        record.grid.cell(0, person) = stem + endings[person];
    QByteArray out;
    mrk::TableFormat().append(out, record);
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 9).join(u'\n'), uR"(kar\u001b[2Jdan

      Simple Past       Past Imperfect  Reported Past  Reported Past Imperfect
man   kar\u001b[2Jdam   mikardam        kardeam        mikardeam
to    kar\u001b[2Jdi    mikardi         kardei         mikardei
u     kar\u001b[2Jd     mikard          karde ast      mikarde ast
mâ    kar\u001b[2Jdim   mikardim        kardeim        mikardeim
šomâ  kar\u001b[2Jdid   mikardid        kardeid        mikardeid
išân  kar\u001b[2Jdand  mikardand       kardeand       mikardeand)"_s);
    // Searches the whole output, including the groups that are not compared above.
    EXPECT_FALSE(out.contains('\x1b'));
}

TEST(TableFormat, ThePersianTableEscapesTheNoteAndCountsEscapesInItsWidths)
{
    // A spelling file may hold any character: here DEL, BEL and the C1 control CSI.
    mrk::CliRecord record = kardanRecord();
    record.spellingNote = u"spelling guessed: \u009b31m\u007f"_s;
    for (int person = 0; person < mrk::PersonCount; ++person)
        record.grid.cell(0, person) = u"کردم\u0007"_s;
    QByteArray out;
    // The script setting does not convert the forms: the other cells are expected in Latin
    // letters, just as the record holds them.
    mrk::TableFormat(false, mrk::CliSettings::Script::Persian).append(out, record);
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], uR"(spelling guessed: \u009b31m\u007f)"_s);
    // Four letters and an escape of six: ten characters shown, one less than the caption.
    EXPECT_EQ(lines[3],
              u"      Simple Past  Past Imperfect  Reported Past  Reported Past Imperfect"_s);
    // Ten characters and three spaces fill the 13 places that the caption and its gap need.
    EXPECT_EQ(lines[4], uR"(man   کردم\u0007   mikardam        kardeam        mikardeam)"_s);
}

} // namespace
