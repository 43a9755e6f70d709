// Leitner's boxes: where a cell goes after each answer, when it is due again, and which
// cell comes next.
#include "LeitnerScheduler.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::LeitnerScheduler;

namespace {

// Replays sequences of right and wrong answers through a scheduler and checks the boxes, the due
// cells and the cell chosen next. Time is the number of answers given so far, not a clock, so
// every result follows from the sequence alone. answered() must be called in order, as each call
// advances the step and sets the card's due step from it. next() then takes a due cell first, then
// a new one, then the one due soonest, and passes over the cell just asked when there is another.
struct Answer
{
    const char16_t *cell;
    bool right;
};

// One sequence and the state expected after its last answer. A cell without an answer has no card,
// so it is missing from boxes.
struct Case
{
    const char *name;
    std::vector<Answer> answers;
    QMap<QString, int> boxes; // after the answers
    QStringList due;          // of a, b, c, d
    QString next;             // after the last cell answered
};

// The order matters: new cells are met in it, and the due cells are collected in it for
// comparison.
const QStringList Cells{u"a"_s, u"b"_s, u"c"_s, u"d"_s};

} // namespace

TEST(LeitnerScheduler, BoxesDueCellsAndTheNextCellAfterEachSequence)
{
    // The due steps follow from the answer's number plus the box's gap, less one. A miss has a gap
    // of 2 and box 2 a gap of 4: a missed at answer 1 is due at step 2, and a right at answer 1 is
    // due at step 4. In the box 2 case b, answered second, is due at step 5 and so is not yet
    // listed after four answers.
    const std::vector<Case> cases{
        {"nothing answered: the first new cell", {}, {}, {}, u"a"_s},
        {"a right answer moves a new cell to box 2, due four answers later",
         {{u"a", true}},
         {{u"a"_s, 2}},
         {},
         u"b"_s},
        {"a miss stays in box 1 and is not due at once",
         {{u"a", false}},
         {{u"a"_s, 1}},
         {},
         u"b"_s},
        {"a miss is due again after one other prompt",
         {{u"a", false}, {u"b", true}},
         {{u"a"_s, 1}, {u"b"_s, 2}},
         {u"a"_s},
         u"a"_s},
        {"right answers space a cell out, box by box",
         {{u"a", true}, {u"a", true}, {u"a", true}},
         {{u"a"_s, 4}},
         {},
         u"b"_s},
        {"the top box holds its cells",
         {{u"a", true}, {u"a", true}, {u"a", true}, {u"a", true}, {u"a", true}, {u"a", true}},
         {{u"a"_s, 5}},
         {},
         u"b"_s},
        {"a miss sends a cell in a high box back to box 1",
         {{u"a", true}, {u"a", true}, {u"a", false}, {u"b", true}},
         {{u"a"_s, 1}, {u"b"_s, 2}},
         {u"a"_s},
         u"a"_s},
        {"a cell of box 2 is due once its gap has passed",
         {{u"a", true}, {u"b", true}, {u"c", true}, {u"d", true}},
         {{u"a"_s, 2}, {u"b"_s, 2}, {u"c"_s, 2}, {u"d"_s, 2}},
         {u"a"_s},
         u"a"_s},
        {"the cell waiting longest comes first",
         {{u"a", false}, {u"b", false}, {u"c", true}, {u"d", true}},
         {{u"a"_s, 1}, {u"b"_s, 1}, {u"c"_s, 2}, {u"d"_s, 2}},
         {u"a"_s, u"b"_s},
         u"a"_s},
        {"a cell of box 2 comes due while another is asked",
         {{u"a", true}, {u"b", true}, {u"c", true}, {u"d", true}, {u"a", true}},
         {{u"a"_s, 3}, {u"b"_s, 2}, {u"c"_s, 2}, {u"d"_s, 2}},
         {u"b"_s},
         u"b"_s},
        {"every cell met and none due: the one due soonest",
         {{u"a", true},
          {u"b", true},
          {u"c", true},
          {u"d", true},
          {u"a", true},
          {u"b", true},
          {u"c", true},
          {u"d", true}},
         {{u"a"_s, 3}, {u"b"_s, 3}, {u"c"_s, 3}, {u"d"_s, 3}},
         {},
         u"a"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LeitnerScheduler scheduler;
        // Stays null when the sequence is empty, which tells next() that no cell was just asked.
        QString last;
        for (const Answer &answer : c.answers) {
            last = QString::fromUtf16(answer.cell);
            scheduler.answered(last, answer.right);
        }
        // Right or wrong, each answer moves the step by one.
        EXPECT_EQ(scheduler.step(), qint64(c.answers.size()));
        QMap<QString, int> boxes;
        for (auto it = scheduler.cards().cbegin(); it != scheduler.cards().cend(); ++it)
            boxes.insert(it.key(), it->box);
        EXPECT_EQ(boxes, c.boxes);
        QStringList due;
        for (const QString &cell : Cells) {
            if (scheduler.isDue(cell))
                due.append(cell);
        }
        EXPECT_EQ(due, c.due);
        // The count has to agree with isDue() asked cell by cell.
        EXPECT_EQ(scheduler.dueCount(Cells), c.due.size());
        EXPECT_EQ(scheduler.next(Cells, last), c.next);
    }
}

TEST(LeitnerScheduler, AMissComesBackWithinAFewPromptsOfANewCell)
{
    // Among many new cells, the cell missed is asked again two prompts later, until a
    // cell answered right comes due (cell 1, four answers after it was answered).
    LeitnerScheduler scheduler;
    QStringList cells;
    for (int i = 0; i < 20; ++i)
        cells.append(QString::number(i));
    QStringList asked;
    // Nothing has been asked yet, so the first new cell, 0, is taken.
    QString current = scheduler.next(cells);
    for (int i = 0; i < 6; ++i) {
        asked.append(current);
        scheduler.answered(current, current != u"0"_s); // cell 0 is always missed
        current = scheduler.next(cells, current);
    }
    // Cell 0, missed at answers 1, 3 and 5, is due at steps 2, 4 and 6. Cell 1, right at answer 2,
    // is due at step 5, so it comes sixth, ahead of the new cell 3.
    EXPECT_EQ(asked, (QStringList{u"0"_s, u"1"_s, u"0"_s, u"2"_s, u"0"_s, u"1"_s}));
}

TEST(LeitnerScheduler, TheOnlyCellIsAskedAgainAndNoCellsIsNone)
{
    LeitnerScheduler scheduler;
    scheduler.answered(u"a"_s, true);
    // The cell was just asked and is not due, yet it is returned because there is no other to turn
    // to.
    EXPECT_EQ(scheduler.next({u"a"_s}, u"a"_s), u"a"_s);
    // QString compares null and empty as equal, so this holds for either.
    EXPECT_EQ(scheduler.next({}), QString());
}
