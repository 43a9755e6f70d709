// The fixed person tables and the tense catalogue that the window and the page read.
#include "Conjugation.h"
#include "ConjugationGrid.h"
#include "FormKey.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::PersonTables;
using mrk::TenseCatalogue;

namespace {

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

// What the catalogue's users rely on, from grammar and from the main window's layout.

QStringList captionsOf(std::span<const int> tenses)
{
    QStringList captions;
    for (const int tense : tenses)
        captions.append(TenseCatalogue::tense(tense).caption);
    return captions;
}

TEST(TenseCatalogue, TheTensesBuiltOnThePresentStemNeedOne)
{
    // mikonam, dâram mikonam, bekonam, konam, and mixâham bekonam on the subjunctive; the
    // Simple Future is built on the past stem (xâham kard) and needs none.
    EXPECT_EQ(captionsOf(TenseCatalogue::presentStemTenses()),
              (QStringList{u"Present-Future"_s, u"Present Progressive"_s, u"Present Subjunctive"_s,
                           u"Simple Present"_s, u"Future Subjunctive"_s}));
    // Those are exactly the tenses a verb without a present stem cannot form.
    const mrk::ConjugationGrid grid = mrk::Conjugation(u"zadan"_s, mrk::VerbList()).grid();
    for (const mrk::Tense &tense : TenseCatalogue::tenses()) {
        SCOPED_TRACE(tense.caption.toStdString());
        EXPECT_EQ(grid.text(tense.index, 0) == u"-"_s, tense.needsPresentStem);
    }
}

TEST(TenseCatalogue, CaptionRowsAreTheMainWindowsFromLeftToRight)
{
    const auto &rows = TenseCatalogue::captionRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(captionsOf(rows[0]), (QStringList{u"Simple Past"_s, u"Past Imperfect"_s,
                                                u"Reported Past"_s, u"Reported Past Imperfect"_s}));
    EXPECT_EQ(captionsOf(rows[1]), (QStringList{u"Pluperfect"_s, u"Reported Pluperfect"_s,
                                                u"Past Subjunctive"_s, u"Past Progressive"_s}));
    EXPECT_EQ(captionsOf(rows[2]), (QStringList{u"Present-Future"_s, u"Present Progressive"_s,
                                                u"Present Subjunctive"_s, u"Simple Present"_s}));
    EXPECT_EQ(captionsOf(rows[3]), (QStringList{u"Simple Future"_s, u"Future Subjunctive"_s}));
    // Read row after row, they are the tenses in index order: the order of a grid's columns
    // and of a learner's table's rows.
    int next = 0;
    for (const std::span<const int> &row : rows) {
        for (const int tense : row)
            EXPECT_EQ(tense, next++);
    }
    EXPECT_EQ(next, mrk::TenseCount);
    for (int row = 0; row < mrk::TenseCount; ++row)
        EXPECT_EQ(mrk::FormKey::rowCaption(row), TenseCatalogue::tense(row).caption);
    EXPECT_EQ(mrk::FormKey::rowCaption(mrk::FormKey::ImperativeRow), u"Imperative"_s);
}

TEST(TenseCatalogue, ThePagesTablesHoldThePastThePresentAndTheFuture)
{
    const auto &tables = TenseCatalogue::pageTables();
    ASSERT_EQ(tables.size(), 3u);
    // The past table leads with the three plain past tenses, the present table with the
    // Present-Future and the Simple Present; every tense stands in one table only.
    EXPECT_EQ(captionsOf(tables[0]).mid(0, 3),
              (QStringList{u"Simple Past"_s, u"Past Imperfect"_s, u"Past Progressive"_s}));
    EXPECT_EQ(captionsOf(tables[1]).mid(0, 2),
              (QStringList{u"Present-Future"_s, u"Simple Present"_s}));
    EXPECT_EQ(captionsOf(tables[2]), (QStringList{u"Simple Future"_s, u"Future Subjunctive"_s}));
    std::vector<int> all;
    for (const std::span<const int> &table : tables)
        all.insert(all.end(), table.begin(), table.end());
    std::sort(all.begin(), all.end());
    std::vector<int> every(mrk::TenseCount);
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(all, every);
    // The present table's tenses are those of the present stem, the Future Subjunctive
    // aside, which the future table holds.
    for (const int tense : tables[1])
        EXPECT_TRUE(TenseCatalogue::tense(tense).needsPresentStem);
    for (const int tense : tables[0])
        EXPECT_FALSE(TenseCatalogue::tense(tense).needsPresentStem);
}

TEST(ConjugationGrid, StartsEmptyAndKeepsRowsInAppendOrder)
{
    mrk::ConjugationGrid grid;
    EXPECT_TRUE(grid.isEmpty());
    for (int c = 0; c < mrk::TenseCount; ++c)
        EXPECT_EQ(grid.rowCount(c), 0);
    grid.append(3, u"b"_s);
    grid.append(3, u"a"_s);
    EXPECT_FALSE(grid.isEmpty());
    EXPECT_EQ(grid.column(3), (QStringList{u"b"_s, u"a"_s}));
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

} // namespace
