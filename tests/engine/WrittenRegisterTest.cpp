// The written register, modern standard written Persian: whole paradigms of one verb of
// each class whose forms differ from the main window's, in both scripts and polarities,
// against tables written from grammar (fixtures/written-paradigms.txt).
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

const mrk::VerbList &verbList()
{
    static const mrk::VerbList list{
        u"gaštan"_s,     u"gard"_s,  u"dâštan"_s,     u"dâr"_s, u"budan"_s,    u"bâš"_s,
        u"xâstan"_s,     u"xâh"_s,   u"bar xâstan"_s, u"xiz"_s, u"âmadan"_s,   u"â"_s,
        u"yâftan"_s,     u"yâb"_s,   u"kardan"_s,     u"kon"_s, u"dânestan"_s, u"dân"_s,
        u"tavânestan"_s, u"tavân"_s, u"zistan"_s,     u"ziy"_s, u"geristan"_s, u"geriy"_s};
    return list;
}

const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable(
        "verb\tgaštan\tگشتن\tگرد\n"
        "verb\tdâštan\tداشتن\tدار\n"
        "verb\tbudan\tبودن\tباش\n"
        "verb\txâstan\tخواستن\tخواه\n"
        "verb\tbar xâstan\tبرخاستن\tخیز\n"
        "verb\tâmadan\tآمدن\tآ\n"
        "verb\tyâftan\tیافتن\tیاب\n"
        "verb\tkardan\tکردن\tکن\n"
        "verb\tdânestan\tدانستن\tدان\n"
        "verb\ttavânestan\tتوانستن\tتوان\n"
        "verb\tzistan\tزیستن\tزی\n"
        "verb\tgeristan\tگریستن\tگری\n"
        "word\tdar\tدر\n"
        "word\tbâz\tباز\n"
        "word\tvâ\tوا\n"
        "word\tkâr\tکار\n"
        "word\tentezâr\tانتظار\n"
        "word\tbar\tبر\n"
        "word\tdust\tدوست\n"
        "word\tnegah\tنگه\n"
        "word\tbe\tبه\n"
        "word\tdonyâ\tدنیا\n"_ba);
    return table;
}

// The grammar data of these tests, as the grammar file holds it.
const mrk::GrammarTable &grammar()
{
    static const mrk::GrammarTable table = mrk::readGrammarTable(
        "preverb\tbar\tبر\tdrop-be\n"
        "preverb\tdar\tدر\tdrop-be\n"
        "preverb\tbâz\tباز\tdrop-be\n"
        "preverb\tvâ\tوا\tdrop-be\n"
        "preverb-verb\tdar\tâmadan\tkeep-be\n"
        "preverb-verb\tbâz\tkardan\tapart\n"
        "have\tdust\n"
        "hold\tnegah\n"
        "stative\tdâštan\n"
        "stative\tbudan\n"
        "stative\tdânestan\n"
        "stative\ttavânestan\n"_ba);
    return table;
}

Conjugation conjugationOf(const QString &input, Register reg = Register::Written)
{
    return Conjugation(input, verbList(), &spellings(), &grammar(), {reg});
}

FormKey writtenKey(int row, int person, Polarity polarity, Register reg = Register::Written)
{
    return FormKey(row, person, {polarity, mrk::Voice::Active, reg});
}

using Paradigm = mrk::test::FixtureParadigm;

QList<Paradigm> readParadigms()
{
    return mrk::test::readParadigmFixture(u"written-paradigms.txt"_s);
}

const QList<Paradigm> &paradigms()
{
    static const QList<Paradigm> all = readParadigms();
    return all;
}

constexpr int VerbCount = 8;

TEST(WrittenParadigms, FixtureHoldsEveryVerbInBothPolaritiesAndScripts)
{
    ASSERT_EQ(paradigms().size(), VerbCount * 4) << "the fixture could not be read whole";
    for (const Paradigm &p : paradigms())
        EXPECT_EQ(p.forms.size(), mrk::TenseCount + 1) << p.verb.toStdString();
}

