// The grammar of the word as it ships, read by the program's own reader: every line an
// entry, and an answer for every verb of the shipped list.
#include "GrammarTable.h"
#include "VerbList.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::DashtanSense;
using mrk::PreverbRule;
using mrk::Transitivity;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; SetUp() turns both
// into a failure.
QByteArray readAll(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedGrammar : public testing::Test
{
protected:
    // A failed assertion here keeps the test body from running. Without it a missing grammar would
    // have no skipped lines and no entries to count, and could pass for a correct one.
    void SetUp() override
    {
        ASSERT_FALSE(bytes.isEmpty()) << MORVELKA_GRAMMAR;
        ASSERT_GT(list.size(), 700) << MORVELKA_VERBLIST;
    }

    const QByteArray bytes = readAll(MORVELKA_GRAMMAR);
    // Members are initialised in the order of their declaration, so the bytes must stay declared
    // above the table read from them.
    const mrk::GrammarTable table = mrk::readGrammarTable(bytes);
    const mrk::VerbList list = mrk::readVerbList(readAll(MORVELKA_VERBLIST));
};

TEST_F(ShippedGrammar, EveryLineIsAnEntryOrAComment)
{
    // Comparing with an empty list, rather than checking a size, makes a failure print which lines
    // were skipped.
    EXPECT_EQ(table.skippedLines(), QList<qsizetype>());
    qsizetype entries = 0;
    // Adds 1 for each line that is neither empty nor a comment; the empty piece after the last
    // line end adds 0. A key given twice would make this sum larger than entryCount().
    for (const QByteArray &line : bytes.split('\n'))
        entries += !line.isEmpty() && !line.startsWith('#');
    // Each key once: no line is lost to an earlier one.
    EXPECT_EQ(table.entryCount(), entries);
}

TEST_F(ShippedGrammar, EveryListedVerbHasATransitivity)
{
    // The list is laid out in pairs with the verb first, so the loop steps by two and looks up the
    // even positions.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        EXPECT_TRUE(table.transitivity(list.at(i)).has_value()) << list.at(i).toStdString();
}

TEST_F(ShippedGrammar, ReadsAsPersianGrammarHasIt)
{
    EXPECT_EQ(table.preverbRule(u"bar"_s, u"gaštan"_s), PreverbRule::DropsBe);
    EXPECT_EQ(table.preverbRule(u"dar"_s, u"âmadan"_s), PreverbRule::KeepsBe);
    EXPECT_EQ(table.dashtanSense(u"dust"_s), DashtanSense::Have);
    EXPECT_EQ(table.dashtanSense(u"negah"_s), DashtanSense::Hold);
    EXPECT_TRUE(table.isStative(u"dâštan"_s));
    EXPECT_TRUE(table.isStative(u"budan"_s));
    EXPECT_EQ(table.transitivity(u"neveštan"_s), Transitivity::Transitive);
    EXPECT_EQ(table.transitivity(u"raftan"_s), Transitivity::Intransitive);
    EXPECT_EQ(table.transitivity(u"šekastan"_s), Transitivity::Both);
    // The look-up returns a pointer that is null when there is no entry, so it is asserted before
    // it is followed.
    ASSERT_NE(table.spokenStem(u"raftan"_s), nullptr);
    EXPECT_EQ(table.spokenStem(u"raftan"_s)->persian, u"ر"_s);
    EXPECT_TRUE(table.keepsWrittenStemInSpeech(u"kardan"_s));
    // Speech says istâdan as vâysâdan.
    ASSERT_NE(table.spokenPreverb(u"istâdan"_s), nullptr);
    EXPECT_EQ(table.spokenPreverb(u"istâdan"_s)->persian, u"وا"_s);
    EXPECT_EQ(table.preverbRule(u"vâ"_s, u"istâdan"_s), PreverbRule::DropsBe);
}

} // namespace
