// The passive voice: the past participle and šodan (nevešte šod; in speech nevešte miše),
// kardan giving way to šodan in its compounds (dorost šod), no passive for an intransitive
// verb, for dâštan's "have" compounds or in the main window's register, and a guess for a
// verb the grammar data does not name. The paradigm of neveštan is in
// fixtures/passive-paradigms.txt, written from grammar.
#include "Conjugation.h"
#include "FormTable.h"
#include "GrammarTable.h"
#include "ParadigmFixture.h"
#include "SpellingTable.h"
#include "TenseCatalogue.h"
#include "VerbList.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::Conjugation;
using mrk::FormKey;
using mrk::FormStatus;
using mrk::Polarity;
using mrk::Register;
using mrk::Script;
using mrk::TenseId;
using mrk::Voice;

namespace {

// Infinitives and present stems alternate, so an entry is added as a pair. Compounds are not
// listed: dorost kardan and kotak zadan are tested with only kardan/kon and zadan/zan here. The
// list is a function-local static, built on the first call, so the reference stays good for each
// Conjugation the tests make from it.
const mrk::VerbList &verbList()
{
    static const mrk::VerbList list{
        u"neveštan"_s, u"nevis"_s, u"xordan"_s,   u"xor"_s,   u"didan"_s,  u"bin"_s,    u"kardan"_s,
        u"kon"_s,      u"zadan"_s, u"zan"_s,      u"dâdan"_s, u"deh"_s,    u"dâštan"_s, u"dâr"_s,
        u"raftan"_s,   u"row"_s,   u"šekastan"_s, u"šekan"_s, u"âmadan"_s, u"â"_s};
    return list;
}

const mrk::SpellingTable &spellings()
{
    // Fields are split by tabs. A "verb" line holds the Latin infinitive, then the Persian
    // infinitive and present stem; a "word" line holds the first word of a compound in both
    // scripts. The preverb bar has no line here, as its Persian spelling stands in the grammar
    // data.
    static const mrk::SpellingTable table = mrk::readSpellingTable("verb\tneveštan\tنوشتن\tنویس\n"
                                                                   "verb\txordan\tخوردن\tخور\n"
                                                                   "verb\tdidan\tدیدن\tبین\n"
                                                                   "verb\tkardan\tکردن\tکن\n"
                                                                   "verb\tzadan\tزدن\tزن\n"
                                                                   "verb\tdâdan\tدادن\tده\n"
                                                                   "verb\tdâštan\tداشتن\tدار\n"
                                                                   "verb\traftan\tرفتن\tرو\n"
                                                                   "verb\tšekastan\tشکستن\tشکن\n"
                                                                   "verb\tâmadan\tآمدن\tآ\n"
                                                                   "word\tdorost\tدرست\n"
                                                                   "word\tkotak\tکتک\n"
                                                                   "word\tpas\tپس\n"
                                                                   "word\tdust\tدوست\n"
                                                                   "word\tnegah\tنگه\n"
                                                                   "word\tzendegi\tزندگی\n"_ba);
    return table;
}

const mrk::GrammarTable &grammar()
{
    // These lines decide which verbs have a passive in the tests below. dâštan is marked
    // transitive, so its missing passive has to come from its sense of "to have"; the "have" line
    // extends that to dust dâštan, while the "hold" line leaves negah dâštan its passive. The
    // "no-passive" line stops kardan alone, not dorost kardan. A verb missing from the
    // transitivity lines, as sâxtan is, becomes a guess, so adding it here would break the last
    // test.
    static const mrk::GrammarTable table = mrk::readGrammarTable(
        "preverb\tbar\tبر\tdrop-be\n"
        "have\tdust\n"
        "hold\tnegah\n"
        "stative\tdâštan\n"
        "transitivity\tneveštan\ttransitive\n"
        "transitivity\txordan\ttransitive\n"
        "transitivity\tdidan\ttransitive\n"
        "transitivity\tkardan\ttransitive\n"
        "transitivity\tzadan\ttransitive\n"
        "transitivity\tdâdan\ttransitive\n"
        "transitivity\tdâštan\ttransitive\n"
        "transitivity\tšekastan\tboth\n"
        "transitivity\traftan\tintransitive\n"
        "transitivity\tâmadan\tintransitive\n"
        "transitivity\tzendegi kardan\tintransitive\n"
        "no-passive\tkardan\n"_ba);
    return table;
}

// The Conjugation is made for the one register given. A key asked of it should carry the same
// register, which is why the tests pass reg both here and to passiveKey.
Conjugation conjugationOf(const QString &input, Register reg = Register::Written)
{
    return Conjugation(input, verbList(), &spellings(), &grammar(), {reg});
}

// The row is a tense's number, int(TenseId), or FormKey::ImperativeRow. Nothing here checks that
// the cell exists, so a loop over rows and persons has to ask exists() itself.
FormKey passiveKey(int row, int person, Polarity polarity, Register reg = Register::Written)
{
    return FormKey(row, person, {polarity, Voice::Passive, reg});
}

using Paradigm = mrk::test::FixtureParadigm;

// The list is empty when the file cannot be opened, so the caller has to check its size before
// looping over it.
QList<Paradigm> readParadigms()
{
    return mrk::test::readParadigmFixture(u"passive-paradigms.txt"_s);
}

TEST(PassiveParadigm, NeveshtanIsWrittenAsGrammarHasItInBothScriptsAndPolarities)
{
    const QList<Paradigm> paradigms = readParadigms();
    // Four blocks are one verb in two polarities and two scripts. The check must stop the test:
    // with an empty list the loop below would run no checks and the test would pass.
    ASSERT_EQ(paradigms.size(), 4) << "the fixture could not be read whole";
    for (const Paradigm &expected : paradigms) {
        // The forms are keyed by caption, so a caption repeated in a block overwrites the earlier
        // line and leaves the count short. Together with the lookup of each row's caption in
        // expectParadigm, this means the block has the table's captions and no others.
        ASSERT_EQ(expected.forms.size(), FormKey::RowCount);
        // A failed ASSERT inside expectParadigm leaves only that helper, so the remaining blocks
        // are still checked. The noted argument stays false: a cell the fixture marks with a dash
        // is checked for its status and empty text, not for a reason.
        mrk::test::expectParadigm(conjugationOf(expected.verb), expected, Voice::Passive,
                                  Register::Written);
    }
}

// One passive cell of a verb of each kind, in both scripts.
struct Cell
{
    // The texts are pointers to zero-terminated literals, which last for the whole run, so
    // ValuesIn can copy the cells freely. expectPassiveCell turns them into QString.
    const char16_t *input;
    TenseId tense;
    // Counted from 0, the singular persons before the plural: 0 is "I" (šodam), 2 is "he or she"
    // (šod), 3 is "we" (naxâhim šod) and 5 is "they" (nemišavand).
    int person;
    Polarity polarity;
    const char16_t *latin;
    const char16_t *persian;
};
constexpr auto Aff = Polarity::Affirmative;
constexpr auto Neg = Polarity::Negative;

// clang-format off
const Cell Cells[] = {
    // Simple transitive verbs: the participle and šodan.
    {u"xordan", TenseId::SimplePast, 2, Aff, u"xorde šod", u"خورده شد"},
    {u"xordan", TenseId::PresentFuture, 5, Neg, u"xorde nemišavand", u"خورده نمی\u200cشوند"},
    {u"xordan", TenseId::ReportedPast, 2, Neg, u"xorde našode ast", u"خورده نشده است"},
    {u"didan", TenseId::PresentFuture, 2, Aff, u"dide mišavad", u"دیده می\u200cشود"},
    {u"didan", TenseId::SimpleFuture, 3, Neg, u"dide naxâhim šod", u"دیده نخواهیم شد"},
    {u"didan", TenseId::Pluperfect, 2, Neg, u"dide našode bud", u"دیده نشده بود"},
    {u"šekastan", TenseId::SimplePast, 2, Aff, u"šekaste šod", u"شکسته شد"},
    // A compound of kardan puts šodan in the place of kardan.
    {u"dorost kardan", TenseId::SimplePast, 0, Aff, u"dorost šodam", u"درست شدم"},
    {u"dorost kardan", TenseId::PresentFuture, 2, Aff, u"dorost mišavad", u"درست می\u200cشود"},
    {u"dorost kardan", TenseId::ReportedPast, 2, Aff, u"dorost šode ast", u"درست شده است"},
    {u"dorost kardan", TenseId::SimpleFuture, 2, Aff, u"dorost xâhad šod", u"درست خواهد شد"},
    {u"dorost kardan", TenseId::SimplePast, 2, Neg, u"dorost našod", u"درست نشد"},
    {u"dorost kardan", TenseId::PresentProgressive, 2, Aff, u"dârad dorost mišavad", u"دارد درست می\u200cشود"},
    {u"dorost kardan", TenseId::FutureSubjunctive, 0, Neg, u"nemixâham dorost šavam", u"نمی\u200cخواهم درست شوم"},
    // Other compounds: the participle of the light verb, then šodan.
    {u"kotak zadan", TenseId::SimplePast, 2, Aff, u"kotak zade šod", u"کتک زده شد"},
    {u"kotak zadan", TenseId::ReportedPluperfect, 2, Aff, u"kotak zade šode bude ast", u"کتک زده شده بوده است"},
    {u"kotak zadan", TenseId::PastProgressive, 0, Aff, u"dâštam kotak zade mišodam", u"داشتم کتک زده می\u200cشدم"},
    {u"pas dâdan", TenseId::PresentSubjunctive, 2, Neg, u"pas dâde našavad", u"پس داده نشود"},
    // A prefixed verb keeps its prefix, joined in Persian script.
    {u"bar dâštan", TenseId::SimplePast, 2, Aff, u"bar dâšte šod", u"برداشته شد"},
    {u"bar dâštan", TenseId::PresentFuture, 2, Neg, u"bar dâšte nemišavad", u"برداشته نمی\u200cشود"},
    // negah dâštan holds, and has a passive.
    {u"negah dâštan", TenseId::SimplePast, 2, Aff, u"negah dâšte šod", u"نگه داشته شد"},
};
// clang-format on

// The cell in the register's passive, in both scripts, with nothing to note.
void expectPassiveCell(const Cell &cell, Register reg)
{
    // The same reg goes into the Conjugation and into the key, so the cell asked for is in the
    // register that was built.
    const Conjugation conjugation = conjugationOf(QString::fromUtf16(cell.input), reg);
    const FormKey key = passiveKey(int(cell.tense), cell.person, cell.polarity, reg);
    EXPECT_TRUE(conjugation.hasPassive());
    EXPECT_EQ(conjugation.status(key), FormStatus::Formed);
    EXPECT_EQ(conjugation.text(key, Script::Latin), QString::fromUtf16(cell.latin));
    EXPECT_EQ(conjugation.text(key, Script::Persian), QString::fromUtf16(cell.persian));
    // A null QString equals an empty one, so this holds for either. A note here would mean that
    // the cell was formed with some reservation.
    EXPECT_EQ(conjugation.note(key), QString());
}

// This type and SpokenPassiveCellTest are both empty, but they have to stay apart: a suite runs
// each of its tests on each table instantiated for it, so a shared one would check written cells
// against spoken forms and the other way round.
class PassiveCellTest : public testing::TestWithParam<Cell>
{};

// The participle stays fixed while šodan takes the tense, person and negation. For xordan in the
// 3rd singular, the simple past is xorde šod and the negative reported past is xorde našode ast,
// with na- on šode and not on xorde.
TEST_P(PassiveCellTest, IsTheParticipleAndShodan)
{
    expectPassiveCell(GetParam(), Register::Written);
}

// Each row of the table becomes a test of its own, named by its index, so a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Verbs, PassiveCellTest, testing::ValuesIn(Cells));

// Speech says the same passive with its own šodan: šodam, miše, beše, našod.
// clang-format off
const Cell SpokenCells[] = {
    {u"neveštan", TenseId::SimplePast, 2, Aff, u"nevešte šod", u"نوشته شد"},
    {u"neveštan", TenseId::PresentFuture, 2, Aff, u"nevešte miše", u"نوشته می\u200cشه"},
    {u"neveštan", TenseId::PresentFuture, 0, Neg, u"nevešte nemišam", u"نوشته نمی\u200cشم"},
    // The reported past: the participle in the 3rd singular, the past endings elsewhere.
    {u"neveštan", TenseId::ReportedPast, 2, Aff, u"nevešte šode", u"نوشته شده"},
    {u"neveštan", TenseId::ReportedPast, 0, Aff, u"nevešte šodam", u"نوشته شدم"},
    {u"neveštan", TenseId::ReportedPastImperfect, 2, Neg, u"nevešte nemišode", u"نوشته نمی\u200cشده"},
    // Speech keeps be- on šodan in the subjunctive.
    {u"xordan", TenseId::PresentSubjunctive, 2, Aff, u"xorde beše", u"خورده بشه"},
    {u"xordan", TenseId::PresentSubjunctive, 5, Neg, u"xorde našan", u"خورده نشن"},
    {u"didan", TenseId::Pluperfect, 5, Aff, u"dide šode budan", u"دیده شده بودن"},
    {u"dorost kardan", TenseId::PresentFuture, 2, Aff, u"dorost miše", u"درست می\u200cشه"},
    {u"dorost kardan", TenseId::PresentProgressive, 2, Aff, u"dâre dorost miše", u"داره درست می\u200cشه"},
    {u"dorost kardan", TenseId::PastProgressive, 0, Aff, u"dâštam dorost mišodam", u"داشتم درست می\u200cشدم"},
    {u"dorost kardan", TenseId::FutureSubjunctive, 0, Neg, u"nemixâm dorost bešam", u"نمی\u200cخوام درست بشم"},
    {u"kotak zadan", TenseId::SimplePast, 4, Aff, u"kotak zade šodin", u"کتک زده شدین"},
    {u"pas dâdan", TenseId::PastSubjunctive, 2, Neg, u"pas dâde našode bâše", u"پس داده نشده باشه"},
    {u"bar dâštan", TenseId::PresentFuture, 2, Aff, u"bar dâšte miše", u"برداشته می\u200cشه"},
};
// clang-format on

class SpokenPassiveCellTest : public testing::TestWithParam<Cell>
{};

// The same cell differs by register: dorost kardan, present-future, 3rd singular, is dorost
// mišavad in the written table and dorost miše here.
TEST_P(SpokenPassiveCellTest, IsTheParticipleAndSpokenShodan)
{
    expectPassiveCell(GetParam(), Register::Spoken);
}

INSTANTIATE_TEST_SUITE_P(Verbs, SpokenPassiveCellTest, testing::ValuesIn(SpokenCells));

TEST(PassiveVoice, SpeechHasNoSimpleFutureOrSimplePresentInThePassiveEither)
{
    const Conjugation conjugation = conjugationOf(u"neveštan"_s, Register::Spoken);
    for (const TenseId tense : {TenseId::SimpleFuture, TenseId::SimplePresent}) {
        // One person stands for the row, since the tense as a whole is missing from speech.
        const FormKey key = passiveKey(int(tense), 0, Aff, Register::Spoken);
        EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
        // Only the shared beginning is compared, so one check serves both tenses whatever the rest
        // of the note says.
        EXPECT_TRUE(conjugation.note(key).startsWith(u"Speech has no Simple"_s))
            << conjugation.note(key).toStdString();
    }
}

// Every cell of a verb's passive table has no form, in both polarities.
void expectNoPassive(const Conjugation &conjugation, Register reg)
{
    for (const Polarity polarity : mrk::Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            for (int person = 0; person < mrk::PersonCount; ++person) {
                const FormKey key = passiveKey(row, person, polarity, reg);
                // Keys outside the table are skipped, as in expectParadigm, because a row need not
                // have a cell for each person.
                if (!key.exists())
                    continue;
                EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm)
                    << FormKey::rowCaption(row).toStdString() << ", person " << person;
                EXPECT_EQ(conjugation.text(key, Script::Persian), QString());
            }
        }
    }
}

