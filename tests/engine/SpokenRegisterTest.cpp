// The spoken register, the colloquial Persian of Tehran: whole paradigms of raftan, âmadan
// and kardan in both scripts and polarities against tables written from the grammars of
// colloquial Persian (fixtures/spoken-paradigms.txt), and one cell of each contracted verb
// and of regular ones.
#include "Conjugation.h"
#include "GrammarTable.h"
#include "ParadigmFixture.h"
#include "PersonTables.h"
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

namespace {

// A flat list in which each infinitive is followed by its written present stem, row for raftan.
// New entries must come in pairs, or the verbs after them land in the places of stems. It is built
// at the first call and then shared.
const mrk::VerbList &verbList()
{
    static const mrk::VerbList list{
        u"raftan"_s,   u"row"_s,   u"âmadan"_s,     u"â"_s,     u"kardan"_s,    u"kon"_s,
        u"goftan"_s,   u"gu"_s,    u"šodan"_s,      u"šow"_s,   u"dâdan"_s,     u"deh"_s,
        u"xâstan"_s,   u"xâh"_s,   u"tavânestan"_s, u"tavân"_s, u"dânestan"_s,  u"dân"_s,
        u"xândan"_s,   u"xân"_s,   u"mândan"_s,     u"mân"_s,   u"nešastan"_s,  u"nešin"_s,
        u"gozâštan"_s, u"gozâr"_s, u"âvardan"_s,    u"âvar"_s,  u"tarsândan"_s, u"tarsân"_s,
        u"xordan"_s,   u"xor"_s,   u"budan"_s,      u"bâš"_s,   u"dâštan"_s,    u"dâr"_s,
        u"didan"_s,    u"bin"_s,   u"porsidan"_s,   u"pors"_s,  u"neveštan"_s,  u"nevis"_s};
    return list;
}

// Holds the same 21 verbs as the verb list, and the words kâr and dust for the compound verbs in
// Cells. The reader skips a bad line rather than failing, so a slip here shows only through the
// forms.
const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable(
        "verb\traftan\tرفتن\tرو\n"
        "verb\tâmadan\tآمدن\tآ\n"
        "verb\tkardan\tکردن\tکن\n"
        "verb\tgoftan\tگفتن\tگو\n"
        "verb\tšodan\tشدن\tشو\n"
        "verb\tdâdan\tدادن\tده\n"
        "verb\txâstan\tخواستن\tخواه\n"
        "verb\ttavânestan\tتوانستن\tتوان\n"
        "verb\tdânestan\tدانستن\tدان\n"
        "verb\txândan\tخواندن\tخوان\n"
        "verb\tmândan\tماندن\tمان\n"
        "verb\tnešastan\tنشستن\tنشین\n"
        "verb\tgozâštan\tگذاشتن\tگذار\n"
        "verb\tâvardan\tآوردن\tآور\n"
        "verb\ttarsândan\tترساندن\tترسان\n"
        "verb\txordan\tخوردن\tخور\n"
        "verb\tbudan\tبودن\tباش\n"
        "verb\tdâštan\tداشتن\tدار\n"
        "verb\tdidan\tدیدن\tبین\n"
        "verb\tporsidan\tپرسیدن\tپرس\n"
        "verb\tneveštan\tنوشتن\tنویس\n"
        "word\tkâr\tکار\n"
        "word\tdust\tدوست\n"_ba);
    return table;
}

