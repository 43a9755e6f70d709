// The fixed person tables and the tense catalogue that the window and the page read.
#include "ConjugationGrid.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::PersonTables;
using mrk::TenseCatalogue;

TEST(PersonTables, HoldTheSixPersonsInOrder)
{
    const PersonTables &t = PersonTables::standard();
    // The 3rd person singular of the past has an ending of length zero; the present "ad".
    const mrk::PersonTable past{u"am"_s, u"i"_s, u""_s, u"im"_s, u"id"_s, u"and"_s};
    const mrk::PersonTable present{u"am"_s, u"i"_s, u"ad"_s, u"im"_s, u"id"_s, u"and"_s};
    const mrk::PersonTable pronouns{u"man"_s, u"to"_s, u"u"_s, u"mâ"_s, u"šomâ"_s, u"išân"_s};
    EXPECT_EQ(t.pastEndings, past);
    EXPECT_EQ(t.presentEndings, present);
    EXPECT_EQ(t.pronouns, pronouns);
}

TEST(TenseCatalogue, CaptionsHeadersAndRowsByIndex)
{
    using enum mrk::TenseId;
    struct Row
    {
        mrk::TenseId id;
        QString caption;
        QString header;
        bool needsPresentStem;
        int captionRow;
    };
    const Row expected[] = {
        {SimplePast, u"Simple Past"_s, u"Simple Past"_s, false, 1},
        {PastImperfect, u"Past Imperfect"_s, u"Past Imperfect"_s, false, 1},
        {ReportedPast, u"Reported Past"_s, u"Reported Past (RP)"_s, false, 1},
        {ReportedPastImperfect, u"Reported Past Imperfect"_s, u"RP Imperfect"_s, false, 1},
        {Pluperfect, u"Pluperfect"_s, u"Pluperfect"_s, false, 2},
        {ReportedPluperfect, u"Reported Pluperfect"_s, u"Reported Pluperfect"_s, false, 2},
        {PastSubjunctive, u"Past Subjunctive"_s, u"Past Subjunctive"_s, false, 2},
        {PastProgressive, u"Past Progressive"_s, u"Past Progressive"_s, false, 2},
        {PresentFuture, u"Present-Future"_s, u"Present-Future"_s, true, 3},
        {PresentProgressive, u"Present Progressive"_s, u"Present Progressive"_s, true, 3},
        {PresentSubjunctive, u"Present Subjunctive"_s, u"Present Subjunctive"_s, true, 3},
        {SimplePresent, u"Simple Present"_s, u"Simple Present"_s, true, 3},
        {SimpleFuture, u"Simple Future"_s, u"Simple Future"_s, false, 4},
        {FutureSubjunctive, u"Future Subjunctive"_s, u"Future Subjunctive"_s, true, 4},
    };
    ASSERT_EQ(TenseCatalogue::tenses().size(), std::size(expected));
    for (int i = 0; i < mrk::TenseCount; ++i) {
        const mrk::Tense &tense = TenseCatalogue::tense(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(tense.index, i);
        EXPECT_EQ(mrk::columnOf(expected[i].id), i);
        EXPECT_EQ(tense.caption, expected[i].caption);
        EXPECT_EQ(tense.header, expected[i].header);
        EXPECT_EQ(tense.needsPresentStem, expected[i].needsPresentStem);
        EXPECT_EQ(tense.captionRow, expected[i].captionRow);
    }
}

TEST(TenseCatalogue, TheFourPresentTensesAndTheFutureSubjunctiveNeedAPresentStem)
{
    using enum mrk::TenseId;
    const std::vector<int> expected{mrk::columnOf(PresentFuture), mrk::columnOf(PresentProgressive),
                                    mrk::columnOf(PresentSubjunctive), mrk::columnOf(SimplePresent),
                                    mrk::columnOf(FutureSubjunctive)};
    const auto tenses = TenseCatalogue::presentStemTenses();
    EXPECT_EQ(std::vector<int>(tenses.begin(), tenses.end()), expected);
}

TEST(TenseCatalogue, PageTablesAndCaptionRowsCoverEveryTenseOnce)
{
    const std::vector<std::vector<int>> page{{0, 1, 7, 2, 3, 4, 5, 6}, {8, 11, 9, 10}, {12, 13}};
    const auto &tables = TenseCatalogue::pageTables();
    ASSERT_EQ(tables.size(), page.size());
    for (std::size_t t = 0; t < page.size(); ++t)
        EXPECT_EQ(std::vector<int>(tables[t].begin(), tables[t].end()), page[t]);

    // Caption rows hold the tenses in index order, and agree with each tense's own row.
    int next = 0;
    const auto &rows = TenseCatalogue::captionRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int tense : rows[r]) {
            EXPECT_EQ(tense, next++);
            EXPECT_EQ(TenseCatalogue::tense(tense).captionRow, int(r) + 1);
        }
    }
    EXPECT_EQ(next, mrk::TenseCount);
}

TEST(ConjugationGrid, StartsEmptyAndKeepsRowsInAppendOrder)
{
    mrk::ConjugationGrid grid;
    EXPECT_TRUE(grid.isEmpty());
    for (int c = 0; c < mrk::TenseCount; ++c)
        EXPECT_EQ(grid.rowCount(c), 0);
    grid.append(3, u"b"_s);
    grid.append(3, u"a"_s);
    grid.replace(3, 0, u"c"_s);
    EXPECT_FALSE(grid.isEmpty());
    EXPECT_EQ(grid.column(3), (QStringList{u"c"_s, u"a"_s}));
    grid.clear();
    EXPECT_TRUE(grid.isEmpty());
}

TEST(ConjugationGrid, SetRowCountKeepsTheRowsItHoldsAndAddsEmptyOnes)
{
    mrk::ConjugationGrid grid;
    grid.append(0, u"a"_s);
    grid.append(0, u"b"_s);
    grid.append(0, u"c"_s);
    grid.setRowCount(2);
    EXPECT_EQ(grid.column(0), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(grid.column(13), (QStringList{QString(), QString()}));
    grid.cell(13, 1) = u"d"_s;
    EXPECT_EQ(grid.text(13, 1), u"d"_s);
}
