// The fourteen tenses by six persons of the main window's grid, as Conjugation fills it.
#include "Conjugation.h"

#include "PersonTables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::ConjugationGrid;

namespace {

// Conjugates chosen verbs and compares the text of the resulting grid cells with forms written out
// by hand. Each test builds a Conjugation from an input and this shared list, asks for its grid
// and reads it by column (tense) and row (person). The list is flat, an infinitive followed by its
// present stem, so entries must stay in pairs. Past forms come from the infinitive itself and
// present ones from the listed stem, so an input without an entry shows dashes in its present
// columns. Single cells go through the parameterised Cells test, whole columns and grids through
// the others.
const mrk::VerbList list{
    u"kardan"_s,  u"kon"_s, u"dâštan"_s,   u"dâr"_s,   u"âvardan"_s,      u"âvar"_s,
    u"budan"_s,   u"bâš"_s, u"raftan"_s,   u"row"_s,   u"andâxtan"_s,     u"andâz"_s,
    u"oftâdan"_s, u"oft"_s, u"afkandan"_s, u"afkan"_s, u"negah dâštan"_s, u"negahdâr"_s,
    u"âmadan"_s,  u"â"_s,   u"estâdan"_s,  u"ist"_s};

// Reads each literal up to its terminating null and keeps the order given, so six texts make a
// column from the 1st person singular down to the 3rd plural.
QStringList forms(std::initializer_list<const char16_t *> texts)
{
    QStringList out;
    for (const char16_t *t : texts)
        out.append(QString::fromUtf16(t));
    return out;
}

TEST(Conjugation, KardanWholeGrid)
{
    // The position in this vector is the column number: 0 is the Simple Past, 8 the
    // Present-Future, 12 the future with xâham. A column moved or left out here shifts all those
    // after it.
    const std::vector<QStringList> expected{
        forms({u"kardam", u"kardi", u"kard", u"kardim", u"kardid", u"kardand"}),
        forms({u"mikardam", u"mikardi", u"mikard", u"mikardim", u"mikardid", u"mikardand"}),
        forms({u"kardeam", u"kardei", u"karde ast", u"kardeim", u"kardeid", u"kardeand"}),
        forms(
            {u"mikardeam", u"mikardei", u"mikarde ast", u"mikardeim", u"mikardeid", u"mikardeand"}),
        forms({u"karde budam", u"karde budi", u"karde bud", u"karde budim", u"karde budid",
               u"karde budand"}),
        forms({u"karde budeam", u"karde budei", u"karde bude ast", u"karde budeim", u"karde budeid",
               u"karde budeand"}),
        forms({u"karde bâšam", u"karde bâši", u"karde bâšad", u"karde bâšim", u"karde bâšid",
               u"karde bâšand"}),
        forms({u"dâštam mikardam", u"dâšti mikardi", u"dâšt mikard", u"dâštim mikardim",
               u"dâštid mikardid", u"dâštand mikardand"}),
        forms({u"mikonam", u"mikoni", u"mikonad", u"mikonim", u"mikonid", u"mikonand"}),
        forms({u"dâram mikonam", u"dâri mikoni", u"dârad mikonad", u"dârim mikonim",
               u"dârid mikonid", u"dârand mikonand"}),
        forms({u"bekonam", u"bekoni", u"bekonad", u"bekonim", u"bekonid", u"bekonand"}),
        forms({u"konam", u"koni", u"konad", u"konim", u"konid", u"konand"}),
        forms({u"xâham kard", u"xâhi kard", u"xâhad kard", u"xâhim kard", u"xâhid kard",
               u"xâhand kard"}),
        forms({u"mixâham bekonam", u"mixâhi bekoni", u"mixâhad bekonad", u"mixâhim bekonim",
               u"mixâhid bekonid", u"mixâhand bekonand"}),
    };
    const ConjugationGrid grid = mrk::Conjugation(u"kardan"_s, list).grid();
    // Whole lists are compared, so a missing or extra row fails as well as a wrong form. The
    // vector needs TenseCount entries, since it is indexed without a bounds check.
    for (int column = 0; column < mrk::TenseCount; ++column)
        EXPECT_EQ(grid.column(column), expected[std::size_t(column)]) << "column " << column;
}

TEST(Conjugation, WithoutPresentStemShowsDashAndStillFormsTheFuture)
{
    const ConjugationGrid grid = mrk::Conjugation(u"kardan"_s, mrk::VerbList{}).grid();
    const ConjugationGrid withStem = mrk::Conjugation(u"kardan"_s, list).grid();
    // These eight columns need only the past stem, the infinitive without its -an (kardan gives
    // kard), so an empty list must not change them.
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(grid.column(column), withStem.column(column)) << "column " << column;
    // Every person gets the dash, not just the first: a column of six "-" is expected.
    for (int column : mrk::TenseCatalogue::presentStemTenses())
        EXPECT_EQ(grid.column(column), QStringList(6, u"-"_s)) << "column " << column;
    // The future stands among the present-stem columns by number, yet it is xâham and the past
    // stem, so it is formed without a list entry.
    EXPECT_EQ(grid.column(mrk::TenseId::SimpleFuture),
              forms({u"xâham kard", u"xâhi kard", u"xâhad kard", u"xâhim kard", u"xâhid kard",
                     u"xâhand kard"}));
}

// One cell of a grid: the input, the column, the row and the form.
struct Cell
{
    // Literals live for the whole run, so a Cell can be copied freely by the test framework, which
    // collects the parameters before any test starts.
    const char16_t *input;
    int column;
    // Counts from 0: row 2 is the 3rd person singular, which has no ending in the Simple Past
    // (dâšt) but -ad in the present (dârad).
    int row;
    const char16_t *form;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Cell's namespace.
// Without it a failing parameter is printed as raw bytes instead of, say, dust dâštan [8][0] =
// "dust midâram".
void PrintTo(const Cell &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.input).toStdString() << " [" << c.column << "][" << c.row
        << "] = \"" << QString::fromUtf16(c.form).toStdString() << '"';
}

class Cells : public testing::TestWithParam<Cell>
{};

TEST_P(Cells, HoldTheForm)
{
    const Cell &c = GetParam();
    const ConjugationGrid grid = mrk::Conjugation(QString::fromUtf16(c.input), list).grid();
    // Stops the test here if the column is short, because the next line reads a row of it.
    ASSERT_EQ(grid.rowCount(c.column), mrk::PersonCount);
    EXPECT_EQ(grid.text(c.column, c.row), QString::fromUtf16(c.form));
}

// dust dâštan is not in the list: its present stem dâr comes from the entry for dâštan. The cells
// fix where each part goes: mi- follows dust, the progressive's dâštam or dâram goes before dust,
// and xâham goes between dust and dâšt. Unlike dâštan alone, the compound takes mi- in column 8,
// but its subjunctive still has no be-.
INSTANTIATE_TEST_SUITE_P(CompoundVerb, Cells,
                         testing::Values(Cell{u"dust dâštan", 0, 0, u"dust dâštam"},
                                         Cell{u"dust dâštan", 0, 2, u"dust dâšt"},
                                         Cell{u"dust dâštan", 2, 0, u"dust dâšteam"},
                                         Cell{u"dust dâštan", 2, 2, u"dust dâšte ast"},
                                         Cell{u"dust dâštan", 7, 0, u"dâštam dust midâštam"},
                                         Cell{u"dust dâštan", 7, 2, u"dâšt dust midâšt"},
                                         Cell{u"dust dâštan", 8, 0, u"dust midâram"},
                                         Cell{u"dust dâštan", 8, 2, u"dust midârad"},
                                         Cell{u"dust dâštan", 9, 0, u"dâram dust midâram"},
                                         Cell{u"dust dâštan", 9, 2, u"dârad dust midârad"},
                                         Cell{u"dust dâštan", 10, 0, u"dust dâram"},
                                         Cell{u"dust dâštan", 10, 2, u"dust dârad"},
                                         Cell{u"dust dâštan", 11, 0, u"dust dâram"},
                                         Cell{u"dust dâštan", 11, 2, u"dust dârad"},
                                         Cell{u"dust dâštan", 12, 0, u"dust xâham dâšt"},
                                         Cell{u"dust dâštan", 12, 2, u"dust xâhad dâšt"},
                                         Cell{u"dust dâštan", 13, 0, u"mixâham dust dâram"},
                                         Cell{u"dust dâštan", 13, 2, u"mixâhad dust dârad"}));

// The glide belongs to the be- prefix, not to mi-: âvardan gives biyâvaram but miâvaram. The stem
// row is written rav before an ending, hence beravam and miravad.
INSTANTIATE_TEST_SUITE_P(
    SpecialStems, Cells,
    testing::Values(
        // dâštan alone: no "mi" in the Present-Future, no prefix in the subjunctive.
        Cell{u"dâštan", 8, 0, u"dâram"}, Cell{u"dâštan", 8, 5, u"dârand"},
        Cell{u"dâštan", 10, 1, u"dâri"}, Cell{u"dâštan", 10, 3, u"dârim"},
        // âvardan: the stem begins with â.
        Cell{u"âvardan", 10, 0, u"biyâvaram"}, Cell{u"âvardan", 10, 2, u"biyâvarad"},
        Cell{u"âvardan", 13, 0, u"mixâham biyâvaram"}, Cell{u"âvardan", 8, 0, u"miâvaram"},
        // âmadan: the stored stem â takes its glide, and then "biy".
        Cell{u"âmadan", 10, 0, u"biyâyam"}, Cell{u"âmadan", 11, 2, u"âyad"},
        // budan: bâš has no subjunctive prefix but takes "mi".
        Cell{u"budan", 10, 0, u"bâšam"}, Cell{u"budan", 8, 0, u"mibâšam"},
        // Stems beginning with a or o write "be" as "biy".
        Cell{u"andâxtan", 10, 0, u"biyandâzam"}, Cell{u"andâxtan", 13, 2, u"mixâhad biyandâzad"},
        Cell{u"oftâdan", 10, 0, u"biyoftam"}, Cell{u"afkandan", 10, 0, u"biyafkanam"},
        Cell{u"andâxtan", 8, 0, u"miandâzam"},
        // Other vowels keep "be".
        Cell{u"estâdan", 10, 0, u"beistam"},
        // A stem that only contains dâr takes "mi" and "be" like any other.
        Cell{u"negah dâštan", 0, 0, u"negah dâštam"}, Cell{u"raftan", 10, 0, u"beravam"},
        Cell{u"raftan", 8, 2, u"miravad"}));

// The input is split at the first space left after trimming. With two spaces the verb is "
// dâštan", so mi- lands before the second space ("dust mi dâštam") and the list lookup fails,
// giving "-". For "   an" the past stem is empty: the 3rd person singular is an empty text, and
// the future keeps the space after xâham.
INSTANTIATE_TEST_SUITE_P(OddInputs, Cells,
                         testing::Values(
                             // Several spaces after the first word stay in the verb and its stems.
                             Cell{u"dust  dâštan", 0, 0, u"dust  dâštam"},
                             Cell{u"dust  dâštan", 1, 0, u"dust mi dâštam"},
                             Cell{u"dust  dâštan", 12, 0, u"dust xâham  dâšt"},
                             Cell{u"dust  dâštan", 8, 0, u"-"},
                             // Three words: only the first word and its space are the preverb.
                             Cell{u"be donyâ âmadan", 0, 0, u"be donyâ âmadam"},
                             Cell{u"be donyâ âmadan", 7, 0, u"dâštam be midonyâ âmadam"},
                             // The bare ending "an" after leading spaces.
                             Cell{u"   an", 0, 0, u"am"}, Cell{u"   an", 0, 2, u""},
                             Cell{u"   an", 7, 0, u"dâštam miam"}, Cell{u"   an", 12, 0, u"xâham "},
                             Cell{u"   an", 10, 0, u"-"}));

TEST(Conjugation, NormalisesLeadingSpacesAndCapitals)
{
    const ConjugationGrid kardan = mrk::Conjugation(u"kardan"_s, list).grid();
    EXPECT_EQ(mrk::Conjugation(u"  kardan"_s, list).grid(), kardan);
    EXPECT_EQ(mrk::Conjugation(u"Kardan"_s, list).grid(), kardan);
    EXPECT_EQ(mrk::Conjugation(u"KARDan"_s, list).grid(), kardan);
    // The capital  lies outside ASCII, so lowering only A to Z would fail here. Both sides come
    // from the engine; the forms themselves are checked by the CompoundVerb cells.
    EXPECT_EQ(mrk::Conjugation(u"Dust Dâštan"_s, list).grid(),
              mrk::Conjugation(u"dust dâštan"_s, list).grid());
}

TEST(Conjugation, OnlySpacesAreTrimmed)
{
    // A tab is not a space: it stays part of the verb, which then has no entry.
    const ConjugationGrid grid = mrk::Conjugation(u"\tkardan"_s, list).grid();
    // The past is still formed by cutting -an from the text as typed, tab included: "\tkard" and
    // "am".
    EXPECT_EQ(grid.text(0, 0), u"\tkardam"_s);
    EXPECT_EQ(grid.text(8, 0), u"-"_s);
}

TEST(Conjugation, EveryColumnHasSixRowsAndTheFutureSubjunctiveRepeatsTheSubjunctive)
{
    for (const QString &input : {u"kardan"_s, u"dust dâštan"_s, u"xândan"_s, u"zzzzan"_s,
                                 u"   an"_s, u"âvardan"_s, u"be donyâ âmadan"_s}) {
        SCOPED_TRACE(input.toStdString());
        const ConjugationGrid grid = mrk::Conjugation(input, list).grid();
        // Asserted before any row is read, since the loop below takes all six rows of columns 10
        // and 13.
        for (int column = 0; column < mrk::TenseCount; ++column)
            ASSERT_EQ(grid.rowCount(column), mrk::PersonCount) << "column " << column;
        for (int row = 0; row < mrk::PersonCount; ++row) {
            const QString subjunctive = grid.text(10, row);
            // Without a subjunctive there is nothing to repeat: the cell must be a bare dash, not
            // "mixâham -".
            if (subjunctive == u"-"_s) {
                EXPECT_EQ(grid.text(13, row), u"-"_s);
                continue;
            }
            // Row 0 gives "mixâh" + "am" + a space, so kardan's bekonam must come back as "mixâham
            // bekonam".
            const QString prefix = u"mixâh"_s
                                   + mrk::PersonTables::standard().presentEndings[std::size_t(row)]
                                   + u' ';
            EXPECT_EQ(grid.text(13, row), prefix + subjunctive);
        }
    }
}

TEST(Conjugation, ReplacesWhateverTheGridHeld)
{
    // Longer forms, shorter ones, dashes and back: each fill leaves only its own forms.
    ConjugationGrid grid = mrk::Conjugation(u"dust dâštan"_s, list).grid({mrk::Polarity::Negative});
    // One grid is passed on from input to input, so the order matters. zadan has no entry and
    // leaves dashes, "   an" leaves empty or very short texts, and kardan must then overwrite
    // both. Anything kept from an earlier fill, or from the negative start, makes the comparison
    // with a fresh grid fail.
    for (const QString &input : {u"raftan"_s, u"zadan"_s, u"   an"_s, u"kardan"_s}) {
        mrk::Conjugation(input, list).fill(grid);
        EXPECT_EQ(grid, mrk::Conjugation(input, list).grid()) << input.toStdString();
    }
}

} // namespace
