// Checking a typed answer against a cell of raftan: either script, the spellings Find
// accepts, near misses and what they differ in, wrong answers.
#include "AnswerChecker.h"
#include "RaftanForms.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::AnswerChecker;
using mrk::FormKey;
using mrk::Polarity;
using mrk::Register;
using mrk::TenseId;
using Outcome = AnswerChecker::Outcome;

namespace {

struct Case
{
    const char *name;
    FormKey key;
    const char16_t *answer;
    Outcome outcome;
    // Stays empty for cases that are not near misses, so the test also checks that those verdicts
    // name no difference.
    const char16_t *difference = u"";
};

// The second argument is the person, counted from 0: 0 is the first person singular of miravam, 4
// the second plural of naravid, 5 the third plural of naraftand.
const FormKey Naravid(TenseId::PresentSubjunctive, 4, raftan::written(Polarity::Negative));
const FormKey Miravam(TenseId::PresentFuture, 0, raftan::written(Polarity::Affirmative));
const FormKey XahamRaft(TenseId::SimpleFuture, 0, raftan::written(Polarity::Affirmative));
const FormKey Naraftand(TenseId::SimplePast, 5, raftan::written(Polarity::Negative));

} // namespace

TEST(AnswerChecker, AnswersToCellsOfRaftan)
{
    // The near misses here differ from the right form in one part: miraftam has the prefix and
    // ending of miravam around the other stem. By contrast, raftand shares neither prefix, stem
    // nor ending with naravid and counts as wrong, though it is a form of the same verb.
    const std::vector<Case> cases{
        {"the Latin form", Naravid, u"naravid", Outcome::Right},
        {"in capitals, with spaces around it", Naravid, u"  NaRaVid ", Outcome::Right},
        {"the Persian form", Naravid, u"نروید", Outcome::Right},
        {"Persian with the Arabic ya", Naravid, u"نرويد", Outcome::Right},
        {"mi- joined by a ZWNJ", Miravam, u"می\u200cروم", Outcome::Right},
        {"mi- written apart", Miravam, u"می روم", Outcome::Right},
        {"mi- written joined", Miravam, u"میروم", Outcome::Right},
        {"the key 1 for â", XahamRaft, u"x1ham raft", Outcome::Right},
        {"the ASCII kh and aa", XahamRaft, u"khaaham raft", Outcome::Right},
        {"two spaces between the words", XahamRaft, u"xâham  raft", Outcome::Right},
        {"another person's ending", Naravid, u"naravim", Outcome::NearMiss, u"the ending"},
        {"the affirmative prefix", Naravid, u"beravid", Outcome::NearMiss, u"the prefix"},
        {"no ne- before mi-",
         FormKey(TenseId::PresentFuture, 4, raftan::written(Polarity::Negative)), u"miravid",
         Outcome::NearMiss, u"the prefix"},
        {"the past stem for the present", Miravam, u"miraftam", Outcome::NearMiss, u"the stem"},
        {"the Persian ending of another person", Naravid, u"نرویم", Outcome::NearMiss,
         u"the ending"},
        {"a Persian prefix left out", Naraftand, u"رفتند", Outcome::NearMiss, u"the prefix"},
        {"another tense altogether", Naravid, u"raftand", Outcome::Wrong},
        {"another verb", Miravam, u"mikonam", Outcome::Wrong},
        {"nothing typed", Naravid, u"   ", Outcome::Empty},
    };
    const raftan::FormTable forms = raftan::forms();
    // The checker keeps no table of its own: the stems are worked out once from the forms and
    // passed to each check along with the expected cell.
    const QStringList stems = AnswerChecker::stemsOf(forms, Register::Written);
    const AnswerChecker checker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerChecker::Verdict verdict = checker.check(
            QString::fromUtf16(c.answer), u"raftan"_s, c.key, forms.cell(c.key), stems);
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.difference, QString::fromUtf16(c.difference));
    }
}

TEST(AnswerChecker, TheStemsOfATableInBothScripts)
{
    // The past stem comes before the present stem, each in Latin letters first and then in
    // Persian.
    EXPECT_EQ(AnswerChecker::stemsOf(raftan::forms(), Register::Written),
              (QStringList{u"raft"_s, u"رفت"_s, u"rav"_s, u"رو"_s}));
}

// The expected form is split around a known stem: naravid is na, rav, id. Against it beravam keeps
// rav but changes both sides. In beravadid the stem is followed by "adid" instead of "id", so the
// extra letters count towards the ending although both words close with "id".
TEST(AnswerChecker, WhatANearMissDiffersIn)
{
    // The stem raft is left out on purpose of the list, so the answers naraftid and biraftam below
    // contain no listed stem and still have to be told apart by what surrounds it.
    const QStringList stems{u"rav"_s};
    EXPECT_EQ(AnswerChecker::differenceOf(u"beravam"_s, u"naravid"_s, stems),
              u"the prefix and the ending"_s);
    EXPECT_EQ(AnswerChecker::differenceOf(u"naraftid"_s, u"naravid"_s, stems), u"the stem"_s);
    EXPECT_EQ(AnswerChecker::differenceOf(u"biraftam"_s, u"naravid"_s, stems),
              u"the prefix, the stem and the ending"_s);
    // Letters only added after the stem are the ending's.
    EXPECT_EQ(AnswerChecker::differenceOf(u"beravadid"_s, u"beravid"_s, stems), u"the ending"_s);
}
