// Verb forms in Persian script: whole paradigms of a verb of each kind, affirmative and
// negative, with the imperative, against tables written from grammar
// (fixtures/persian-paradigms.txt); then the writer's promises about the glide, joiners,
// spaces, standard letters and what it says was guessed.
#include "PersianWriter.h"
#include "Conjugation.h"
#include "GrammarTable.h"
#include "ParadigmFixture.h"
#include "PersianStems.h"
#include "PersonTables.h"
#include "SpellingTable.h"
#include "TenseCatalogue.h"
#include "VerbList.h"
#include "VerbModel.h"

#include <QMap>

#include <gtest/gtest.h>

// Failures show the forms as text.
using namespace Qt::Literals::StringLiterals;
using mrk::Conjugation;
using mrk::FormKey;
using mrk::PersianStems;
using mrk::PersianWriter;
using mrk::Polarity;
using mrk::Script;
using mrk::TenseId;

namespace {

struct Imperative
{
    QString singular;
    QString plural;
};

Imperative imperativeOf(const Conjugation &conjugation, Polarity polarity)
{
    return {conjugation.text({FormKey::ImperativeRow, FormKey::SecondSingular, {polarity}},
                             Script::Persian),
            conjugation.text({FormKey::ImperativeRow, FormKey::SecondPlural, {polarity}},
                             Script::Persian)};
}

} // namespace

