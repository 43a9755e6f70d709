// A practice session over raftan: the prompts it asks, the cells it chooses, the feedback
// and the score.
#include "Drill.h"
#include "RaftanForms.h"
#include "VerbList.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::Drill;
using mrk::DrillChoice;
using mrk::FormKey;
using mrk::Polarity;
using mrk::TenseId;

namespace {

// Runs a drill over the fixture's forms of raftan and checks each prompt, judgement and score it
// gives. A DrillChoice narrows the table to cells; next() picks one through the drill's scheduler
// and makes it current, and answer() judges a reply against it and moves its card. So next() comes
// before answer() wherever a prompt is wanted. oneCell() cuts the choice to a single cell, which
// makes the prompt certain without a seed; the tests over the whole choice set a seed or compare
// names instead. The last tests call DrillChoice's static lookups and need no drill.
DrillChoice oneCell(int row, int person, Polarity polarity)
{
    DrillChoice choice;
    choice.rows = {row};
    choice.persons = {person};
    choice.polarities = {polarity};
    return choice;
}

// DrillChoice takes rows as plain numbers, whereas FormKey also accepts the TenseId, so the tense
// is converted once here.
const int PresentSubjunctive = mrk::columnOf(TenseId::PresentSubjunctive);

} // namespace

TEST(Drill, APromptNamesTheCellAndTheGlossWhenThereIsOne)
{
    Drill drill({raftan::forms()}, oneCell(PresentSubjunctive, 4, Polarity::Negative));
    drill.setGlossProvider(
        [](const QString &verb) { return verb == u"raftan"_s ? u"to go"_s : QString(); });
    const auto prompt = drill.next();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(),
              u"raftan (to go) \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative"_s);
    EXPECT_EQ(prompt->key,
              FormKey(TenseId::PresentSubjunctive, 4, raftan::written(Polarity::Negative)));

    // With an empty gloss the brackets go too, so the text is not left as "raftan ()". The lone
    // cell can be asked again although it was never answered.
    drill.setGlossProvider([](const QString &) { return QString(); });
    EXPECT_EQ(drill.next()->text(),
              u"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative"_s);
}

TEST(Drill, TheBeginnersChoiceAsksOnlyCellsThatHoldAForm)
{
    // The fixture holds four of the seven beginner's rows (the Simple Past, the
    // Present-Future, the Present Subjunctive, the Simple Future) and the imperative.
    const Drill drill({raftan::forms()}, DrillChoice());
    // Four tenses of six persons and two imperative persons make 26 cells, doubled by the two
    // polarities to 52. Cells are counted, not distinct forms: naravid stands in two of them.
    EXPECT_EQ(drill.cells().size(), (4 * 6 + 2) * 2);
    EXPECT_EQ(DrillChoice().registers, QList<mrk::Register>{mrk::Register::Written});
    EXPECT_EQ(DrillChoice().polarities,
              (QList<Polarity>{Polarity::Affirmative, Polarity::Negative}));
}

TEST(Drill, ARightAnswerIsScoredAndSpacedOut)
{
    Drill drill({raftan::forms()}, oneCell(PresentSubjunctive, 4, Polarity::Negative));
    drill.next();
    // The prompt is answered in Persian script here and in Latin letters elsewhere; both are
    // judged against the same cell.
    const Drill::Result result = drill.answer(u"نروید"_s);
    EXPECT_TRUE(result.correct);
    EXPECT_EQ(result.feedback, u"Right: naravid (نروید)."_s);
    EXPECT_EQ(drill.asked(), 1);
    EXPECT_EQ(drill.right(), 1);
    // current() still names the answered prompt until next() is called, which is what lets the
    // card be looked up here. A first right answer takes a new cell to box 2.
    EXPECT_EQ(drill.scheduler().card(drill.current()->cellName)->box, 2);
    EXPECT_EQ(drill.dueCount(), 0);
}

TEST(Drill, AWrongAnswerGivesTheFormInBothScriptsWithItsIpa)
{
    Drill drill({raftan::forms()}, oneCell(PresentSubjunctive, 4, Polarity::Negative));
    drill.next();
    // raftand is a genuine form of the verb, but of the Simple Past, so it earns no "Nearly".
    const Drill::Result wrong = drill.answer(u"raftand"_s);
    EXPECT_FALSE(wrong.correct);
    EXPECT_EQ(wrong.form, u"naravid"_s);
    EXPECT_EQ(wrong.persian, u"نروید"_s);
    EXPECT_EQ(wrong.ipa, u"ˈnæɾævid"_s);
    EXPECT_EQ(wrong.feedback, u"Not right. The answer is naravid (نروید), /ˈnæɾævid/."_s);

    // beravid and naravid share "ravid" and part only at be- and na-, hence the hint about the
    // prefix. It is a second answer to the same prompt, judged in full though it leaves the score
    // alone.
    const Drill::Result near = drill.answer(u"beravid"_s);
    EXPECT_EQ(near.feedback,
              u"Nearly: the prefix differs. The answer is naravid (نروید), /ˈnæɾævid/."_s);
    // Only the first answer to a prompt counts.
    EXPECT_EQ(drill.asked(), 1);
    EXPECT_EQ(drill.right(), 0);
}

