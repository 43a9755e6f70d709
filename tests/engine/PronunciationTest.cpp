// How the forms are said: the IPA and the stress of each form as a grammar of Standard
// Persian gives them (Lambton, Persian Grammar, 1953; Mahootian, Persian, 1997).
#include "Pronunciation.h"

#include "Conjugation.h"
#include "FormIndex.h"
#include "SpellingTable.h"
#include "LatinSounds.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::Polarity;
using mrk::Pronunciation;
using mrk::TableKey;
using mrk::TenseId;

namespace {

// Checks the IPA and the stress marks Pronunciation gives to verb forms. Tables of single forms,
// grouped by the part that takes the stress, run through one parameterised body, and loops over
// registers, voices, polarities, rows and persons then check what must hold for every cell. The
// last tests take cells without a form, the sounds of single letters and forms typed as text. This
// list pairs each infinitive with its present stem. kâr kardan is not in it, yet its cases expect
// the stem kon of kardan.
const mrk::VerbList list{
    u"kardan"_s, u"kon"_s,  u"xaridan"_s, u"xar"_s, u"âmadan"_s,   u"â"_s,
    u"raftan"_s, u"row"_s,  u"dâštan"_s,  u"dâr"_s, u"goftan"_s,   u"gu"_s,
    u"chidan"_s, u"chin"_s, u"budan"_s,   u"bâš"_s, u"andâxtan"_s, u"andâz"_s,
};

// Sets the polarity only, so voice and register keep their defaults. A key written without a third
// value is affirmative in the same way.
constexpr TableKey Negative{Polarity::Negative};
// A row number, not a TenseId, but FormKey takes either, so a case can say {Imperative, 1} just as
// it says {SimplePast, 0}.
constexpr int Imperative = FormKey::ImperativeRow;

struct Case
{
    // The infinitive as a user would type it, with the word before the verb if there is one. It
    // points to a string literal, and the QString is made only when the test runs.
    const char16_t *verb;
    // Persons count from 0 to 5, singular before plural: for the imperative of kardan, 1 is bekon
    // and 4 is bekonid.
    FormKey key;
    // The stress mark stands before the syllable it belongs to, as in xæˈɾidæm. The whole string
    // is compared, so a mark too many fails as well: "kɒɾ ˈnemikonæm" also says that kɒɾ has lost
    // its stress to the negative prefix.
    const char16_t *ipa;
};

// Shared by all the instantiations below, whose prefixes name the stress rule in the test's name
// and must differ from each other. The cases have no names of their own and are numbered by
// position, so inserting one shifts the numbers after it.
class FormsSaid : public testing::TestWithParam<Case>
{};

TEST_P(FormsSaid, inIpaWithTheirStress)
{
    const Case &c = GetParam();
    // The verb, row and person are added to the message because a numbered case with no printer of
    // its own would not say which form failed.
    EXPECT_EQ(Pronunciation(QString::fromUtf16(c.verb), list).ipa(c.key), QString::fromUtf16(c.ipa))
        << QString::fromUtf16(c.verb).toStdString() << " row " << c.key.row << " person "
        << c.key.person;
}

using enum TenseId;

// The stem takes the stress when nothing before it does: its last syllable.
INSTANTIATE_TEST_SUITE_P(StemStress, FormsSaid,
                         testing::Values(Case{u"kardan", {SimplePast, 0}, u"ˈkæɾdæm"},
                                         Case{u"xaridan", {SimplePast, 0}, u"xæˈɾidæm"},
                                         Case{u"xaridan", {SimplePast, 2}, u"xæˈɾid"},
                                         Case{u"âmadan", {SimplePast, 0}, u"ɒˈmædæm"},
                                         Case{u"chidan", {SimplePast, 5}, u"ˈtʃidænd"},
                                         Case{u"kardan", {SimplePresent, 0}, u"ˈkonæm"},
                                         Case{u"dâštan", {PresentFuture, 0}, u"ˈdɒɾæm"},
                                         Case{u"andâxtan", {SimplePast, 3}, u"ænˈdɒxtim"}));

// The negative prefix takes the stress from everything else.
INSTANTIATE_TEST_SUITE_P(
    NegativeStress, FormsSaid,
    testing::Values(Case{u"kardan", {SimplePast, 0, Negative}, u"ˈnækæɾdæm"},
                    Case{u"kardan", {PresentFuture, 0, Negative}, u"ˈnemikonæm"},
                    Case{u"raftan", {PresentFuture, 0, Negative}, u"ˈnemiɾævæm"},
                    Case{u"kardan", {SimpleFuture, 0, Negative}, u"ˈnæxɒhæm kæɾd"},
                    Case{u"kardan", {ReportedPast, 0, Negative}, u"ˈnækæɾdeæm"},
                    Case{u"kardan", {Pluperfect, 0, Negative}, u"ˈnækæɾde budæm"},
                    Case{u"kardan", {PresentSubjunctive, 0, Negative}, u"ˈnækonæm"},
                    Case{u"âmadan", {SimplePast, 0, Negative}, u"ˈnæjɒmædæm"},
                    Case{u"chidan", {SimplePast, 0, Negative}, u"ˈnætʃidæm"},
                    Case{u"dâštan", {PresentFuture, 0, Negative}, u"ˈnædɒɾæm"},
                    Case{u"kardan", {Imperative, 1, Negative}, u"ˈnækon"},
                    Case{u"kâr kardan", {PresentFuture, 0, Negative}, u"kɒɾ ˈnemikonæm"},
                    Case{u"kâr kardan", {SimpleFuture, 0, Negative}, u"kɒɾ ˈnæxɒhæm kæɾd"},
                    Case{u"kâr kardan", {Imperative, 4, Negative}, u"kɒɾ ˈnækonid"}));

// mi- and be- take it in the affirmative, the non-verbal element of a compound before them.
INSTANTIATE_TEST_SUITE_P(
    PrefixStress, FormsSaid,
    testing::Values(Case{u"kardan", {PresentFuture, 0}, u"ˈmikonæm"},
                    Case{u"kardan", {PastImperfect, 0}, u"ˈmikæɾdæm"},
                    Case{u"kardan", {ReportedPastImperfect, 2}, u"ˈmikæɾde æst"},
                    Case{u"kardan", {PresentSubjunctive, 0}, u"ˈbekonæm"},
                    Case{u"kardan", {Imperative, 1}, u"ˈbekon"},
                    Case{u"kardan", {Imperative, 4}, u"ˈbekonid"},
                    Case{u"raftan", {Imperative, 1}, u"ˈbeɾow"},
                    Case{u"âmadan", {Imperative, 1}, u"ˈbijɒ"},
                    Case{u"âmadan", {PresentFuture, 0}, u"ˈmiɒjæm"},
                    Case{u"goftan", {PresentFuture, 0}, u"ˈmiɡujæm"},
                    Case{u"kâr kardan", {PresentFuture, 0}, u"ˈkɒɾ mikonæm"},
                    Case{u"kâr kardan", {SimplePast, 0}, u"ˈkɒɾ kæɾdæm"},
                    Case{u"kâr kardan", {SimpleFuture, 0}, u"ˈkɒɾ xɒhæm kæɾd"},
                    Case{u"kâr kardan", {ReportedPast, 0}, u"ˈkɒɾ kæɾdeæm"},
                    Case{u"kâr kardan", {Imperative, 1}, u"ˈkɒɾ bekon"}));

// The future auxiliary's ending and the participle's -e are the two stressed suffixes.
INSTANTIATE_TEST_SUITE_P(SuffixStress, FormsSaid,
                         testing::Values(Case{u"kardan", {SimpleFuture, 0}, u"xɒˈhæm kæɾd"},
                                         Case{u"kardan", {SimpleFuture, 2}, u"xɒˈhæd kæɾd"},
                                         Case{u"raftan", {SimpleFuture, 5}, u"xɒˈhænd ɾæft"},
                                         Case{u"kardan", {ReportedPast, 0}, u"kæɾˈdeæm"},
                                         Case{u"kardan", {ReportedPast, 2}, u"kæɾˈde æst"},
                                         Case{u"kardan", {Pluperfect, 0}, u"kæɾˈde budæm"},
                                         Case{u"kardan", {ReportedPluperfect, 0}, u"kæɾˈde budeæm"},
                                         Case{u"kardan", {PastSubjunctive, 3}, u"kæɾˈde bɒʃim"},
                                         Case{u"dâštan", {Imperative, 1}, u"dɒʃˈte bɒʃ"},
                                         Case{u"âmadan", {ReportedPast, 1}, u"ɒmæˈdei"}));

// A form of two verbs has a stress in each.
INSTANTIATE_TEST_SUITE_P(
    TwoVerbs, FormsSaid,
    testing::Values(Case{u"kardan", {PresentProgressive, 0}, u"ˈdɒɾæm ˈmikonæm"},
                    Case{u"kardan", {PastProgressive, 2}, u"ˈdɒʃt ˈmikæɾd"},
                    Case{u"kâr kardan", {PresentProgressive, 0}, u"ˈdɒɾæm ˈkɒɾ mikonæm"},
                    Case{u"kardan", {FutureSubjunctive, 0}, u"ˈmixɒhæm ˈbekonæm"},
                    Case{u"kardan", {FutureSubjunctive, 0, Negative}, u"ˈnemixɒhæm ˈbekonæm"},
                    Case{u"kâr kardan", {FutureSubjunctive, 0}, u"ˈmixɒhæm ˈkɒɾ bekonæm"}));

TEST(FormsSaid, everyFormOfEveryTableHasAStressInEachVerb)
{
    // Every register's forms too, whatever parts they are made of.
    for (const QString &verb : {u"kardan"_s, u"kâr kardan"_s, u"âmadan"_s, u"dâštan"_s}) {
        // The two null pointers stand where the spelling and grammar tables go, as only Latin
        // forms are needed here. Passing every register lets the loops below ask for the forms of
        // each.
        const mrk::Conjugation conjugation(verb, list, nullptr, nullptr, mrk::Registers);
        const Pronunciation said(conjugation);
        for (const Polarity polarity : mrk::Polarities) {
            for (const mrk::Voice voice : mrk::Voices) {
                for (const mrk::Register formRegister : mrk::Registers) {
                    for (int row = 0; row < FormKey::RowCount; ++row) {
                        for (int person = 0; person < mrk::PersonCount; ++person) {
                            const FormKey key(row, person, {polarity, voice, formRegister});
                            // The loops run over every combination, including some that name no
                            // cell of the tables. Those are skipped before anything is asked of
                            // them.
                            if (!key.exists())
                                continue;
                            // Asked before the status is looked at, so the call is also made for
                            // cells that turn out to have no form. Their result is dropped.
                            const QString ipa = said.ipa(key);
                            // A cell that was not formed has no syllable to stress. A missing
                            // present stem, for one, gives just "-".
                            if (conjugation.status(key) != mrk::FormStatus::Formed)
                                continue;
                            const qsizetype marks = ipa.count(mrk::LatinSounds::StressMark);
                            // One mark is a lower bound, because the number depends on the form:
                            // ˈmikonæm has one, ˈdɒɾæm ˈmikonæm has two. The TwoVerbs cases above
                            // fix the exact places.
                            EXPECT_GE(marks, 1) << verb.toStdString() << ' ' << row;
                            // The mark comes before its syllable, so one at the very end would
                            // stress nothing.
                            EXPECT_FALSE(ipa.endsWith(mrk::LatinSounds::StressMark));
                        }
                    }
                }
            }
        }
    }
}

// A typed form is stressed from the model part by part (stressed()); the table's forms
// through the per-shape pieces (ipa()): both say every form the same.
TEST(FormsSaid, typedAndTabledFormsAreSaidAlike)
{
    // Besides the verbs of the sweep above, these bring in stems that change or are spelled with
    // care: row becomes ɾæv before an ending, gu takes a glide as in ˈmiɡujæm, ch is one sound
    // written with two letters, and andâxtan begins with a vowel.
    for (const QString &verb : {u"kardan"_s, u"kâr kardan"_s, u"âmadan"_s, u"dâštan"_s, u"raftan"_s,
                                u"goftan"_s, u"chidan"_s, u"andâxtan"_s}) {
        const mrk::Conjugation conjugation(verb, list, nullptr, nullptr, mrk::Registers);
        const Pronunciation said(conjugation);
        for (const Polarity polarity : mrk::Polarities) {
            for (const mrk::Voice voice : mrk::Voices) {
                for (const mrk::Register formRegister : mrk::Registers) {
                    for (int row = 0; row < FormKey::RowCount; ++row) {
                        for (int person = 0; person < mrk::PersonCount; ++person) {
                            // Unlike the sweep above, no key is skipped: the two ways must also
                            // agree on cells that have no form.
                            const FormKey key(row, person, {polarity, voice, formRegister});
                            // stressed() gives the Latin form with its marks and ipaOf() turns
                            // that into sounds. The register passed must be the key's own, or the
                            // two sides would speak for different registers. It is cast to int in
                            // the message because a scoped enum can't be streamed.
                            EXPECT_EQ(said.ipa(key), Pronunciation::ipaOf(said.stressed(key), formRegister))
                                << verb.toStdString() << " row " << row << " person " << person
                                << " register " << int(formRegister) << " voice "
                                << int(voice);
                        }
                    }
                }
            }
        }
    }
}

// Tehran's perfect (raftam, "I have gone") is said with the stress on its ending,
// raf-TAM, where the Simple Past is RAF-tam; a prefix or a compound's non-verbal element
// still takes the stress first (Windfuhr and Perry, "Persian and Tajik", 2009).
TEST(FormsSaid, speechStressesItsPerfectOnTheEnding)
{
    // Built for the Spoken register alone, the one every key below asks for.
    const mrk::Conjugation conjugation(u"raftan"_s, list, nullptr, nullptr,
                                       {mrk::Register::Spoken});
    const mrk::Conjugation compound(u"kâr kardan"_s, list, nullptr, nullptr,
                                    {mrk::Register::Spoken});
    // The register is the third value of the key, so polarity and voice have to be written out
    // even though only the register matters here.
    constexpr TableKey Spoken{Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Spoken};
    constexpr TableKey SpokenNegative{Polarity::Negative, mrk::Voice::Active,
                                      mrk::Register::Spoken};
    const struct
    {
        // A reference, so both conjugations must be declared before this array and outlive it.
        const mrk::Conjugation &verb;
        FormKey key;
        // In speech the two tenses can have the same sounds and differ in the mark alone: ɾæfˈtæm
        // is the perfect, ˈɾæftæm the Simple Past. An expectation without its mark could not tell
        // them apart.
        const char16_t *ipa;
    } cases[] = {
        {conjugation, {ReportedPast, 0, Spoken}, u"ɾæfˈtæm"},
        {conjugation, {SimplePast, 0, Spoken}, u"ˈɾæftæm"},
        {conjugation, {ReportedPast, 5, Spoken}, u"ɾæfˈtæn"},
        {conjugation, {ReportedPast, 2, Spoken}, u"ɾæfˈte"},
        {conjugation, {ReportedPast, 0, SpokenNegative}, u"ˈnæɾæftæm"},
        {conjugation, {ReportedPastImperfect, 0, Spoken}, u"ˈmiɾæftæm"},
        {compound, {ReportedPast, 3, Spoken}, u"ˈkɒɾ kæɾdim"},
    };
    for (const auto &c : cases) {
        const Pronunciation said(c.verb);
        EXPECT_EQ(said.ipa(c.key), QString::fromUtf16(c.ipa))
            << "row " << c.key.row << " person " << c.key.person;
    }
}

TEST(FormsSaid, aCellWithNoFormAndAMissingStem)
{
    // With an empty verb list there is no present stem to be found for this verb.
    const Pronunciation unknown(u"zzidan"_s, mrk::VerbList{});
    // The present needs the missing stem, so the cell shows "-" instead of a form.
    EXPECT_EQ(unknown.ipa({PresentFuture, 0}), u"-"_s);
    // The imperative has no 1st person singular, so the result is empty and not "-". That keeps a
    // cell that can't exist apart from one that only lacks its stem.
    EXPECT_EQ(unknown.ipa({Imperative, 0}), QString());
}

// Every letter of the transliteration key as its IPA sound.
TEST(TransliterationSounds, eachLetterItsIpa)
{
    // Some letters trade places: y becomes j while j becomes dʒ. Replacing them one after the
    // other in the same text could turn yâr into dʒɒɾ instead of jɒɾ. The input holds no stress
    // marks and none are expected back, since ipaOf() gives sounds and does not place stress.
    const std::vector<std::pair<QString, QString>> words{
        {u"žâle"_s, u"ʒɒle"_s},    {u"qazâ"_s, u"ɢæzɒ"_s}, {u"chašm"_s, u"tʃæʃm"_s},
        {u"javân"_s, u"dʒævɒn"_s}, {u"yâr"_s, u"jɒɾ"_s},   {u"'ešq"_s, u"ʔeʃɢ"_s},
        {u"gol"_s, u"ɡol"_s},      {u"xâne"_s, u"xɒne"_s}, {u"ruz"_s, u"ɾuz"_s},
        {u"now"_s, u"now"_s},      {u"ba'd"_s, u"bæʔd"_s},
    };
    for (const auto &[latin, ipa] : words)
        EXPECT_EQ(Pronunciation::ipaOf(latin), ipa) << latin.toStdString();
}

// Forms typed as text: found by Find among the listed verbs' forms, or stressed by their
// prefixes.
TEST(TypedFormsSaid, fromTheModelOrByTheirPrefixes)
{
    // A list of its own, without xaridan. That sends the last four forms below through the rules
    // for prefixes and endings. Adding xaridan here would take that path out of the test.
    const mrk::VerbList withCompound{u"raftan"_s, u"row"_s,    u"dâštan"_s,
                                     u"dâr"_s,    u"kardan"_s, u"kon"_s};
    // dust, the non-verbal part of the compounds below, is a word of the spelling file.
    mrk::FormIndex index(withCompound, mrk::readSpellingTable("word\tdust\tدوست\n"_ba));
    // The pairs show the stress moving: dust dâram has it on dust, dust nadâram on na-. Without a
    // prefix the rules put it on the last syllable of the stem, leaving the ending -am unstressed:
    // xæˈɾidæm. The typed rafteam expects a ʔ between its two vowels, where the table cases above
    // expect none, as in kæɾˈdeæm.
    const std::vector<std::pair<QString, QString>> forms{
        {u"nemiravam"_s, u"ˈnemiɾævæm"_s},
        {u"miravam"_s, u"ˈmiɾævæm"_s},
        {u"dust dâram"_s, u"ˈdust dɒɾæm"_s},
        {u"dust nadâram"_s, u"dust ˈnædɒɾæm"_s},
        {u"raftam"_s, u"ˈɾæftæm"_s},
        {u"rafteam"_s, u"ɾæfˈteʔæm"_s},
        {u"xâham raft"_s, u"xɒˈhæm ɾæft"_s},
        // Not a listed verb's: by the rules over the prefixes and the ending.
        {u"nemixarid"_s, u"ˈnemixæɾid"_s},
        {u"bexaram"_s, u"ˈbexæɾæm"_s},
        {u"xaridam"_s, u"xæˈɾidæm"_s},
        {u"dust mixaram"_s, u"ˈdust mixæɾæm"_s},
    };
    // One index serves every form, listed or not, so the caller need not know beforehand which way
    // a form will be stressed.
    for (const auto &[form, ipa] : forms)
        EXPECT_EQ(Pronunciation::ipaOfForm(form, index), ipa) << form.toStdString();
}

} // namespace
