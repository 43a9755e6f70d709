// The negative of every tense and the imperative, as a Persian grammar gives them, in the
// program's transliteration.
#include "Conjugation.h"

#include "PersonTables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::ConjugationGrid;
using mrk::Polarity;
using mrk::TenseId;

namespace {

// Stems of every kind: consonant-initial, â-, a-, o-, e- and i-initial verbs, stems ending
// in u and â, ow stems, dâštan and budan, compounds.
const mrk::VerbList list{
    u"kardan"_s,   u"kon"_s,   u"âmadan"_s,  u"â"_s,   u"oftâdan"_s, u"oft"_s,
    u"andâxtan"_s, u"andâz"_s, u"istâdan"_s, u"ist"_s, u"estâdan"_s, u"ist"_s,
    u"goftan"_s,   u"gu"_s,    u"raftan"_s,  u"row"_s, u"šodan"_s,   u"šow"_s,
    u"âzmudan"_s,  u"âzmâ"_s,  u"dâštan"_s,  u"dâr"_s, u"budan"_s,   u"bâš"_s,
    u"gaštan"_s,   u"gard"_s,  u"didan"_s,   u"bin"_s, u"âvardan"_s, u"âvar"_s,
};

// Turns one row of plain u"" literals into the list that a grid column is compared with. The order
// of the arguments is kept and stands for the person rows, so six forms go in from first singular
// to third plural.
QStringList forms(std::initializer_list<const char16_t *> texts)
{
    QStringList out;
    // fromUtf16 is given no length and reads up to the terminating zero, which each u"" literal
    // has.
    for (const char16_t *t : texts)
        out.append(QString::fromUtf16(t));
    return out;
}

// Checks all fourteen tenses of one verb in all six persons, so each rule for placing the negation
// is seen once on a plain consonant stem. The cell tests further down take only the forms where
// other stems differ.
TEST(Negative, KardanWholeGrid)
{
    using enum TenseId;
    // Each entry names its tense, so the order of the entries is free, but the six forms inside
    // one must follow the person rows. The negation sits on the first verbal part: "nakarde budam"
    // negates the participle, "naxâham kard" the auxiliary.
    const std::vector<std::pair<TenseId, QStringList>> expected{
        {SimplePast,
         forms({u"nakardam", u"nakardi", u"nakard", u"nakardim", u"nakardid", u"nakardand"})},
        {PastImperfect, forms({u"nemikardam", u"nemikardi", u"nemikard", u"nemikardim",
                               u"nemikardid", u"nemikardand"})},
        {ReportedPast, forms({u"nakardeam", u"nakardei", u"nakarde ast", u"nakardeim", u"nakardeid",
                              u"nakardeand"})},
        {ReportedPastImperfect, forms({u"nemikardeam", u"nemikardei", u"nemikarde ast",
                                       u"nemikardeim", u"nemikardeid", u"nemikardeand"})},
        {Pluperfect, forms({u"nakarde budam", u"nakarde budi", u"nakarde bud", u"nakarde budim",
                            u"nakarde budid", u"nakarde budand"})},
        {ReportedPluperfect, forms({u"nakarde budeam", u"nakarde budei", u"nakarde bude ast",
                                    u"nakarde budeim", u"nakarde budeid", u"nakarde budeand"})},
        {PastSubjunctive, forms({u"nakarde bâšam", u"nakarde bâši", u"nakarde bâšad",
                                 u"nakarde bâšim", u"nakarde bâšid", u"nakarde bâšand"})},
        // No negative progressive: the negative Past Imperfect stands for it.
        {PastProgressive, forms({u"nemikardam", u"nemikardi", u"nemikard", u"nemikardim",
                                 u"nemikardid", u"nemikardand"})},
        {PresentFuture, forms({u"nemikonam", u"nemikoni", u"nemikonad", u"nemikonim", u"nemikonid",
                               u"nemikonand"})},
        // ...and the negative Present-Future for the present one.
        {PresentProgressive, forms({u"nemikonam", u"nemikoni", u"nemikonad", u"nemikonim",
                                    u"nemikonid", u"nemikonand"})},
        {PresentSubjunctive,
         forms({u"nakonam", u"nakoni", u"nakonad", u"nakonim", u"nakonid", u"nakonand"})},
        {SimplePresent,
         forms({u"nakonam", u"nakoni", u"nakonad", u"nakonim", u"nakonid", u"nakonand"})},
        {SimpleFuture, forms({u"naxâham kard", u"naxâhi kard", u"naxâhad kard", u"naxâhim kard",
                              u"naxâhid kard", u"naxâhand kard"})},
        {FutureSubjunctive,
         forms({u"nemixâham bekonam", u"nemixâhi bekoni", u"nemixâhad bekonad",
                u"nemixâhim bekonim", u"nemixâhid bekonid", u"nemixâhand bekonand"})},
    };
    // A tense added to the program without an entry here stops the test, where the loop below
    // would pass over it in silence. Only the number of entries is compared, so list each tense
    // exactly once.
    ASSERT_EQ(expected.size(), std::size_t(mrk::TenseCount));
    const ConjugationGrid grid = mrk::Conjugation(u"kardan"_s, list).grid({Polarity::Negative});
    // The whole column is compared as a list, so a missing, extra or misplaced person fails as
    // well as a wrong form. EXPECT lets the remaining tenses run after a failure, and the column
    // number tells which one it was.
    for (const auto &[tense, column] : expected)
        EXPECT_EQ(grid.column(tense), column) << "tense " << mrk::columnOf(tense);
}

// One negative form: the input, the tense, the person row and the form.
struct NegativeCell
{
    // Plain pointers to literals, which live as long as the program, so gtest can store and copy
    // the cells without owning any text.
    const char16_t *input;
    TenseId tense;
    // Counted from 0: first, second and third person singular, then the same in the plural. Row 2
    // is thus the form in -ad, or the bare stem in the past, and row 5 the one in -and.
    int row;
    // The complete cell text with preverb and auxiliary, or "-" where the verb has no such form.
    const char16_t *form;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// NegativeCell. Without it a failing cell would be printed as raw bytes instead of verb, tense,
// row and form.
void PrintTo(const NegativeCell &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.input).toStdString() << " tense " << mrk::columnOf(c.tense)
        << " row " << c.row << " = \"" << QString::fromUtf16(c.form).toStdString() << '"';
}

// Holds no state of its own. It ties the one test body below to the five lists of cells that
// follow, each of which runs it once per cell.
class NegativeCells : public testing::TestWithParam<NegativeCell>
{};

TEST_P(NegativeCells, HoldTheForm)
{
    const NegativeCell &c = GetParam();
    // Built anew for each cell, so no result depends on which cells ran before it.
    const ConjugationGrid grid =
        mrk::Conjugation(QString::fromUtf16(c.input), list).grid({Polarity::Negative});
    // Asserted before the cell is read, so that a column of the wrong height ends the test here
    // and is reported as such, not as a wrong form.
    ASSERT_EQ(grid.rowCount(mrk::columnOf(c.tense)), mrk::PersonCount);
    EXPECT_EQ(grid.text(c.tense, c.row), QString::fromUtf16(c.form));
}

using enum TenseId;

// "nayâyam" shows two separate glides: na + y + â + y + am, the first for the prefix and the
// second for the ending. After "nemi" there is none, hence "nemiâyam". In the Future Subjunctive
// only the auxiliary is negated and the main verb keeps its affirmative "biyâyam". istâdan and
// estâdan share the present stem "ist" and differ in the past, so both past stems are tried.
INSTANTIATE_TEST_SUITE_P(VowelInitialStems, NegativeCells,
                         testing::Values(
                             // "na" becomes "nay" before any vowel of the stem.
                             NegativeCell{u"âmadan", SimplePast, 0, u"nayâmadam"},
                             NegativeCell{u"âmadan", ReportedPast, 2, u"nayâmade ast"},
                             NegativeCell{u"âmadan", PresentSubjunctive, 0, u"nayâyam"},
                             NegativeCell{u"âmadan", SimplePresent, 2, u"nayâyad"},
                             NegativeCell{u"âmadan", PresentFuture, 0, u"nemiâyam"},
                             NegativeCell{u"âmadan", FutureSubjunctive, 0, u"nemixâham biyâyam"},
                             NegativeCell{u"oftâdan", SimplePast, 0, u"nayoftâdam"},
                             NegativeCell{u"oftâdan", PresentSubjunctive, 0, u"nayoftam"},
                             NegativeCell{u"andâxtan", SimplePast, 0, u"nayandâxtam"},
                             NegativeCell{u"andâxtan", PastSubjunctive, 2, u"nayandâxte bâšad"},
                             NegativeCell{u"andâxtan", PresentSubjunctive, 5, u"nayandâzand"},
                             NegativeCell{u"istâdan", SimplePast, 0, u"nayistâdam"},
                             NegativeCell{u"istâdan", PresentSubjunctive, 0, u"nayistam"},
                             NegativeCell{u"estâdan", SimplePast, 3, u"nayestâdim"},
                             NegativeCell{u"estâdan", Pluperfect, 0, u"nayestâde budam"},
                             NegativeCell{u"âzmudan", PresentSubjunctive, 0, u"nayâzmâyam"},
                             NegativeCell{u"âvardan", SimpleFuture, 0, u"naxâham âvard"},
                             // Before "mi" it is "ne", whatever the stem begins with.
                             NegativeCell{u"âvardan", PastImperfect, 0, u"nemiâvardam"},
                             NegativeCell{u"oftâdan", ReportedPastImperfect, 2,
                                          u"nemioftâde ast"}));

// Traced for raftan: the listed stem "row" becomes "rav" before an ending, giving ne + mi + rav +
// am, while the past "naraft" has no ending in the third singular. For goftan, "gu" + y + am gives
// "nemiguyam". xândan has no entry in the list, so its stem "xân" has to come from the infinitive
// itself.
INSTANTIATE_TEST_SUITE_P(
    StemsWithTheirOwnSpelling, NegativeCells,
    testing::Values(
        // u and â stems take their glide before an ending, ow stems are written av.
        NegativeCell{u"goftan", SimplePast, 0, u"nagoftam"},
        NegativeCell{u"goftan", PresentFuture, 0, u"nemiguyam"},
        NegativeCell{u"goftan", PresentSubjunctive, 2, u"naguyad"},
        NegativeCell{u"raftan", PresentFuture, 0, u"nemiravam"},
        NegativeCell{u"raftan", PresentSubjunctive, 4, u"naravid"},
        NegativeCell{u"raftan", SimplePast, 2, u"naraft"},
        NegativeCell{u"šodan", PresentFuture, 2, u"nemišavad"},
        NegativeCell{u"šodan", PresentSubjunctive, 0, u"našavam"},
        NegativeCell{u"didan", PresentProgressive, 0, u"nemibinam"},
        // A stem from the -ândan rule.
        NegativeCell{u"xândan", PresentFuture, 0, u"nemixânam"},
        NegativeCell{u"xândan", PresentSubjunctive, 0, u"naxânam"}));

// The missing "mi" concerns the present only: the past progressive is still "nemidâštam". The
// present progressive borrows the negative Present-Future and so loses "mi" with it, giving
// "nadâram" in both. After "nemixâham" neither verb takes "be": "dâram" and "bâšad" stand bare.
INSTANTIATE_TEST_SUITE_P(DashtanAndBudan, NegativeCells,
                         testing::Values(
                             // dâštan alone has no "mi" in the present: "na" goes before the stem.
                             NegativeCell{u"dâštan", PresentFuture, 0, u"nadâram"},
                             NegativeCell{u"dâštan", PresentFuture, 2, u"nadârad"},
                             NegativeCell{u"dâštan", PresentProgressive, 0, u"nadâram"},
                             NegativeCell{u"dâštan", PresentSubjunctive, 0, u"nadâram"},
                             NegativeCell{u"dâštan", SimplePast, 0, u"nadâštam"},
                             NegativeCell{u"dâštan", PastProgressive, 0, u"nemidâštam"},
                             NegativeCell{u"dâštan", FutureSubjunctive, 0, u"nemixâham dâram"},
                             NegativeCell{u"budan", SimplePast, 0, u"nabudam"},
                             NegativeCell{u"budan", PresentFuture, 0, u"nemibâšam"},
                             NegativeCell{u"budan", PresentSubjunctive, 0, u"nabâšam"},
                             NegativeCell{u"budan", FutureSubjunctive, 2, u"nemixâhad bâšad"}));

// None of these compounds is in the list; their stems are those of the last word. As part of a
// compound dâštan does take "mi", so "dust nemidâram" stands against the bare "nadâram". The two
// futures differ in order: "naxâham" goes between preverb and verb, but "nemixâham" comes before
// the preverb.
INSTANTIATE_TEST_SUITE_P(
    CompoundVerbs, NegativeCells,
    testing::Values(
        // The preverb stays in front; the negation goes on the verb.
        NegativeCell{u"dust dâštan", SimplePast, 0, u"dust nadâštam"},
        NegativeCell{u"dust dâštan", ReportedPast, 2, u"dust nadâšte ast"},
        NegativeCell{u"dust dâštan", ReportedPluperfect, 2, u"dust nadâšte bude ast"},
        NegativeCell{u"dust dâštan", PastProgressive, 0, u"dust nemidâštam"},
        NegativeCell{u"dust dâštan", PresentFuture, 0, u"dust nemidâram"},
        NegativeCell{u"dust dâštan", PresentProgressive, 2, u"dust nemidârad"},
        NegativeCell{u"dust dâštan", PresentSubjunctive, 0, u"dust nadâram"},
        NegativeCell{u"dust dâštan", SimpleFuture, 0, u"dust naxâham dâšt"},
        NegativeCell{u"dust dâštan", FutureSubjunctive, 0, u"nemixâham dust dâram"},
        NegativeCell{u"bar gaštan", SimplePast, 0, u"bar nagaštam"},
        NegativeCell{u"bar gaštan", PresentFuture, 0, u"bar nemigardam"},
        NegativeCell{u"bar gaštan", PresentSubjunctive, 0, u"bar nagardam"},
        NegativeCell{u"kâr kardan", PresentFuture, 0, u"kâr nemikonam"},
        NegativeCell{u"kâr kardan", Pluperfect, 5, u"kâr nakarde budand"}));

// zadan is not in the list and the -ândan rule does not fit it. The past stem "zad" still follows
// from the infinitive, so past tenses and the Simple Future have forms. The Future Subjunctive
// shows a dash because its second half is built on the present stem.
INSTANTIATE_TEST_SUITE_P(WithoutPresentStem, NegativeCells,
                         testing::Values(NegativeCell{u"zadan", SimplePast, 0, u"nazadam"},
                                         NegativeCell{u"zadan", PastImperfect, 2, u"nemizad"},
                                         NegativeCell{u"zadan", SimpleFuture, 0, u"naxâham zad"},
                                         NegativeCell{u"zadan", PresentFuture, 0, u"-"},
                                         NegativeCell{u"zadan", PresentProgressive, 0, u"-"},
                                         NegativeCell{u"zadan", FutureSubjunctive, 5, u"-"}));

// Uses the affirmative grid as the measure instead of a written table, so it covers all columns
// and rows of each input without spelling out the forms.
TEST(Negative, HasDashesExactlyWhereTheAffirmativeHasThem)
{
    // A mixture of listed, underivable, compound and rule-derived verbs, together with a bare
    // ending and a doubled space, where cutting the input into preverb and verb is most delicate.
    for (const QString &input :
         {u"kardan"_s, u"zadan"_s, u"dust dâštan"_s, u"   an"_s, u"dust  dâštan"_s, u"xândan"_s}) {
        // Adds the verb to each failure below, whose own message gives just column and row.
        SCOPED_TRACE(input.toStdString());
        const ConjugationGrid affirmative = mrk::Conjugation(input, list).grid();
        const ConjugationGrid negative = mrk::Conjugation(input, list).grid({Polarity::Negative});
        for (int column = 0; column < mrk::TenseCount; ++column) {
            ASSERT_EQ(negative.rowCount(column), mrk::PersonCount) << "column " << column;
            for (int row = 0; row < mrk::PersonCount; ++row) {
                // Only a cell that is "-" as a whole counts as a dash. Comparing the two truth
                // values catches both a dash too many and a dash too few in the negative.
                const bool dash = affirmative.text(column, row) == u"-"_s;
                EXPECT_EQ(negative.text(column, row) == u"-"_s, dash)
                    << "column " << column << " row " << row;
                // Needed beside the comparison above: an empty negative cell is not a dash either,
                // so it would pass there wherever the affirmative has a form.
                EXPECT_FALSE(negative.text(column, row).isEmpty());
            }
        }
    }
}

TEST(Negative, OfTheBareEndingStillEndsInTheSpaceOfTheSimpleFuture)
{
    // "   an": the verb is "an" and its past stem empty, as in the affirmative.
    const ConjugationGrid grid = mrk::Conjugation(u"   an"_s, list).grid({Polarity::Negative});
    // Auxiliary, space and past stem are joined even when the stem is empty, so the trailing space
    // belongs to the expected text and must not be trimmed away.
    EXPECT_EQ(grid.text(SimpleFuture, 0), u"naxâham "_s);
    // The third person singular of the past has no ending, so with an empty stem only the prefix
    // is left, and no "y", as no vowel follows.
    EXPECT_EQ(grid.text(SimplePast, 2), u"na"_s);
    EXPECT_EQ(grid.text(PresentFuture, 0), u"-"_s);
}

// The four imperatives of one verb: singular and plural, affirmative and negative.
struct ImperativeCase
{
    const char16_t *input;
    // Both have a "be" form where the verb takes that prefix, and all four texts are "-" for a
    // verb without a present stem.
    const char16_t *singular, *plural;
    const char16_t *negativeSingular, *negativePlural;
};

// The infinitive alone is enough to identify a case, since each verb occurs once in the list
// below.
void PrintTo(const ImperativeCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.input).toStdString();
}