TEST(Drill, AMissedCellComesBackWithinAFewPrompts)
{
    Drill drill({raftan::forms()}, DrillChoice());
    drill.setSeed(7);
    const QString missed = drill.next()->cellName;
    drill.answer(u"xyz"_s);
    QStringList next;
    // Waiting is counted in answers, so each prompt must be answered before the next is drawn. The
    // miss is answer 1 and is due once two answers are in: one other cell comes between, and the
    // missed one is second.
    for (int i = 0; i < 3; ++i) {
        next.append(drill.next()->cellName);
        drill.answer(drill.current()->asksCell ? QString() : u"-"_s);
    }
    EXPECT_NE(next[0], missed);
    EXPECT_EQ(next[1], missed);
}

TEST(Drill, TheSameSeedAsksTheSameCells)
{
    const auto asked = [](quint32 seed) {
        // A new drill for each call keeps boxes from one run out of the next, leaving the seed as
        // the sole difference.
        Drill drill({raftan::forms()}, DrillChoice());
        drill.setSeed(seed);
        QStringList cells;
        for (int i = 0; i < 8; ++i) {
            cells.append(drill.next()->cellName);
            // "raft" is the affirmative Simple Past of person 2 and no other cell's form, so the
            // sequence compared also holds cells that return after a miss.
            drill.answer(u"raft"_s);
        }
        return cells;
    };
    EXPECT_EQ(asked(3), asked(3));
    EXPECT_NE(asked(3), asked(4));
}

TEST(Drill, GivenAFormTheLearnerNamesItsTenseAndPerson)
{
    DrillChoice choice = oneCell(PresentSubjunctive, 4, Polarity::Negative);
    choice.ask = DrillChoice::Ask::Cell;
    Drill drill({raftan::forms()}, choice);
    const auto prompt = drill.next();
    ASSERT_TRUE(prompt && prompt->asksCell);
    EXPECT_EQ(prompt->text(),
              u"Which tense and person is naravid (نروید)? raftan \u00b7 negative"_s);
    // Tense and person may be typed with or without capitals, hyphens and diacritics, or with the
    // person as a number. All three answers go to one prompt, since next() is not called between
    // them.
    for (const QString &answer : {u"Present Subjunctive šomâ"_s, u"present-subjunctive shoma"_s,
                                  u"present subjunctive 2pl"_s}) {
        SCOPED_TRACE(answer.toStdString());
        EXPECT_TRUE(drill.answer(answer).correct);
    }
    // naravid is the negative imperative's plural as well: the form cannot tell them apart.
    EXPECT_TRUE(drill.answer(u"Imperative šomâ"_s).correct);
    // The person is right and the tense wrong, which is not enough. The feedback names the cell
    // that was asked, not the imperative that shares its form.
    const Drill::Result wrong = drill.answer(u"Simple Past šomâ"_s);
    EXPECT_FALSE(wrong.correct);
    EXPECT_EQ(wrong.feedback, u"Not right: naravid (نروید) is Present Subjunctive \u00b7 šomâ."_s);
}

TEST(Drill, NoCellsNoPrompt)
{
    DrillChoice choice;
    choice.rows = {mrk::columnOf(TenseId::Pluperfect)}; // the fixture has none
    Drill drill({raftan::forms()}, choice);
    EXPECT_FALSE(drill.next());
    // With no current prompt, answer() returns an empty result instead of judging anything.
    EXPECT_EQ(drill.answer(u"raftam"_s).feedback, QString());
}

TEST(Drill, TheNMostFrequentVerbsByARankingOrByTheList)
{
    // The list is flat: each infinitive is followed by its present stem, so the first two verbs
    // are entries 0 and 2.
    const mrk::VerbList list{u"kardan"_s, u"kon"_s, u"raftan"_s, u"rav"_s, u"didan"_s, u"bin"_s};
    EXPECT_EQ(DrillChoice::mostFrequent(list, 2), (QStringList{u"kardan"_s, u"raftan"_s}));
    // didan is ranked twice. The repeat must not use up a place, or asking for three verbs would
    // give two.
    const auto ranking = [](const mrk::VerbList &) {
        return QStringList{u"didan"_s, u"kardan"_s, u"didan"_s, u"raftan"_s};
    };
    EXPECT_EQ(DrillChoice::mostFrequent(list, 3, ranking),
              (QStringList{u"didan"_s, u"kardan"_s, u"raftan"_s}));
}

TEST(Drill, TensesAndPersonsByTheNamesAUserTypes)
{
    EXPECT_EQ(DrillChoice::rowNamed(u"present-subjunctive"), PresentSubjunctive);
    EXPECT_EQ(DrillChoice::rowNamed(u"Imperative"), FormKey::ImperativeRow);
    // Two tenses begin with "present", so the bare word names neither.
    EXPECT_EQ(DrillChoice::rowNamed(u"present"), std::nullopt);
    // Persons run from 0 to 5, the three singulars before the three plurals: 1s is 0, 2pl is 4 and
    // 3pl is 5.
    EXPECT_EQ(DrillChoice::personNamed(u"ishaan"), 5);
    EXPECT_EQ(DrillChoice::personNamed(u"1s"), 0);
    EXPECT_EQ(DrillChoice::personNamed(u"3pl"), 5);
    // As the window's answer box types 2p and 1s.
    EXPECT_EQ(DrillChoice::personNamed(u"šp"), 4);
    EXPECT_EQ(DrillChoice::personNamed(u"âs"), 0);
    EXPECT_EQ(DrillChoice::personNamed(u"4s"), std::nullopt);
}
