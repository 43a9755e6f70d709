// Which message, if any, the input check gives for a text exactly as typed.
#include "InputCheck.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::InputCheck;
using Verdict = InputCheck::Verdict;

namespace {

struct CheckCase
{
    // Also becomes the end of the test's name through the generator below, so it may hold only
    // letters, digits and underscores and must be unique within the suite.
    const char *name;
    QString text;
    Verdict verdict;
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class Check : public testing::TestWithParam<CheckCase>
{};

TEST_P(Check, GivesVerdict)
{
    EXPECT_EQ(InputCheck::verdict(GetParam().text), GetParam().verdict);
}

// The cases pin down an order of checks. No text at all is Empty; one to four code units are
// NotAVerb, even when they end in "an" as "zaan" does; from five on, the text must end in a
// lower-case "an" or it is NotInfinitive. Nothing is trimmed: five spaces pass the length check
// and fail on the ending, while "   an" is accepted. The decomposed letter brings its text to
// exactly five units, where the precomposed one would leave four.
INSTANTIATE_TEST_SUITE_P(
    Texts, Check,
    testing::Values(CheckCase{"empty", QString(), Verdict::Empty},
                    CheckCase{"one_space", u" "_s, Verdict::NotAVerb},
                    CheckCase{"four_spaces", u"    "_s, Verdict::NotAVerb},
                    CheckCase{"five_spaces", u"     "_s, Verdict::NotInfinitive},
                    CheckCase{"an_alone", u"an"_s, Verdict::NotAVerb},
                    CheckCase{"four_characters_ending_in_an", u"zaan"_s, Verdict::NotAVerb},
                    CheckCase{"zadan", u"zadan"_s, Verdict::Accepted},
                    CheckCase{"dadan_with_long_a", u"dâdan"_s, Verdict::Accepted},
                    CheckCase{"conjugated_form", u"raftam"_s, Verdict::NotInfinitive},
                    CheckCase{"trailing_space", u"zadan "_s, Verdict::NotInfinitive},
                    CheckCase{"upper_case_ending", u"ZADAN"_s, Verdict::NotInfinitive},
                    CheckCase{"upper_case_end", u"zadAN"_s, Verdict::NotInfinitive},
                    CheckCase{"mixed_case_An", u"zadAn"_s, Verdict::NotInfinitive},
                    CheckCase{"mixed_case_aN", u"zadaN"_s, Verdict::NotInfinitive},
                    CheckCase{"capital_elsewhere", u"Zadan"_s, Verdict::Accepted},
                    CheckCase{"three_spaces_then_an", u"   an"_s, Verdict::Accepted},
                    CheckCase{"compound_verb", u"dust dâštan"_s, Verdict::Accepted},
                    // Lengths count UTF-16 code units: one emoji is two of them.
                    CheckCase{"surrogate_pair_counts_twice", u"😀an"_s, Verdict::NotAVerb},
                    CheckCase{"two_surrogate_pairs", u"😀😀an"_s, Verdict::Accepted},
                    // A decomposed â is two code units and still counts as two.
                    CheckCase{"decomposed_letter", u"da\u0302an"_s, Verdict::Accepted}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

TEST(InputCheck, MessagesAreExact)
{
    EXPECT_EQ(InputCheck::message(Verdict::Empty), u"The input box is empty."_s);
    EXPECT_EQ(InputCheck::message(Verdict::NotAVerb), u"What you have entered is not a verb."_s);
    EXPECT_EQ(InputCheck::message(Verdict::NotInfinitive), u"Please insert infinitive form"_s);
    // The accepted verdict has a message too, an empty one, so message() can be called with each
    // verdict.
    EXPECT_TRUE(InputCheck::message(Verdict::Accepted).isEmpty());
}

// rejection() goes from the text straight to the message. Comparing with a string also proves that
// a value is present, since an empty optional equals no string.
TEST(InputCheck, RejectionIsTheMessageOrNothing)
{
    EXPECT_EQ(InputCheck::rejection(QString()), u"The input box is empty."_s);
    EXPECT_EQ(InputCheck::rejection(u"raft"_s), u"What you have entered is not a verb."_s);
    EXPECT_EQ(InputCheck::rejection(u"raftam"_s), u"Please insert infinitive form"_s);
    // An accepted text gives no value, which is not the same as the empty string message() returns
    // for it.
    EXPECT_FALSE(InputCheck::rejection(u"raftan"_s).has_value());
}

} // namespace
