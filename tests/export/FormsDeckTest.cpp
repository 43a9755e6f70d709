// Add to a Deck…: a verb's records added to a CSV that Export… wrote, each record once.
#include "FormsDeck.h"
#include "FormsCsv.h"
#include "KardanForms.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormCell;
using mrk::FormsDeck;
using mrk::FormTable;

namespace {

const QByteArray Header =
    "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa\r\n";

// Two forms of raftan and nothing else: a verb's records, small enough to write out.
FormTable raftan()
{
    FormTable forms(u"raftan"_s);
    for (const mrk::Polarity polarity : mrk::Polarities) {
        for (int row = 0; row < mrk::FormKey::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                if (mrk::FormKey::exists(row, person))
                    forms.setCell(mrk::FormKey(row, person, {polarity}),
                                  FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem});
            }
        }
    }
    forms.setCell(mrk::FormKey(0, 0, {mrk::Polarity::Affirmative}),
                  FormCell{u"raftam"_s, u"رفتم"_s});
    forms.setCell(mrk::FormKey(0, 0, {mrk::Polarity::Negative}),
                  FormCell{u"naraftam"_s, u"نرفتم"_s});
    return forms;
}

const QByteArray RaftamRecord =
    "raftan,window,affirmative,active,Simple Past,man,raftam,رفتم,known,\r\n";
const QByteArray NaraftamRecord =
    "raftan,window,negative,active,Simple Past,man,naraftam,نرفتم,known,\r\n";
const QByteArray KardamRecord =
    "kardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm\r\n";
// A record of a form with a line break, whose CR LF is inside its quotes.
const QByteArray QuotedRecord =
    "xândan,window,affirmative,active,Simple Past,man,\"two\r\nlines\",x,known,\r\n";

TEST(FormsDeck, RecordsAreAddedAfterTheOnesThere)
{
    const QByteArray deck = Header + KardamRecord + QuotedRecord;
    const FormsDeck::Result r = FormsDeck::add(deck, raftan());
    ASSERT_TRUE(r.added) << r.reason.toStdString();
    EXPECT_EQ(r.newRecords, 2);
    EXPECT_EQ(r.deck, deck + RaftamRecord + NaraftamRecord);
}