class WrittenParadigmTest : public testing::TestWithParam<int>
{};

TEST_P(WrittenParadigmTest, IsWrittenAsGrammarHasIt)
{
    ASSERT_LT(GetParam(), paradigms().size()) << "the fixture could not be read";
    const Paradigm &expected = paradigms().at(GetParam());
    mrk::test::expectParadigm(conjugationOf(expected.verb), expected, mrk::Voice::Active,
                              Register::Written);
}

INSTANTIATE_TEST_SUITE_P(EveryVerb, WrittenParadigmTest, testing::Range(0, VerbCount * 4),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param < paradigms().size()
                                        ? mrk::test::paradigmName(paradigms().at(info.param))
                                        : "missing_" + std::to_string(info.param);
                         });

// One cell of a verb of each rule, in both scripts. The imperative is the row after the
// fourteen tenses. "—" is a form Persian does not have.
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
constexpr int Pf = int(TenseId::PresentFuture);
constexpr int Ps = int(TenseId::PresentSubjunctive);
constexpr int Pp = int(TenseId::PresentProgressive);

// clang-format off
const Cell Cells[] = {
    // dar and bar keep be- before âmadan and âvardan; every other pairing drops it.
    {u"dar âmadan", Ps, 0, Aff, u"dar biyâyam", u"دربیایم"},
    {u"dar âmadan", Ps, 0, Neg, u"dar nayâyam", u"درنیایم"},
    {u"dar âmadan", ImperativeRow, 1, Aff, u"dar biyâ", u"دربیا"},
    {u"dar yâftan", Ps, 0, Aff, u"dar yâbam", u"دریابم"},
    {u"dar yâftan", ImperativeRow, 4, Aff, u"dar yâbid", u"دریابید"},
    {u"bâz gaštan", Ps, 2, Aff, u"bâz gardad", u"بازگردد"},
    {u"bâz gaštan", Pf, 0, Neg, u"bâz nemigardam", u"بازنمی\u200cگردم"},
    // bâz before kardan is the word "open", written apart, and the verb keeps be-.
    {u"bâz kardan", Pf, 0, Aff, u"bâz mikonam", u"باز می\u200cکنم"},
    {u"bâz kardan", Ps, 0, Aff, u"bâz konam", u"باز کنم"},
    // vâ dâštan is a "hold" verb behind a preverb: regular, with mi.
    {u"vâ dâštan", Pf, 0, Aff, u"vâ midâram", u"وامی\u200cدارم"},
    {u"vâ dâštan", ImperativeRow, 1, Aff, u"vâ dâr", u"وادار"},
    // A word the data does not name makes a "have" compound.
    {u"entezâr dâštan", Pf, 0, Aff, u"entezâr dâram", u"انتظار دارم"},
    {u"entezâr dâštan", Pf, 0, Neg, u"entezâr nadâram", u"انتظار ندارم"},
    {u"entezâr dâštan", Pp, 0, Aff, u"—", u"—"},
    // Stative verbs: no progressive, the rest regular.
    {u"dânestan", Pp, 0, Aff, u"—", u"—"},
    {u"dânestan", Pf, 0, Aff, u"midânam", u"می\u200cدانم"},
    {u"tavânestan", int(TenseId::PastProgressive), 2, Aff, u"—", u"—"},
    {u"tavânestan", Ps, 0, Aff, u"betavânam", u"بتوانم"},
    // The imperative of an -i stem has no glide without an ending.
    {u"zistan", ImperativeRow, 1, Aff, u"bezi", u"بزی"},
    {u"zistan", ImperativeRow, 4, Aff, u"beziyid", u"بزیید"},
    {u"zistan", ImperativeRow, 1, Neg, u"nazi", u"نزی"},
    {u"geristan", ImperativeRow, 1, Aff, u"begeri", u"بگری"},
    // An ordinary compound keeps its forms.
    {u"kâr kardan", Ps, 0, Aff, u"kâr konam", u"کار کنم"},
    {u"kâr kardan", Pp, 0, Aff, u"dâram kâr mikonam", u"دارم کار می\u200cکنم"},
    // budan: the negative present is a word of its own.
    {u"budan", Pf, 2, Neg, u"nist", u"نیست"},
    // Extra spaces between the words do no harm.
    {u"dust   dâštan", Pf, 0, Aff, u"dust dâram", u"دوست دارم"},
};
// clang-format on

