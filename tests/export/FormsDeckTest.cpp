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
    "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n";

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
    "raftan,window,affirmative,active,Simple Past,man,raftam,رفتم,known,,\r\n";
const QByteArray NaraftamRecord =
    "raftan,window,negative,active,Simple Past,man,naraftam,نرفتم,known,,\r\n";
const QByteArray KardamRecord =
    "kardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,\r\n";
// A record of a form with a line break, whose CR LF is inside its quotes.
const QByteArray QuotedRecord =
    "xândan,window,affirmative,active,Simple Past,man,\"two\r\nlines\",x,known,,\r\n";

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
    // Fourteen tenses and two imperatives, but a form two tenses share is one record: the
    // negative Past Progressive is the Past Imperfect's, the negative Present Progressive
    // the Present-Future's and the negative Simple Present the Present Subjunctive's.
    EXPECT_EQ(once.newRecords, 2 * (14 * 6 + 2) - 3 * 6);
    EXPECT_EQ(twice.newRecords, 0);
    EXPECT_EQ(twice.deck, once.deck);
}

TEST(FormsDeck, FileThatIsNotADeckIsLeftAlone)
{
    const QByteArray notDecks[] = {
        QByteArray(),
        "register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n" // the header without the verb
        "window,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,\r\n",
        "\xef\xbb\xbfverb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n", // a BOM
        "Front,Back\r\nkardam,I did\r\n",
    };
    for (const QByteArray &deck : notDecks) {
        SCOPED_TRACE(deck.toStdString());
        const FormsDeck::Result r = FormsDeck::add(deck, raftan());
        EXPECT_FALSE(r.added);
        EXPECT_TRUE(r.deck.isEmpty());
        EXPECT_EQ(r.reason, u"It does not start with the line \"verb,register,polarity,voice,tense,"
                            "person,"
                            "latin,persian,spelling,ipa,gloss\" that Morvelka's CSV starts with."_s);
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
                               "known,,\r\n";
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
         u"Line 3 has 2 fields where the header has 11."_s},
        {"a blank line", Header + "\r\n" + KardamRecord,
         u"Line 2 has 1 fields where the header has 11."_s},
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

namespace {

// Every deck Morvelka writes or wrote takes the verb's records in its own columns: the
// deck of Export…, that of Export with audio… (its sound last), and the first files'
// (no voice, no IPA, and so no passive).
TEST(FormsDeck, EveryDeckMorvelkaWritesTakesRecordsInItsColumns)
{
    const struct
    {
        const char *name;
        QByteArray header;
        QByteArray raftam;
    } cases[] = {
        {"Export's", Header, RaftamRecord},
        {"Export with audio's",
         "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,sound\r\n",
         // raftan's table here has no IPA: nothing to say it from, no sound named.
         "raftan,window,affirmative,active,Simple Past,man,raftam,رفتم,known,,\r\n"},
        {"the first files'", "verb,register,polarity,tense,person,latin,persian,spelling\r\n",
         "raftan,window,affirmative,Simple Past,man,raftam,رفتم,known\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FormsDeck::Result r = FormsDeck::add(c.header, raftan());
        ASSERT_TRUE(r.added) << r.reason.toStdString();
        EXPECT_EQ(r.newRecords, 2);
        EXPECT_TRUE(r.deck.startsWith(QByteArray(c.header + c.raftam))) << r.deck.constData();
        EXPECT_EQ(r.columns.join(u',').toUtf8() + "\r\n", c.header);
        EXPECT_EQ(FormsDeck::add(r.deck, raftan()).newRecords, 0);
    }
    // The header the README documents is the one Export… writes.
    EXPECT_EQ(Header, mrk::FormsCsv::header().toUtf8());
}

// A deck with sounds names each new record's sound; the cells are given for writing them.
TEST(FormsDeck, AnAudioDeckNamesTheSoundsOfItsNewRecords)
{
    const QByteArray header =
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,sound\r\n";
    const FormsDeck::Result r = FormsDeck::add(header, kardan::forms());
    ASSERT_TRUE(r.added);
    EXPECT_TRUE(r.deck.contains(
        "\r\nkardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,"
        "[sound:kardan-affirmative-simple-past-1sg.wav]\r\n"));
    EXPECT_EQ(r.addedKeys.size(), r.newRecords);
    EXPECT_EQ(r.addedKeys.first(), mrk::FormKey(0, 0, {mrk::Polarity::Affirmative}));
}

// Only the forms chosen are added: here the negative Simple Past alone.
TEST(FormsDeck, OnlyTheFormsChosenAreAdded)
{
    mrk::FormsSelection chosen = mrk::FormsSelection::whole(raftan());
    chosen.rows.fill(false);
    chosen.rows[0] = true;
    chosen.polarities[std::size_t(mrk::Polarity::Affirmative)] = false;
    const FormsDeck::Result r = FormsDeck::add(Header, raftan(), chosen);
    EXPECT_EQ(r.newRecords, 1);
    EXPECT_EQ(r.deck, Header + NaraftamRecord);
}

// What the question before replacing a file says of a deck.
TEST(FormsDeck, ADeckSaysHowManyRecordsItHolds)
{
    EXPECT_EQ(FormsDeck::holdingNote(Header + RaftamRecord + NaraftamRecord),
              u"It is a deck of 2 records."_s);
    EXPECT_EQ(FormsDeck::holdingNote(Header + RaftamRecord), u"It is a deck of 1 record."_s);
    EXPECT_EQ(FormsDeck::holdingNote(Header), u"It is a deck of 0 records."_s);
    // A quoted line break is inside its record.
    EXPECT_EQ(FormsDeck::holdingNote(Header + QuotedRecord + KardamRecord),
              u"It is a deck of 2 records."_s);
    EXPECT_EQ(FormsDeck::holdingNote("Front,Back\r\nkardam,I did\r\n"), QString());
}

} // namespace