TEST(PassiveVoice, AVerbWithNoPassiveHasNoneAndSaysWhy)
{
    const struct
    {
        QString input;
        // The full text expected from passiveNote(), so a change of wording there has to be made
        // here too. A compound is named whole, not by its light verb.
        QString note;
    } cases[] = {
        {u"raftan"_s, u"raftan is intransitive: it has no passive"_s},
        {u"âmadan"_s, u"âmadan is intransitive: it has no passive"_s},
        // The whole input's line comes before the light verb's.
        {u"zendegi kardan"_s, u"zendegi kardan is intransitive: it has no passive"_s},
        // dâštan and its "have" compounds have none either.
        {u"dâštan"_s, u"dâštan means \u201cto have\u201d: it has no passive"_s},
        {u"dust dâštan"_s, u"dust dâštan means \u201cto have\u201d: it has no passive"_s},
        // Modern Persian has no karde šodam: šodan (anjâm šod) carries kardan's passive
        // sense (Lazard 1992), while its compounds keep theirs (dorost šod, above).
        {u"kardan"_s, u"kardan has no passive in modern Persian: šodan carries its passive "
                      u"sense"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const Conjugation conjugation = conjugationOf(c.input);
        EXPECT_FALSE(conjugation.hasPassive());
        // The answer comes from the grammar data, so it is not a guess. Guessing is for verbs the
        // data does not name, and it leads to a passive, not to the lack of one.
        EXPECT_FALSE(conjugation.passiveGuessed());
        EXPECT_EQ(conjugation.passiveNote(), c.note);
        expectNoPassive(conjugation, Register::Written);
        // The cell's own note only has to be there; its wording is not fixed here.
        EXPECT_FALSE(conjugation.note(passiveKey(0, 0, Aff)).isEmpty());
        // Nor has speech.
        const Conjugation spoken = conjugationOf(c.input, Register::Spoken);
        EXPECT_FALSE(spoken.hasPassive());
        expectNoPassive(spoken, Register::Spoken);
        // The reason lies in the verb, so both registers must give the same one. Row 0 suits this
        // because it is the simple past (nevešte šodam below), which speech has; a tense missing
        // from speech could bring in a note about the tense instead.
        EXPECT_EQ(spoken.note(passiveKey(0, 0, Aff, Register::Spoken)),
                  conjugation.note(passiveKey(0, 0, Aff)));
        // The active is untouched.
        EXPECT_EQ(conjugation.status(FormKey(0, 0, {Aff, Voice::Active, Register::Written})),
                  FormStatus::Formed);
    }
}

TEST(PassiveVoice, HasNoImperative)
{
    const Conjugation conjugation = conjugationOf(u"neveštan"_s);
    for (const int person : {FormKey::SecondSingular, FormKey::SecondPlural}) {
        // neveštan has a passive in its other rows, so the missing form is due to the imperative
        // and not to the verb.
        const FormKey key = passiveKey(FormKey::ImperativeRow, person, Aff);
        EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
        EXPECT_EQ(conjugation.note(key), u"Persian has no passive imperative."_s);
    }
}

TEST(PassiveVoice, TheMainWindowsRegisterHasNone)
{
    // neveštan is used because its written passive exists, which leaves the register as the only
    // cause of the missing one.
    const Conjugation conjugation = conjugationOf(u"neveštan"_s, Register::Window);
    EXPECT_FALSE(conjugation.hasPassive());
    EXPECT_EQ(conjugation.passiveNote(), u"the main window has no passive"_s);
    expectNoPassive(conjugation, Register::Window);
    // The cell's note is a sentence with a capital and a full stop, while passiveNote() above is a
    // fragment without them. Both wordings are fixed by this test.
    EXPECT_EQ(conjugation.note(passiveKey(0, 0, Aff, Register::Window)),
              u"The main window has no passive."_s);
    // Its table leaves the passive out; the written table holds it.
    const Conjugation both(u"neveštan"_s, verbList(), &spellings(), &grammar(),
                           {Register::Written, Register::Window});
    const mrk::FormTable table = both.table();
    EXPECT_EQ(table.cell(passiveKey(0, 0, Aff)).latin, u"nevešte šodam"_s);
    // One register with a passive is enough for the table to have one, even though the window's
    // register has none.
    EXPECT_TRUE(table.hasPassive());
    EXPECT_FALSE(table.passiveGuessed());
}

TEST(PassiveVoice, AVerbTheDataDoesNotNameIsTakenAsTransitiveAsAGuess)
{
    // The user's verb, in the list but with no transitivity line.
    const mrk::VerbList list{u"sâxtan"_s, u"sâz"_s};
    // The local list supplies sâxtan, while the shared grammar data has no line for it; that gap
    // is what brings about the guess.
    const Conjugation conjugation(u"sâxtan"_s, list, &spellings(), &grammar(), {Register::Written});
    EXPECT_TRUE(conjugation.hasPassive());
    EXPECT_TRUE(conjugation.passiveGuessed());
    EXPECT_TRUE(conjugation.passiveNote().contains(u"guess"_s));
    // The stem sâz does not appear in the form: the participle sâxte comes from the infinitive,
    // and šodan supplies mišavad.
    EXPECT_EQ(conjugation.text(passiveKey(int(TenseId::PresentFuture), 2, Aff)),
              u"sâxte mišavad"_s);
    const mrk::FormTable table = conjugation.table();
    // The table has to carry the guess and its note over from the Conjugation, so that a reader of
    // the table alone can tell a guessed passive from a known one.
    EXPECT_TRUE(table.passiveGuessed());
    EXPECT_EQ(table.passiveNote(), conjugation.passiveNote());
    // A verb the data names is no guess.
    EXPECT_FALSE(conjugationOf(u"xordan"_s).passiveGuessed());
    // An empty passiveNote() goes with a passive known from the data. The note is filled in the
    // other two cases tested here, a guessed passive and none at all.
    EXPECT_TRUE(conjugationOf(u"xordan"_s).passiveNote().isEmpty());
}

} // namespace
