// The model of a verb form that a writer renders: what the paradigm model puts in a form,
// and how the Latin writer spells the parts, whatever stems it is given.
#include "Conjugation.h"
#include "LatinWriter.h"
#include "PersianWriter.h"
#include "VerbModel.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::FormModel;
using mrk::LatinWriter;
using mrk::Polarity;
using mrk::TenseId;
using mrk::VerbModel;
using mrk::VerbTrait;
using Role = FormModel::Role;
using Aux = FormModel::Auxiliary;

namespace {

// Flat pairs, each infinitive followed by its present stem, so entries must be added two at a
// time. The tests below also rely on zadan being absent from this list.
const mrk::VerbList list{u"dâštan"_s,      u"dâr"_s,      u"budan"_s,  u"bâš"_s,
                         u"negahdâštan"_s, u"negahdâr"_s, u"kardan"_s, u"kon"_s};

// The preverb is whatever stands before the first inner space. The past stem is the verb without
// its final -an, so it needs no list entry, while the present stem comes only from the list.
TEST(VerbModel, SplitsThePreverbAndKeepsTheStemsAsStored)
{
    // Leading spaces are dropped and capitals lowered before the split, so "  Dust  Dâštan" gives
    // the preverb "dust".
    const VerbModel compound(u"  Dust  Dâštan"_s, list);
    EXPECT_TRUE(compound.has(VerbTrait::HasPreverb));
    EXPECT_EQ(compound.preverb(), u"dust"_s);
    EXPECT_EQ(compound.verb(), u" dâštan"_s); // the second space belongs to the verb
    EXPECT_EQ(compound.pastStem(), u" dâšt"_s);
    // The list does hold dâštan, but the verb here is " dâštan" with its space, and the lookup
    // finds no entry for that.
    EXPECT_FALSE(compound.has(VerbTrait::HasPresentStem));

    // The list is passed in per model, so this one knows a single verb.
    const VerbModel raftan(u"raftan"_s, {u"raftan"_s, u"row"_s});
    EXPECT_FALSE(raftan.has(VerbTrait::HasPreverb));
    EXPECT_EQ(raftan.presentStem(), u"row"_s); // the writer decides that it is "rav" before -am
}

TEST(VerbModel, RecordsWhatTheStemsIdentityDecides)
{
    // The three flags stand in the order of the expectations below; an input with all of them
    // false behaves like a regular verb.
    struct Case
    {
        QString input;
        bool noSubjunctivePrefix, noDurativeInPresentFuture, imperativeOnParticiple;
    };
    // A separate preverb changes only one trait: dust dâštan gets its durative back in the
    // present-future but still has no subjunctive prefix and still builds its imperative on the
    // participle. Written as one word, negahdâštan shares none of the traits, so ending in dâštan
    // is not enough.
    for (const Case &c :
         {Case{u"dâštan"_s, true, true, true}, Case{u"dust dâštan"_s, true, false, true},
          Case{u"budan"_s, true, false, false}, Case{u"negahdâštan"_s, false, false, false},
          Case{u"kardan"_s, false, false, false}}) {
        // Puts the input into the failure message, since all cases share the same expectation
        // lines.
        SCOPED_TRACE(c.input.toStdString());
        const VerbModel model(c.input, list);
        EXPECT_EQ(model.has(VerbTrait::NoSubjunctivePrefix), c.noSubjunctivePrefix);
        EXPECT_EQ(model.has(VerbTrait::NoDurativeInPresentFuture), c.noDurativeInPresentFuture);
        EXPECT_EQ(model.has(VerbTrait::ImperativeOnParticiple), c.imperativeOnParticiple);
    }
}

// A form written out as roles, one word a line, for readable expectations.
FormModel formOf(std::initializer_list<std::initializer_list<FormModel::Part>> words)
{
    FormModel form;
    for (const auto &word : words) {
        // Opens a new word, which the parts appended after it join, so it has to come before them.
        form.word();
        for (const FormModel::Part &part : word)
            form.part(part.role, part.detail);
    }
    return form;
}

constexpr FormModel::Part part(Role role, int detail = 0)
{
    // The cast is required because braces reject narrowing an int to a byte. A detail therefore
    // has to lie in 0 to 255; a larger one would wrap. For endings it is the person, from 0 for
    // the first singular to 5 for the third plural.
    return {role, static_cast<std::uint8_t>(detail)};
}

constexpr FormModel::Part aux(Aux auxiliary)
{
    // The auxiliary goes into the same byte that holds the person for endings, so a detail means
    // something only together with its role.
    return {Role::Auxiliary, static_cast<std::uint8_t>(auxiliary)};
}

TEST(VerbModel, BuildsFormsFromWordsOfTypedParts)
{
    // In the forms below the preverb is a word of its own and the negation sits on the word after
    // it, or on the auxiliary when that comes first.
    const VerbModel dust(u"dust dâštan"_s, list);
    // dust nadâšte bude ast: the preverb, the participle, bud with its own participle, ast.
    EXPECT_EQ(dust.form(FormKey(TenseId::ReportedPluperfect, 2, {Polarity::Negative})),
              formOf({{part(Role::Preverb)},
                      {part(Role::Negation), part(Role::PastStem), part(Role::Participle)},
                      {aux(Aux::Bud), part(Role::Participle)},
                      {part(Role::Copula)}}));
    // nemixâham dust dâram: the auxiliary takes the negation, the subjunctive has no "be".
    EXPECT_EQ(dust.form(FormKey(TenseId::FutureSubjunctive, 0, {Polarity::Negative})),
              formOf({{part(Role::Negation), part(Role::Durative), aux(Aux::Xah),
                       part(Role::PresentEnding, 0)},
                      {part(Role::Preverb)},
                      {part(Role::PresentStem), part(Role::PresentEnding, 0)}}));

    // In the progressive both the auxiliary and the main verb carry the person, so the ending
    // appears twice.
    const VerbModel kardan(u"kardan"_s, list);
    // dâštam mikardam
    EXPECT_EQ(kardan.form(FormKey(TenseId::PastProgressive, 0, {Polarity::Affirmative})),
              formOf({{aux(Aux::Dasht), part(Role::PastEnding, 0)},
                      {part(Role::Durative), part(Role::PastStem), part(Role::PastEnding, 0)}}));
    // The singular imperative has no ending: be + kon.
    EXPECT_EQ(kardan.form(FormKey(FormKey::ImperativeRow, FormKey::SecondSingular,
                                  {Polarity::Affirmative})),
              formOf({{part(Role::Subjunctive), part(Role::PresentStem)}}));
    // Negation takes the place of the subjunctive prefix instead of preceding it, and the second
    // plural has ending 4: na + kon + id.
    EXPECT_EQ(
        kardan.form(FormKey(FormKey::ImperativeRow, FormKey::SecondPlural, {Polarity::Negative})),
        formOf({{part(Role::Negation), part(Role::PresentStem), part(Role::PresentEnding, 4)}}));

    // Without a present stem, the simple present and the imperative cannot be formed.
    const VerbModel zadan(u"zadan"_s, list);
    EXPECT_FALSE(
        zadan.form(FormKey(TenseId::SimplePresent, 0, {Polarity::Affirmative})).isFormed());
    EXPECT_FALSE(
        zadan.form(FormKey(FormKey::ImperativeRow, FormKey::SecondPlural, {Polarity::Negative}))
            .isFormed());
    // The future needs no present stem: it is the auxiliary with its ending followed by the past
    // stem, and that comes from the infinitive.
    EXPECT_TRUE(zadan.form(FormKey(TenseId::SimpleFuture, 0, {Polarity::Negative})).isFormed());
}

// The Latin writer's spelling of parts next to each other, for stems it is given.
struct Spelling
{
    // Becomes part of the test's name, so it must be unique within its instantiation and hold only
    // ASCII letters, digits and underscores.
    const char *name;
    // Left empty in rows whose form has no part that uses it; the same goes for the present stem.
    QString pastStem;
    QString presentStem;
    FormModel form;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Spelling. Failures then show the row's name instead of a dump of the struct's bytes.
void PrintTo(const Spelling &c, std::ostream *os)
{
    *os << c.name;
}

// Holds no state; both instantiations below feed their rows to the same test body.
class LatinSpelling : public testing::TestWithParam<Spelling>
{};

TEST_P(LatinSpelling, WritesTheForm)
{
    const Spelling &c = GetParam();
    // Every row gets the preverb "bar", but it shows up only where the form has a preverb part.
    const LatinWriter writer(u"bar"_s, c.pastStem, c.presentStem);
    EXPECT_EQ(writer.write(c.form), c.text);
}

const FormModel negativePast = formOf({{part(Role::Negation), part(Role::PastStem)}});
const FormModel negativePresent = formOf(
    {{part(Role::Negation), part(Role::PresentStem), part(Role::PresentEnding, 0)}});
const FormModel subjunctive = formOf(
    {{part(Role::Subjunctive), part(Role::PresentStem), part(Role::PresentEnding, 0)}});
// Differs from the form above only in lacking the ending, so a stem tried with both shows what the
// ending alone changes: gu, row.
const FormModel bareImperative = formOf({{part(Role::Subjunctive), part(Role::PresentStem)}});

// Each row isolates one contact between neighbours. A y parts na from a lower-case vowel: na +
// andâxt gives nayandâxt, while a capital Â gets none, as the writer takes stems as given. Before
// mi the negation is ne. The subjunctive be turns into biy before â, a and o, but not before i.
// Endings act on the stem's tail: gu + am gives guyam, row + am gives ravam. The last two rows
// combine both sides: â becomes ây before -am, then biy goes in front, giving biyâyam.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, LatinSpelling,
    testing::Values(
        Spelling{"na_before_consonant", u"kard"_s, {}, negativePast, u"nakard"_s},
        Spelling{"nay_before_a", u"andâxt"_s, {}, negativePast, u"nayandâxt"_s},
        Spelling{"nay_before_long_a", u"âmad"_s, {}, negativePast, u"nayâmad"_s},
        Spelling{"nay_before_e", u"estâd"_s, {}, negativePast, u"nayestâd"_s},
        Spelling{"nay_before_i", u"istâd"_s, {}, negativePast, u"nayistâd"_s},
        Spelling{"nay_before_o", u"oftâd"_s, {}, negativePast, u"nayoftâd"_s},
        Spelling{"nay_before_u", u"uft"_s, {}, negativePast, u"nayuft"_s},
        Spelling{"na_before_capital", u"Âmad"_s, {}, negativePast, u"naÂmad"_s},
        Spelling{"ne_before_mi",
                 u"âmad"_s,
                 {},
                 formOf({{part(Role::Negation), part(Role::Durative), part(Role::PastStem)}}),
                 u"nemiâmad"_s},
        Spelling{"na_before_xah",
                 u"kard"_s,
                 {},
                 formOf({{part(Role::Negation), aux(Aux::Xah), part(Role::PresentEnding, 2)},
                         {part(Role::PastStem)}}),
                 u"naxâhad kard"_s},
        Spelling{"biy_before_long_a", {}, u"âvar"_s, subjunctive, u"biyâvaram"_s},
        Spelling{"biy_before_a", {}, u"afkan"_s, subjunctive, u"biyafkanam"_s},
        Spelling{"biy_before_o", {}, u"oft"_s, subjunctive, u"biyoftam"_s},
        Spelling{"be_before_i", {}, u"ist"_s, subjunctive, u"beistam"_s},
        Spelling{"be_before_consonant", {}, u"kon"_s, subjunctive, u"bekonam"_s},
        Spelling{"glide_before_ending", {}, u"gu"_s, negativePresent, u"naguyam"_s},
        Spelling{"no_glide_without_ending", {}, u"gu"_s, bareImperative, u"begu"_s},
        Spelling{"ow_is_av_before_ending", {}, u"row"_s, subjunctive, u"beravam"_s},
        Spelling{"ow_stays_without_ending", {}, u"row"_s, bareImperative, u"berow"_s},
        Spelling{"long_a_glide_then_biy", {}, u"â"_s, subjunctive, u"biyâyam"_s},
        Spelling{"stem_exactly_ow", {}, u"ow"_s, subjunctive, u"biyavam"_s}),
    [](const testing::TestParamInfo<Spelling> &info) { return std::string(info.param.name); });

// The space is written between words even when the second comes out empty, hence "xâham " with its
// trailing space. Past ending 2 writes nothing, so the third singular is the bare stem. The
// auxiliaries row picks endings by person: 5 is -and, 1 is -i, 3 is -im. Its stem "x" must not
// appear, as no part asks for it.
INSTANTIATE_TEST_SUITE_P(
    Words, LatinSpelling,
    testing::Values(Spelling{"one_space_between_words",
                             u"kard"_s,
                             {},
                             formOf({{part(Role::Preverb)},
                                     {part(Role::PastStem), part(Role::Participle)},
                                     {aux(Aux::Bud), part(Role::Participle)},
                                     {part(Role::Copula)}}),
                             u"bar karde bude ast"_s},
                    Spelling{"empty_stem_leaves_its_space",
                             QString(),
                             {},
                             formOf({{aux(Aux::Xah), part(Role::PresentEnding, 0)},
                                     {part(Role::PastStem)}}),
                             u"xâham "_s},
                    Spelling{"past_third_singular_has_no_ending",
                             u"kard"_s,
                             {},
                             formOf({{part(Role::PastStem), part(Role::PastEnding, 2)}}),
                             u"kard"_s},
                    Spelling{"auxiliaries",
                             u"x"_s,
                             {},
                             formOf({{aux(Aux::Dasht), part(Role::PastEnding, 5)},
                                     {aux(Aux::Dar), part(Role::PresentEnding, 1)},
                                     {aux(Aux::Bash), part(Role::PresentEnding, 3)}}),
                             u"dâštand dâri bâšim"_s},
                    Spelling{"not_formed",
                             u"kard"_s,
                             {},
                             FormModel::unformed(mrk::FormStatus::NoPresentStem),
                             u"-"_s}),
    [](const testing::TestParamInfo<Spelling> &info) { return std::string(info.param.name); });

TEST(LatinWriter, WritesOverATextWithRoomToSpare)
{
    const LatinWriter writer(QString(), u"kard"_s, u"kon"_s);
    // Longer than either result, so any tail left behind by the overload that writes into an
    // existing string would show up in the comparison.
    QString text = u"a much longer text than any form"_s;
    writer.write(formOf({{part(Role::Durative), part(Role::PastStem), part(Role::PastEnding, 0)}}),
                 text);
    EXPECT_EQ(text, u"mikardam"_s);
    // An unformed cell has no words to write, yet it too must replace the earlier text.
    writer.write(FormModel::unformed(mrk::FormStatus::NoPresentStem), text);
    EXPECT_EQ(text, u"-"_s);
}

// A cell says whether it is formed and why not; the writers show it as the main window
// does ("-" for no present stem) or not at all (no such form).
TEST(FormStatus, SaysWhyACellHasNoForm)
{
    const VerbModel zadan(u"zadan"_s, list); // not in the list: no present stem
    // Has a present stem, so the missing first person imperative below can only be due to the form
    // itself.
    const VerbModel kardan(u"kardan"_s, list);
    const FormKey presentFuture(TenseId::PresentFuture, 0);
    const FormKey firstPersonImperative(FormKey::ImperativeRow, 0);
    EXPECT_EQ(zadan.form(presentFuture).status(), mrk::FormStatus::NoPresentStem);
    // The same verb still has its past, so the status belongs to the cell and not to the verb.
    EXPECT_EQ(zadan.form(FormKey(TenseId::SimplePast, 0)).status(), mrk::FormStatus::Formed);
    EXPECT_EQ(kardan.form(presentFuture).status(), mrk::FormStatus::Formed);
    EXPECT_EQ(kardan.form(firstPersonImperative).status(), mrk::FormStatus::NoSuchForm);

    const LatinWriter latin(QString(), u"zad"_s, QString());
    const mrk::PersianWriter persian(mrk::PersianStems{QString(), u"زدن"_s, u"زد"_s, QString(), {}},
                                     QString());
    EXPECT_EQ(latin.write(zadan.form(presentFuture)), u"-"_s);
    EXPECT_EQ(persian.write(zadan.form(presentFuture)), u"-"_s);
    const FormModel none = FormModel::unformed(mrk::FormStatus::NoSuchForm);
    // QString compares null and empty as equal, so this holds for either.
    EXPECT_EQ(latin.write(none), QString());
    EXPECT_EQ(persian.write(none), QString());

    // Built from the same infinitive and list as the model above, so its cells must report the
    // same statuses.
    const mrk::Conjugation conjugation(u"zadan"_s, list, mrk::SpellingTable());
    EXPECT_EQ(conjugation.status(presentFuture), mrk::FormStatus::NoPresentStem);
    // This verb lacks a present stem as well, yet the answer is that there is no such form: that
    // reason wins over the missing stem.
    EXPECT_EQ(conjugation.status(firstPersonImperative), mrk::FormStatus::NoSuchForm);
    EXPECT_EQ(conjugation.text(firstPersonImperative), QString());
    EXPECT_EQ(conjugation.pieces().status(FormKey::ImperativeRow, 0), mrk::FormStatus::NoSuchForm);
    // Pieces are addressed by column and person, so the tense is mapped to its column first.
    // Asking for Persian script leaves the reason unchanged.
    EXPECT_EQ(conjugation.pieces({}, mrk::Script::Persian)
                  .status(mrk::columnOf(TenseId::PresentFuture), 0),
              mrk::FormStatus::NoPresentStem);
}

} // namespace