class Imperatives : public testing::TestWithParam<ImperativeCase>
{};

// The imperative is no column of the grid, so each form is asked for singly with a key made of the
// imperative row, the person and the polarity.
TEST_P(Imperatives, AreTheseForms)
{
    const ImperativeCase &c = GetParam();
    const QString input = QString::fromUtf16(c.input);
    const mrk::Conjugation conjugation(input, list);
    // Only the second persons are ever passed in. The lambda refers to the one conjugation above,
    // so all four forms come from the same object.
    const auto imperative = [&](int person, Polarity polarity) {
        return conjugation.text({mrk::FormKey::ImperativeRow, person, {polarity}});
    };
    using mrk::FormKey;
    // EXPECT throughout, so a verb with several wrong forms reports them together.
    EXPECT_EQ(imperative(FormKey::SecondSingular, Polarity::Affirmative),
              QString::fromUtf16(c.singular));
    EXPECT_EQ(imperative(FormKey::SecondPlural, Polarity::Affirmative),
              QString::fromUtf16(c.plural));
    EXPECT_EQ(imperative(FormKey::SecondSingular, Polarity::Negative),
              QString::fromUtf16(c.negativeSingular));
    EXPECT_EQ(imperative(FormKey::SecondPlural, Polarity::Negative),
              QString::fromUtf16(c.negativePlural));
}