// The grammar data of these tests, as the grammar file holds it.
const mrk::GrammarTable &grammar()
{
    // raftan has the spoken stem r, which gives miram where the written stem gives miravam; xordan
    // has no line and keeps xor. tarsândan has a spoken present stem but no spoken past stem. A
    // spoken-prefix line overrides the default: porsidan takes be, beporsam, though its stem has
    // an o, while xordan without such a line gets boxoram.
    static const mrk::GrammarTable table = mrk::readGrammarTable(
        "have\tdust\n"
        "stative\tdâštan\n"
        "stative\tbudan\n"
        "stative\tdânestan\n"
        "stative\ttavânestan\n"
        "spoken-stem\traftan\tr\tر\n"
        "spoken-stem\tgoftan\tg\tگ\n"
        "spoken-stem\tšodan\tš\tش\n"
        "spoken-stem\tdâdan\td\tد\n"
        "spoken-stem\txâstan\txâ\tخوا\n"
        "spoken-stem\ttavânestan\ttun\tتون\n"
        "spoken-stem\tdânestan\tdun\tدون\n"
        "spoken-stem\txândan\txun\tخون\n"
        "spoken-stem\tmândan\tmun\tمون\n"
        "spoken-stem\tnešastan\tšin\tشین\n"
        "spoken-stem\tgozâštan\tzâr\tذار\n"
        "spoken-stem\tâmadan\tâ\tآ\n"
        "spoken-stem\tâvardan\târ\tآر\n"
        "spoken-stem\ttarsândan\ttarsun\tترسون\n"
        "spoken-past-stem\tâmadan\tumad\tاومد\n"
        "spoken-past-stem\ttavânestan\ttunest\tتونست\n"
        "spoken-past-stem\tdânestan\tdunest\tدونست\n"
        "spoken-past-stem\txândan\txund\tخوند\n"
        "spoken-past-stem\tmândan\tmund\tموند\n"
        "spoken-keeps\tkardan\n"
        "spoken-imperative\traftan\tboro\tبرو\n"
        "spoken-imperative\tšodan\tbošo\tبشو\n"
        "spoken-imperative\tgoftan\tbegu\tبگو\n"
        "spoken-imperative\tdâdan\tbede\tبده\n"
        "spoken-imperative\tâmadan\tbiyâ\tبیا\n"
        "spoken-imperative\tâvardan\tbiyâr\tبیار\n"
        "spoken-prefix\tkardan\tbo\n"
        "spoken-prefix\tporsidan\tbe\n"_ba);
    return table;
}

// Asks for the spoken register alone. Both tables are handed over by address; they are function
// statics, so they outlive the conjugations made here.
Conjugation conjugationOf(const QString &input)
{
    return Conjugation(input, verbList(), &spellings(), &grammar(), {Register::Spoken});
}

// The row is the number of a tense or ImperativeRow. Persons count from 0 to 5, first to third
// singular and then plural: in Cells, 0 gives migam, 2 gives nemige and 4 gives bedin. The voice
// is fixed, as these tests ask for active forms only.
FormKey spokenKey(int row, int person, Polarity polarity)
{
    return FormKey(row, person, {polarity, mrk::Voice::Active, Register::Spoken});
}

using Paradigm = mrk::test::FixtureParadigm;

QList<Paradigm> readParadigms()
{
    return mrk::test::readParadigmFixture(u"spoken-paradigms.txt"_s);
}

// The fixture is read once, at the first call. That happens while gtest is still naming the
// parameterised tests, before a test body runs, so reading must not depend on a set-up step.
const QList<Paradigm> &paradigms()
{
    static const QList<Paradigm> all = readParadigms();
    return all;
}

// Each verb has four paradigms, two polarities in two scripts, which makes 12 in all. The number
// is written down here so that the tests don't take it from the very file they check.
constexpr int VerbCount = 3;

TEST(SpokenParadigms, FixtureHoldsEveryVerbInBothPolaritiesAndScripts)
{
    // Catches a fixture cut short: 12 paradigms are wanted, each with one row for every tense and
    // one more for the imperative.
    ASSERT_EQ(paradigms().size(), VerbCount * 4) << "the fixture could not be read whole";
    for (const Paradigm &p : paradigms())
        EXPECT_EQ(p.forms.size(), mrk::TenseCount + 1) << p.verb.toStdString();
}

class SpokenParadigmTest : public testing::TestWithParam<int>
{};

TEST_P(SpokenParadigmTest, IsSaidAsTheGrammarsHaveIt)
{
    // The index must be checked before at is called, which doesn't allow one past the end; a fatal
    // check ends the test here.
    ASSERT_LT(GetParam(), paradigms().size()) << "the fixture could not be read";
    const Paradigm &expected = paradigms().at(GetParam());
    mrk::test::expectParadigm(conjugationOf(expected.verb), expected, mrk::Voice::Active,
                              Register::Spoken, true);
}