namespace {

constexpr QChar Zwnj(0x200C);

// The verb list of these tests, as the file holds it (Windows-1252, CR LF). xordan is left
// out: it stands for a verb without a present stem.
const mrk::VerbList &verbList()
{
    static const mrk::VerbList list = mrk::readVerbList(
        "kardan,kon\r\n\xe2madan,\xe2\r\noft\xe2\x64\x61n,oft\r\nand\xe2xtan,and\xe2z\r\n"
        "ist\xe2\x64\x61n,ist\r\ngoftan,gu\r\nfarmudan,farm\xe2\r\nraftan,row\r\n"
        "\x9aodan,\x9aow\r\nd\xe2nestan,d\xe2n\r\nd\xe2\x9atan,d\xe2r\r\nga\x9atan,gard\r\n"
        "neve\x9atan,nevis\r\nbudan,b\xe2\x9a\r\n"_ba);
    return list;
}

// The spelling lines of these tests; neveštan is left out, so its spelling is guessed.
const mrk::SpellingTable &spellings()
{
    static const mrk::SpellingTable table = mrk::readSpellingTable(
        "verb\tkardan\tکردن\tکن\n"
        "verb\tâmadan\tآمدن\tآ\n"
        "verb\toftâdan\tافتادن\tافت\n"
        "verb\tandâxtan\tانداختن\tانداز\n"
        "verb\tistâdan\tایستادن\tایست\n"
        "verb\tgoftan\tگفتن\tگو\n"
        "verb\tfarmudan\tفرمودن\tفرما\n"
        "verb\traftan\tرفتن\tرو\n"
        "verb\tšodan\tشدن\tشو\n"
        "verb\tdânestan\tدانستن\tدان\n"
        "verb\tdâštan\tداشتن\tدار\n"
        "verb\tgaštan\tگشتن\tگرد\n"
        "verb\txordan\tخوردن\tخور\n"
        "verb\tbudan\tبودن\tباش\n"
        "word\tdust\tدوست\n"
        "word\tbar\tبر\n"_ba);
    return table;
}

// One block of the fixture: the forms of a verb in one polarity, by tense caption.
using Paradigm = mrk::test::FixtureParadigm;

QList<Paradigm> readParadigms()
{
    return mrk::test::readParadigmFixture(u"persian-paradigms.txt"_s);
}

const QList<Paradigm> &paradigms()
{
    static const QList<Paradigm> all = readParadigms();
    return all;
}

constexpr int ParadigmCount = 32; // sixteen verbs, each affirmative and negative

TEST(PersianParadigms, FixtureHoldsEveryVerbInBothPolarities)
{
    ASSERT_EQ(paradigms().size(), ParadigmCount) << "the fixture could not be read whole";
    QStringList verbs;
    for (const Paradigm &p : paradigms()) {
        EXPECT_EQ(p.forms.size(), mrk::TenseCount + 1) << p.verb.toStdString();
        verbs.append(p.verb + (p.polarity == Polarity::Negative ? u" -"_s : u" +"_s));
    }
    verbs.removeDuplicates();
    EXPECT_EQ(verbs.size(), ParadigmCount);
}

class PersianParadigmTest : public testing::TestWithParam<int>
{};

TEST_P(PersianParadigmTest, IsWrittenAsGrammarHasIt)
{
    ASSERT_LT(GetParam(), paradigms().size()) << "the fixture could not be read";
    const Paradigm &expected = paradigms().at(GetParam());
    // The main window's register, with the prefixes the grammar data names.
    static const mrk::GrammarTable grammar = mrk::readGrammarTable("preverb\tbar\tبر\tdrop-be\n");
    const Conjugation persian(expected.verb, verbList(), &spellings(), &grammar,
                              {mrk::Register::Window});
    const mrk::ConjugationGrid grid = persian.grid({expected.polarity}, Script::Persian);
    for (const mrk::Tense &tense : mrk::TenseCatalogue::tenses()) {
        const QStringList forms = expected.forms.value(tense.caption);
        ASSERT_EQ(forms.size(), mrk::PersonCount) << tense.caption.toStdString();
        EXPECT_EQ(grid.column(tense.index), forms) << tense.caption.toStdString();
    }
    const QStringList imperative = expected.forms.value(u"Imperative"_s);
    ASSERT_EQ(imperative.size(), 2);
    const Imperative written = imperativeOf(persian, expected.polarity);
    EXPECT_EQ(written.singular, imperative.at(0));
    EXPECT_EQ(written.plural, imperative.at(1));
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, PersianParadigmTest, testing::Range(0, ParadigmCount), [](const auto &info) {
        if (info.param >= paradigms().size())
            return std::to_string(info.param);
        const Paradigm &p = paradigms().at(info.param);
        QString name = p.verb;
        name.replace(u' ', u'_').replace(u"â"_s, u"aa"_s).replace(u"š"_s, u"sh"_s);
        name += p.polarity == Polarity::Negative ? u"_negative"_s : u"_affirmative"_s;
        return name.toStdString();
    });

TEST(Conjugation, PersianFormIsTheGridsCell)
{
    const Conjugation persian(u"goftan"_s, verbList(), spellings());
    EXPECT_EQ(
        persian.text(FormKey(TenseId::PresentFuture, 0, {Polarity::Affirmative}), Script::Persian),
        u"می\u200cگویم"_s);
    EXPECT_EQ(persian.text(FormKey(TenseId::SimplePast, 5, {Polarity::Negative}), Script::Persian),
              u"نگفتند"_s);
}

struct GlideCase
{
    const char16_t *latin;
    const char16_t *persian;
    bool glide;
};

TEST(PersianWriter, TakesTheGlideAfterAFinalVowelLetterOfUOrA)
{
    const GlideCase cases[] = {
        {u"gu", u"گو", true},     {u"â", u"آ", true},     {u"farmâ", u"فرما", true},
        {u"row", u"رو", false},   {u"šow", u"شو", false}, {u"kon", u"کن", false},
        {u"gu", u"گوی", false},   {u"zi", u"زی", false},  {u"", u"", false},
        {u"âzmâ", u"آزما", true},
    };
    for (const GlideCase &c : cases) {
        EXPECT_EQ(
            PersianWriter::takesGlide(QString::fromUtf16(c.latin), QString::fromUtf16(c.persian)),
            c.glide)
            << QString::fromUtf16(c.latin).toStdString();
    }
}

TEST(Conjugation, SaysWhatWasGuessed)
{
    struct Case
    {
        QString input;
        PersianStems::Parts guessed;
        QString note;
    };
    const Case cases[] = {
        {u"kardan"_s, {}, QString()},
        {u"dust dâštan"_s, {}, QString()},
        // Without a present stem there is none to guess.
        {u"xordan"_s, {}, QString()},
        {u"neveštan"_s, PersianStems::Part::Verb | PersianStems::Part::PresentStem,
         u"The Persian spelling of the verb and its present stem is guessed from the Latin letters."_s},
        {u"xub kardan"_s, PersianStems::Part::Preverb,
         u"The Persian spelling of the word before the verb is guessed from the Latin letters."_s},
        {u"xub neveštan"_s,
         PersianStems::Part::Preverb | PersianStems::Part::Verb | PersianStems::Part::PresentStem,
         u"The Persian spelling of the word before the verb, the verb and its present stem is "
         u"guessed from the Latin letters."_s},
        {u"be donyâ kardan"_s, PersianStems::Part::Preverb,
         u"The Persian spelling of the words before the verb is guessed from the Latin letters."_s},
        {u"pors dâštan"_s, PersianStems::Part::Preverb,
         u"The Persian spelling of the word before the verb is guessed from the Latin letters."_s},
        {u"xâbidan"_s, PersianStems::Part::Verb,
         u"The Persian spelling of the verb is guessed from the Latin letters."_s},
    };
    for (const Case &c : cases) {
        const Conjugation persian(c.input, verbList(), spellings());
        const mrk::VerbModel model(c.input, verbList());
        EXPECT_EQ(
            PersianStems::find(model.preverb(), model.verb(), model.presentStem(), spellings())
                .guessed,
            c.guessed)
            << c.input.toStdString();
        EXPECT_EQ(persian.spellingGuessed(), c.guessed != PersianStems::Parts())
            << c.input.toStdString();
        EXPECT_EQ(persian.spellingNote(), c.note) << c.input.toStdString();
    }
}

// Every form of a paradigm, both polarities, and the imperatives.
QStringList allForms(const QString &input)
{
    const Conjugation persian(input, verbList(), spellings());
    QStringList forms;
    for (const Polarity polarity : {Polarity::Affirmative, Polarity::Negative}) {
        const mrk::ConjugationGrid grid = persian.grid({polarity}, Script::Persian);
        for (int column = 0; column < mrk::TenseCount; ++column)
            forms += grid.column(column);
        const Imperative imperative = imperativeOf(persian, polarity);
        forms << imperative.singular << imperative.plural;
    }
    return forms;
}

TEST(PersianWriter, OddInputsStillGiveCleanWords)
{
    // Three words, two spaces after the first word, the verb "an" alone with its empty past
    // stem: no joiner at a word's edge, no doubled or outer space.
    for (const QString &input :
         {u"be donyâ âmadan"_s, u"dust  dâštan"_s, u"  an"_s, u"dust an"_s}) {
        const QStringList forms = allForms(input);
        ASSERT_EQ(forms.size(), 2 * (mrk::TenseCount * mrk::PersonCount + 2));
        for (const QString &form : forms) {
            const std::string shown = input.toStdString() + ": " + form.toStdString();
            EXPECT_FALSE(form.startsWith(u' ') || form.endsWith(u' ')) << shown;
            EXPECT_FALSE(form.contains(u"  "_s)) << shown;
            for (const QString &word : form.split(u' '))
                EXPECT_FALSE(word.startsWith(Zwnj) || word.endsWith(Zwnj)) << shown;
        }
    }
}

TEST(PersianWriter, TheVerbAnAloneHasNoLettersWhereTheLatinHasNone)
{
    // Its past stem is empty: the 3rd singular past is nothing, the 1st singular the ending.
    const Conjugation persian(u"   an"_s, verbList(), spellings());
    const mrk::ConjugationGrid latin = mrk::Conjugation(u"   an"_s, verbList()).grid();
    EXPECT_EQ(latin.text(TenseId::SimplePast, 2), QString());
    EXPECT_EQ(
        persian.text(FormKey(TenseId::SimplePast, 2, {Polarity::Affirmative}), Script::Persian),
        QString());
    EXPECT_EQ(
        persian.text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian),
        u"م"_s);
    EXPECT_EQ(persian.text(FormKey(TenseId::SimplePast, 2, {Polarity::Negative}), Script::Persian),
              u"ن"_s);
    EXPECT_EQ(
        persian.text(FormKey(TenseId::PastImperfect, 2, {Polarity::Affirmative}), Script::Persian),
        u"می"_s);
    EXPECT_EQ(
        persian.text(FormKey(TenseId::SimpleFuture, 2, {Polarity::Affirmative}), Script::Persian),
        u"خواهد"_s);
}

TEST(PersianWriter, ExtraWordsOfTheVerbStandBeforeItLikeThePreverb)
{
    const Conjugation persian(u"be donyâ âmadan"_s, verbList(), spellings());
    // The two words are guessed: be as به (a final e is ه), donyâ as دنیا.
    EXPECT_EQ(
        persian.text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian),
        u"به دنیا آمدم"_s);
    EXPECT_EQ(persian.text(FormKey(TenseId::PastProgressive, 0, {Polarity::Affirmative}),
                           Script::Persian),
              u"داشتم به دنیا می\u200cآمدم"_s);
    EXPECT_EQ(persian.text(FormKey(TenseId::SimplePast, 2, {Polarity::Negative}), Script::Persian),
              u"به دنیا نیامد"_s);
    // The list has no present stem for "donyâ âmadan": "-", as in the Latin.
    EXPECT_EQ(imperativeOf(persian, Polarity::Affirmative).plural, u"-"_s);
    EXPECT_EQ(
        persian.text(FormKey(TenseId::PresentFuture, 0, {Polarity::Affirmative}), Script::Persian),
        u"-"_s);
}

} // namespace