// For âmadan the singular is bi + y + â and the plural bi + y + â + y + id. istâdan differs by
// polarity: "beist" has no glide, "nayist" has one. budan takes no "be" at all. With dâštan the
// negation goes on the participle, "nadâšte bâš", and bâš stays as it is. "Kâr Kardan" also checks
// that capitals in the input come out in lower case.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfStem, Imperatives,
    testing::Values(
        ImperativeCase{u"kardan", u"bekon", u"bekonid", u"nakon", u"nakonid"},
        // The singular has no ending and so no glide after a final vowel.
        ImperativeCase{u"âmadan", u"biyâ", u"biyâyid", u"nayâ", u"nayâyid"},
        ImperativeCase{u"goftan", u"begu", u"beguyid", u"nagu", u"naguyid"},
        ImperativeCase{u"âzmudan", u"biyâzmâ", u"biyâzmâyid", u"nayâzmâ", u"nayâzmâyid"},
        // ow stems: the stem as written alone, "av" before the ending.
        ImperativeCase{u"raftan", u"berow", u"beravid", u"narow", u"naravid"},
        ImperativeCase{u"šodan", u"bešow", u"bešavid", u"našow", u"našavid"},
        ImperativeCase{u"oftâdan", u"biyoft", u"biyoftid", u"nayoft", u"nayoftid"},
        ImperativeCase{u"andâxtan", u"biyandâz", u"biyandâzid", u"nayandâz", u"nayandâzid"},
        ImperativeCase{u"istâdan", u"beist", u"beistid", u"nayist", u"nayistid"},
        ImperativeCase{u"xândan", u"bexân", u"bexânid", u"naxân", u"naxânid"},
        ImperativeCase{u"budan", u"bâš", u"bâšid", u"nabâš", u"nabâšid"},
        // dâštan: the participle and the imperative of budan.
        ImperativeCase{u"dâštan", u"dâšte bâš", u"dâšte bâšid", u"nadâšte bâš", u"nadâšte bâšid"},
        ImperativeCase{u"dust dâštan", u"dust dâšte bâš", u"dust dâšte bâšid", u"dust nadâšte bâš",
                       u"dust nadâšte bâšid"},
        ImperativeCase{u"bar gaštan", u"bar begard", u"bar begardid", u"bar nagard",
                       u"bar nagardid"},
        ImperativeCase{u"Kâr Kardan", u"kâr bekon", u"kâr bekonid", u"kâr nakon", u"kâr nakonid"},
        ImperativeCase{u"zadan", u"-", u"-", u"-", u"-"}));

} // namespace