// The range runs from 0 to 11 whatever the file holds. Were it taken from the size of the fixture,
// a file that can't be read would quietly leave no comparisons to run.
INSTANTIATE_TEST_SUITE_P(EveryVerb, SpokenParadigmTest, testing::Range(0, VerbCount * 4),
                         [](const testing::TestParamInfo<int> &info) {
                             // Called while tests are being registered, also for an index the
                             // fixture lacks. The fallback name carries that index, missing_7 for
                             // example, because two tests of one suite may not share a name.
                             return info.param < paradigms().size()
                                        ? mrk::test::paradigmName(paradigms().at(info.param))
                                        : "missing_" + std::to_string(info.param);
                         });

// One cell of each contracted verb and of regular ones, in both scripts. The imperative is
// the row after the fourteen tenses. "—" is a form speech does not have.
struct Cell
{
    const char16_t *input;
    int tense; // a TenseId, or ImperativeRow
    int person;
    Polarity polarity;
    const char16_t *latin;
    const char16_t *persian;
};
constexpr int ImperativeRow = mrk::TenseCount;
constexpr auto Aff = Polarity::Affirmative;
constexpr auto Neg = Polarity::Negative;
// The rows are int rather than TenseId because the imperative shares the column and is no tense.
// The short names keep a cell on one line.
constexpr int Sp = int(TenseId::SimplePast);
constexpr int Pi = int(TenseId::PastImperfect);
constexpr int Rp = int(TenseId::ReportedPast);
constexpr int Pf = int(TenseId::PresentFuture);
constexpr int Ps = int(TenseId::PresentSubjunctive);
constexpr int Pp = int(TenseId::PresentProgressive);
constexpr int Fs = int(TenseId::FutureSubjunctive);