class WrittenCellTest : public testing::TestWithParam<Cell>
{};

TEST_P(WrittenCellTest, FollowsTheRuleOfItsClass)
{
    const Cell &cell = GetParam();
    const Conjugation conjugation = conjugationOf(QString::fromUtf16(cell.input));
    const FormKey key = writtenKey(cell.tense, cell.person, cell.polarity);
    if (QString::fromUtf16(cell.latin) == mrk::test::NoFormInFixture) {
        EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
        return;
    }
    EXPECT_EQ(conjugation.status(key), FormStatus::Formed);
    EXPECT_EQ(conjugation.text(key, Script::Latin), QString::fromUtf16(cell.latin));
    EXPECT_EQ(conjugation.text(key, Script::Persian), QString::fromUtf16(cell.persian));
}

INSTANTIATE_TEST_SUITE_P(Classes, WrittenCellTest, testing::ValuesIn(Cells));

TEST(WrittenRegister, GuessesTheStemOfARegularIdanVerbTheListLacks)
{
    const Conjugation written = conjugationOf(u"sekizidan"_s);
    EXPECT_TRUE(written.presentStemGuessed());
    EXPECT_FALSE(written.stemNote().isEmpty());
    EXPECT_EQ(written.text(writtenKey(int(TenseId::PresentFuture), 0, Polarity::Affirmative)),
              u"misekizam"_s);
    // Its Persian is a guess too, and says so.
    EXPECT_TRUE(written.spellingGuessed());
    EXPECT_TRUE(written.spellingNote().contains(u"present stem"_s));

    // The main window knows no stem for it.
    const Conjugation window = conjugationOf(u"sekizidan"_s, Register::Window);
    EXPECT_FALSE(window.presentStemGuessed());
    EXPECT_EQ(window.text(writtenKey(int(TenseId::PresentFuture), 0, Polarity::Affirmative,
                                     Register::Window)),
              u"-"_s);
    // A listed verb's stem is no guess.
    EXPECT_FALSE(conjugationOf(u"kardan"_s).presentStemGuessed());
}

TEST(WrittenRegister, LeavesTheMainWindowsFormsAlone)
{
    // The window register keeps the older pattern; only the Persian script joins a preverb.
    const auto window = [](const char16_t *input, TenseId tense, Polarity polarity,
                           Script script = Script::Latin) {
        return conjugationOf(QString::fromUtf16(input), Register::Window)
            .text(writtenKey(int(tense), 0, polarity, Register::Window), script);
    };
    constexpr auto Aff = Polarity::Affirmative;
    EXPECT_EQ(window(u"dust dâštan", TenseId::PresentFuture, Aff), u"dust midâram"_s);
    EXPECT_EQ(window(u"dust dâštan", TenseId::PresentProgressive, Aff), u"dâram dust midâram"_s);
    EXPECT_EQ(window(u"bar gaštan", TenseId::PresentSubjunctive, Aff), u"bar begardam"_s);
    EXPECT_EQ(window(u"bar gaštan", TenseId::PresentSubjunctive, Aff, Script::Persian),
              u"بربگردم"_s);
    EXPECT_EQ(window(u"bar gaštan", TenseId::SimplePast, Polarity::Negative, Script::Persian),
              u"برنگشتم"_s);
    EXPECT_EQ(window(u"bar xâstan", TenseId::PresentFuture, Aff), u"bar mixâham"_s);
    EXPECT_EQ(window(u"budan", TenseId::PresentFuture, Aff), u"mibâšam"_s);
}

} // namespace
