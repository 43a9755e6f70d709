// Past and present stems: the list lookup with its adjustments, then the suffix rules.
#include "StemRules.h"
#include "LatinWriter.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One lookup: a verb, the list to search and the stem as it stands before a person ending. An
// empty expected text means that no stem is found.
struct StemCase
{
    const char *name;
    QString verb;
    mrk::VerbList list;
    QString expected;
};

void PrintTo(const StemCase &c, std::ostream *os)
{
    *os << c.name;
}

class PresentStem : public testing::TestWithParam<StemCase>
{};

TEST_P(PresentStem, FromListOrSuffixRules)
{
    const StemCase &c = GetParam();
    // As written before a person ending: the stored stem, adjusted by the Latin writer.
    EXPECT_EQ(mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(c.verb, c.list)),
              c.expected);
}

// Verbs stand at even positions and their stems at odd ones. A hit counts only at an even
// position: in the list x, kardan, kon, y the verb kardan is at 1 and isn't found.
const mrk::VerbList sample{u"raftan"_s, u"row"_s,    u"šodan"_s, u"šow"_s,    u"goftan"_s,
                           u"gu"_s,     u"âmadan"_s, u"â"_s,     u"dâštan"_s, u"dâr"_s};

// The first entry for a verb wins, and it beats the suffix rules even when its stem is empty or
// lacking, so xândan then has none. Without an entry the suffixes act: xândan gives xân and
// xâbânidan gives xâbân. After the lookup a final ow turns into av, row into rav, and a final u or
// â gains a y, gu becoming guy; a capital U or Â stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Lookups, PresentStem,
    testing::Values(
        StemCase{"ow_becomes_av", u"raftan"_s, sample, u"rav"_s},
        StemCase{"ow_becomes_av_after_sh", u"šodan"_s, sample, u"šav"_s},
        StemCase{"u_takes_glide", u"goftan"_s, sample, u"guy"_s},
        StemCase{"long_a_takes_glide", u"âmadan"_s, sample, u"ây"_s},
        StemCase{"stem_as_stored", u"dâštan"_s, sample, u"dâr"_s},
        StemCase{"andan_suffix", u"xândan"_s, sample, u"xân"_s},
        StemCase{"anidan_suffix", u"xâbânidan"_s, sample, u"xâbân"_s},
        StemCase{"no_entry_no_rule", u"kardan"_s, sample, QString()},
        StemCase{"empty_list_suffix_rule", u"xândan"_s, {}, u"xân"_s},
        StemCase{"empty_list_no_rule", u"raftan"_s, {}, QString()},
        StemCase{"first_entry_wins",
                 u"xâstan"_s,
                 {u"xâstan"_s, u"xâh"_s, u"xâstan"_s, u"xiz"_s},
                 u"xâh"_s},
        StemCase{"empty_stem_means_none", u"kardan"_s, {u"kardan"_s, QString()}, QString()},
        StemCase{"empty_stem_beats_suffix_rule", u"xândan"_s, {u"xândan"_s, QString()}, QString()},
        StemCase{"entry_beats_suffix_rule", u"xândan"_s, {u"xândan"_s, u"xun"_s}, u"xun"_s},
        StemCase{
            "capitalised_entry_never_matches", u"raftan"_s, {u"Raftan"_s, u"row"_s}, QString()},
        StemCase{
            "entry_with_space_never_matches", u"raftan"_s, {u"raftan "_s, u"row"_s}, QString()},
        StemCase{
            "odd_index_is_no_hit", u"kardan"_s, {u"x"_s, u"kardan"_s, u"kon"_s, u"y"_s}, QString()},
        StemCase{"stem_exactly_ow", u"owan"_s, {u"owan"_s, u"ow"_s}, u"av"_s},
        StemCase{"capital_U_no_glide", u"guan"_s, {u"guan"_s, u"gU"_s}, u"gU"_s},
        StemCase{"capital_long_a_no_glide", u"âan"_s, {u"âan"_s, u"Â"_s}, u"Â"_s},
        StemCase{"stem_keeps_its_space", u"kardan"_s, {u"kardan"_s, u" kon"_s}, u" kon"_s},
        StemCase{"bare_andan", u"ândan"_s, {}, u"ân"_s},
        StemCase{"bare_anidan", u"ânidan"_s, {}, u"ân"_s},
        StemCase{"hit_on_last_field_of_odd_list",
                 u"kardan"_s,
                 {u"raftan"_s, u"row"_s, u"kardan"_s},
                 QString()},
        StemCase{"hit_on_last_field_skips_suffix_rule", u"xândan"_s, {u"xândan"_s}, QString()}),
    [](const testing::TestParamInfo<StemCase> &info) { return std::string(info.param.name); });

// The cut goes by length and not by letters: raftan gives raft, and a leading space is kept. With
// exactly two characters nothing is left.
TEST(PastStem, IsTheVerbLessItsLastTwoCharacters)
{
    EXPECT_EQ(mrk::pastStem(u"raftan"_s), u"raft"_s);
    EXPECT_EQ(mrk::pastStem(u"dâštan"_s), u"dâšt"_s);
    EXPECT_EQ(mrk::pastStem(u" dâštan"_s), u" dâšt"_s);
    EXPECT_EQ(mrk::pastStem(u"an"_s), QString());
    // Shorter texts never reach it from the window; they give the empty text.
    EXPECT_EQ(mrk::pastStem(u"a"_s), QString());
    EXPECT_EQ(mrk::pastStem(QString()), QString());
}

} // namespace