// clang-format off
const Cell Cells[] = {
    // goftan: g, begu.
    {u"goftan", Pf, 0, Aff, u"migam", u"می\u200cگم"},
    {u"goftan", Ps, 0, Aff, u"begam", u"بگم"},
    {u"goftan", ImperativeRow, 1, Aff, u"begu", u"بگو"},
    {u"goftan", ImperativeRow, 1, Neg, u"nagu", u"نگو"},
    {u"goftan", Pf, 2, Neg, u"nemige", u"نمی\u200cگه"},
    // šodan: š, bošo.
    {u"šodan", Pf, 2, Aff, u"miše", u"می\u200cشه"},
    {u"šodan", Ps, 0, Aff, u"bešam", u"بشم"},
    {u"šodan", ImperativeRow, 1, Aff, u"bošo", u"بشو"},
    {u"šodan", ImperativeRow, 1, Neg, u"našo", u"نشو"},
    // dâdan: d, bede.
    {u"dâdan", Pf, 0, Aff, u"midam", u"می\u200cدم"},
    {u"dâdan", ImperativeRow, 1, Aff, u"bede", u"بده"},
    {u"dâdan", ImperativeRow, 1, Neg, u"nade", u"نده"},
    {u"dâdan", ImperativeRow, 4, Aff, u"bedin", u"بدین"},
    // xâstan: xâ, with the endings after â.
    {u"xâstan", Pf, 0, Aff, u"mixâm", u"می\u200cخوام"},
    {u"xâstan", Pf, 2, Aff, u"mixâd", u"می\u200cخواد"},
    {u"xâstan", Pf, 4, Neg, u"nemixâin", u"نمی\u200cخواین"},
    {u"xâstan", Sp, 0, Aff, u"xâstam", u"خواستم"},
    // tavânestan, dânestan, xândan, mândan: un/um in both stems.
    {u"tavânestan", Pf, 0, Aff, u"mitunam", u"می\u200cتونم"},
    {u"tavânestan", Pf, 0, Neg, u"nemitunam", u"نمی\u200cتونم"},
    {u"tavânestan", Sp, 0, Aff, u"tunestam", u"تونستم"},
    {u"tavânestan", Pp, 0, Aff, u"—", u"—"},
    {u"dânestan", Pf, 0, Aff, u"midunam", u"می\u200cدونم"},
    {u"dânestan", Sp, 2, Neg, u"nadunest", u"ندونست"},
    {u"xândan", Pf, 0, Aff, u"mixunam", u"می\u200cخونم"},
    {u"xândan", Sp, 0, Aff, u"xundam", u"خوندم"},
    {u"xândan", Ps, 0, Aff, u"bexunam", u"بخونم"},
    {u"mândan", Pf, 0, Aff, u"mimunam", u"می\u200cمونم"},
    {u"mândan", Rp, 2, Aff, u"munde", u"مونده"},
    // nešastan: šin; gozâštan: zâr, bezâr بذار.
    {u"nešastan", Pf, 0, Aff, u"mišinam", u"می\u200cشینم"},
    {u"nešastan", ImperativeRow, 1, Aff, u"bešin", u"بشین"},
    {u"nešastan", Sp, 0, Aff, u"nešastam", u"نشستم"},
    {u"gozâštan", Pf, 0, Aff, u"mizâram", u"می\u200cذارم"},
    {u"gozâštan", ImperativeRow, 1, Aff, u"bezâr", u"بذار"},
    {u"gozâštan", ImperativeRow, 1, Neg, u"nazâr", u"نذار"},
    // âvardan: âr, a stem that begins with a vowel.
    {u"âvardan", Pf, 0, Aff, u"miyâram", u"میارم"},
    {u"âvardan", Pf, 0, Neg, u"nemiyâram", u"نمیارم"},
    {u"âvardan", Ps, 0, Aff, u"biyâram", u"بیارم"},
    {u"âvardan", ImperativeRow, 1, Aff, u"biyâr", u"بیار"},
    {u"âvardan", ImperativeRow, 1, Neg, u"nayâr", u"نیار"},
    {u"âvardan", ImperativeRow, 4, Aff, u"biyârin", u"بیارین"},
    // A causative in -ândan: tarsun.
    {u"tarsândan", Pf, 0, Aff, u"mitarsunam", u"می\u200cترسونم"},
    {u"tarsândan", Ps, 2, Aff, u"betarsune", u"بترسونه"},
    // Regular verbs keep their stems: bo- before o, be- else, or what the data says.
    {u"xordan", Ps, 0, Aff, u"boxoram", u"بخورم"},
    {u"xordan", ImperativeRow, 1, Aff, u"boxor", u"بخور"},
    {u"porsidan", Ps, 0, Aff, u"beporsam", u"بپرسم"},
    {u"didan", Pf, 2, Aff, u"mibine", u"می\u200cبینه"},
    {u"didan", Pf, 5, Neg, u"nemibinan", u"نمی\u200cبینن"},
    {u"neveštan", Ps, 4, Aff, u"benevisin", u"بنویسین"},
    {u"neveštan", Fs, 0, Neg, u"nemixâm benevisam", u"نمی\u200cخوام بنویسم"},
    {u"kâr kardan", Pf, 2, Aff, u"kâr mikone", u"کار می\u200cکنه"},
    {u"kâr kardan", Pi, 0, Neg, u"kâr nemikardam", u"کار نمی\u200cکردم"},
    // budan and dâštan.
    {u"budan", Pf, 0, Aff, u"hastam", u"هستم"},
    {u"budan", Pf, 2, Aff, u"hast", u"هست"},
    {u"budan", Pf, 4, Aff, u"hastin", u"هستین"},
    {u"budan", Pf, 2, Neg, u"nist", u"نیست"},
    {u"budan", Pf, 5, Neg, u"nistan", u"نیستن"},
    {u"dâštan", Pf, 2, Aff, u"dâre", u"داره"},
    {u"dâštan", Pf, 4, Neg, u"nadârin", u"ندارین"},
    {u"dâštan", Pp, 0, Aff, u"—", u"—"},
    {u"dust dâštan", Pf, 0, Aff, u"dust dâram", u"دوست دارم"},
};
// clang-format on