TEST(FormsDeck, RecordsAlreadyThereAreNotAddedAgain)
{
    const struct
    {
        const char *name;
        QByteArray deck;
        QByteArray expected;
        int added;
    } cases[] = {
        {"one of the two there", Header + NaraftamRecord + KardamRecord,
         Header + NaraftamRecord + KardamRecord + RaftamRecord, 1},
        {"both there", Header + RaftamRecord + KardamRecord + NaraftamRecord,
         Header + RaftamRecord + KardamRecord + NaraftamRecord, 0},
        {"the header alone", Header, Header + RaftamRecord + NaraftamRecord, 2},
        // The last record without its line end gets one, and is found there.
        {"no line end at the end", Header + RaftamRecord.chopped(2),
         Header + RaftamRecord + NaraftamRecord, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FormsDeck::Result r = FormsDeck::add(c.deck, raftan());
        ASSERT_TRUE(r.added) << r.reason.toStdString();
        EXPECT_EQ(r.newRecords, c.added);
        EXPECT_EQ(r.deck, c.expected);
    }

    // A whole verb added twice is there once.
    const FormsDeck::Result once = FormsDeck::add(Header, kardan::forms());
    const FormsDeck::Result twice = FormsDeck::add(once.deck, kardan::forms());
    EXPECT_EQ(once.newRecords, 2 * (14 * 6 + 2)); // fourteen tenses, two imperatives
    EXPECT_EQ(twice.newRecords, 0);
    EXPECT_EQ(twice.deck, once.deck);
}

TEST(FormsDeck, FileThatIsNotADeckIsLeftAlone)
{
    const QByteArray notDecks[] = {
        QByteArray(),
        "register,polarity,voice,tense,person,latin,persian,spelling,ipa\r\n" // the header without the verb
        "window,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm\r\n",
        "\xef\xbb\xbfverb,register,polarity,voice,tense,person,latin,persian,spelling,ipa\r\n", // a BOM
        "Front,Back\r\nkardam,I did\r\n",
    };
    for (const QByteArray &deck : notDecks) {
        SCOPED_TRACE(deck.toStdString());
        const FormsDeck::Result r = FormsDeck::add(deck, raftan());
        EXPECT_FALSE(r.added);
        EXPECT_TRUE(r.deck.isEmpty());
        EXPECT_EQ(r.reason, u"It does not start with the line \"verb,register,polarity,voice,tense,"
                            "person,"
                            "latin,persian,spelling,ipa\" that Morvelka's CSV starts with."_s);
    }
}

TEST(FormsDeck, ADeckWithLineFeedsIsReadAndAddedToInItsOwnLineEnds)
{
    // The deck as an editor saves it, every CR LF a bare LF, and a quoted line break.
    const auto lf = [](QByteArray bytes) { return bytes.replace("\r\n", "\n"); };
    const QByteArray deck = lf(Header + KardamRecord + QuotedRecord + RaftamRecord);
    const FormsDeck::Result r = FormsDeck::add(deck, raftan());
    ASSERT_TRUE(r.added) << r.reason.toStdString();
    EXPECT_EQ(r.newRecords, 1);
    EXPECT_EQ(r.deck, deck + lf(NaraftamRecord));
    EXPECT_EQ(FormsDeck::add(r.deck, raftan()).newRecords, 0);
}

TEST(FormsDeck, QuotedFieldsAreReadAsTheirTextAndFoundThere)
{
    // The same record with every field quoted, and one with a doubled quotation mark.
    QByteArray quoted;
    for (const QByteArray &field : RaftamRecord.chopped(2).split(','))
        quoted += '"' + field + "\",";
    quoted.chop(1);
    const QByteArray doubled = "x,window,affirmative,active,Simple Past,man,\"say \"\"hi\"\"\",x,"
                               "known,\r\n";
    const QByteArray deck = Header + quoted + "\r\n" + doubled;
    const FormsDeck::Result r = FormsDeck::add(deck, raftan());
    ASSERT_TRUE(r.added) << r.reason.toStdString();
    EXPECT_EQ(r.newRecords, 1);
    EXPECT_EQ(r.deck, deck + NaraftamRecord);
}

TEST(FormsDeck, ADeckThatCannotBeReadExactlyIsRefusedNamingTheLine)
{
    const struct
    {
        const char *name;
        QByteArray deck;
        QString reason;
    } cases[] = {
        // Everything after an unclosed quote would be one field, the records added too.
        {"an unclosed quote", Header + KardamRecord + "raftan,window,\"affirmative,active\r\n",
         u"Line 3 cannot be read: A quoted field is never closed."_s},
        {"a stray quote",
         Header
             + "raftan,win\"dow,affirmative,active,Simple Past,man,raftam,x,"
               "known,\r\n",
         u"Line 2 cannot be read: A quotation mark stands inside an unquoted field."_s},
        {"text after a closing quote",
         Header + KardamRecord + QuotedRecord + "raftan,\"window\"x,affirmative\r\n",
         u"Line 5 cannot be read: Text follows a closing quotation mark."_s},
        {"a bare CR", Header + "raftan,window\rmore\r\n",
         u"Line 2 cannot be read: A carriage return stands without its line feed."_s},
        {"a record of other fields", Header + KardamRecord + "kardam,I did\r\n",
         u"Line 3 has 2 fields where the header has 10."_s},
        {"a blank line", Header + "\r\n" + KardamRecord,
         u"Line 2 has 1 fields where the header has 10."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FormsDeck::Result r = FormsDeck::add(c.deck, raftan());
        EXPECT_FALSE(r.added);
        EXPECT_EQ(r.newRecords, 0);
        EXPECT_TRUE(r.deck.isEmpty());
        EXPECT_EQ(r.reason, c.reason);
    }
}

} // namespace