class SpokenCellTest : public testing::TestWithParam<Cell>
{};

TEST_P(SpokenCellTest, IsSaidAsTheGrammarsHaveIt)
{
    const Cell &cell = GetParam();
    const Conjugation conjugation = conjugationOf(QString::fromUtf16(cell.input));
    const FormKey key = spokenKey(cell.tense, cell.person, cell.polarity);
    // A dash in the Latin column settles both scripts, and the Persian column isn't read then.
    // Such a cell needs the status NoSuchForm and a note that isn't empty, as for dâštan in the
    // present progressive.
    if (QString::fromUtf16(cell.latin) == mrk::test::NoFormInFixture) {
        EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
        EXPECT_FALSE(conjugation.note(key).isEmpty());
        return;
    }
    // An example: goftan, person 2, negative. The spoken stem g takes ne and mi in front and the
    // ending e behind, which gives nemige. In Persian script a zero width non-joiner parts prefix
    // and stem there, while âvardan, whose spoken stem begins with a vowel, is written joined:
    // میارم for miyâram.
    EXPECT_EQ(conjugation.status(key), FormStatus::Formed);
    EXPECT_EQ(conjugation.text(key, Script::Latin), QString::fromUtf16(cell.latin));
    EXPECT_EQ(conjugation.text(key, Script::Persian), QString::fromUtf16(cell.persian));
}

// No name function is given, so gtest numbers these tests by their position in Cells; a row put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Verbs, SpokenCellTest, testing::ValuesIn(Cells));

TEST(SpokenRegister, SaysWhySpeechHasNoSimpleFuture)
{
    const Conjugation raftan = conjugationOf(u"raftan"_s);
    const FormKey future = spokenKey(int(TenseId::SimpleFuture), 0, Aff);
    EXPECT_EQ(raftan.status(future), FormStatus::NoSuchForm);
    EXPECT_TRUE(raftan.note(future).contains(u"Present-Future"_s));
    // A formed cell has nothing to say, and the main window's forms are no concern here.
    EXPECT_EQ(raftan.note(spokenKey(Pf, 0, Aff)), QString());
}

TEST(SpokenRegister, HasNoSimplePresentEvenForAVerbWithNoStemKnown)
{
    // This verb is neither in the list nor covered by a suffix rule, so two reasons compete. The
    // missing tense comes first: the simple present answers NoSuchForm although a stem is lacking
    // as well, while the present-future, which speech does have, answers NoPresentStem.
    const Conjugation unknown = conjugationOf(u"kašestan"_s);
    EXPECT_EQ(unknown.status(spokenKey(int(TenseId::SimplePresent), 0, Aff)),
              FormStatus::NoSuchForm);
    EXPECT_EQ(unknown.status(spokenKey(Pf, 0, Aff)), FormStatus::NoPresentStem);
    EXPECT_EQ(unknown.text(spokenKey(Pf, 0, Aff)), u"-"_s);
    // Past forms need no list: kašestan less its last two letters is kašest, and the ending an of
    // the third person plural makes it look like the infinitive again.
    EXPECT_EQ(unknown.text(spokenKey(Sp, 5, Aff)), u"kašestan"_s);
}

TEST(SpokenRegister, LeavesTheWrittenRegisterAlone)
{
    // One object holds both registers, and the key chooses between them for the same tense and
    // person: mi, rav, am when written, mi, r, am when spoken. The spoken stem in the grammar data
    // must not leak into the written form.
    const Conjugation both(u"raftan"_s, verbList(), &spellings(), &grammar(),
                           {Register::Spoken, Register::Written});
    const FormKey written(Pf, 0, {Aff, mrk::Voice::Active, Register::Written});
    EXPECT_EQ(both.text(written), u"miravam"_s);
    EXPECT_EQ(both.text(spokenKey(Pf, 0, Aff)), u"miram"_s);
    EXPECT_EQ(both.text(written, Script::Persian), u"می\u200cروم"_s);
}

} // namespace
