// Find, from the forms a learner meets back to their verbs, against a small list whose
// forms are written here from Persian grammar.
#include "Conjugation.h"
#include "FormIndex.h"
#include "FindText.h"
#include "GrammarTable.h"
#include "Lexicon.h"
#include "SpellingTable.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {
namespace {

struct Expected
{
    QString verb;
    int row; // FormKey's; -1 for the infinitive
    int person;
    Polarity polarity;
    Register formRegister = Register::Written;
};

struct FindCase
{
    const char *name;
    QString text;
    std::vector<Expected> analyses;
};

class FormIndexTest : public ::testing::Test
{
protected:
    FormIndexTest()
        : index(
            VerbList{u"raftan"_s, u"row"_s, u"kardan"_s, u"kon"_s, u"neveštan"_s, u"nevis"_s,
                     u"dâštan"_s, u"dâr"_s, u"xordan"_s, u"xor"_s},
            readSpellingTable(QByteArray("verb\traftan\t\xd8\xb1\xd9\x81\xd8\xaa\xd9\x86\t"
                                         "\xd8\xb1\xd9\x88\n"
                                         "verb\tkardan\t\xda\xa9\xd8\xb1\xd8\xaf\xd9\x86\t"
                                         "\xda\xa9\xd9\x86\n"
                                         "verb\tdâštan\t\xd8\xaf\xd8\xa7\xd8\xb4\xd8\xaa\xd9\x86"
                                         "\t\xd8\xaf\xd8\xa7\xd8\xb1\n"
                                         "word\tdust\t\xd8\xaf\xd9\x88\xd8\xb3\xd8\xaa\n")))
    {}

    FormIndex index;
};

constexpr int Past = int(TenseId::SimplePast);
constexpr int PresentFuture = int(TenseId::PresentFuture);
constexpr int Progressive = int(TenseId::PresentProgressive);
constexpr int Subjunctive = int(TenseId::PresentSubjunctive);
constexpr int Present = int(TenseId::SimplePresent);
constexpr Polarity Yes = Polarity::Affirmative;
constexpr Polarity No = Polarity::Negative;

TEST_F(FormIndexTest, TextsAsALearnerMeetsThemFindTheirVerbs)
{
    // Every form is found in the written register first, then in the main window's; the
    // two agree for these verbs but for dâštan, which in writing takes no mi.
    constexpr Register W = Register::Window;
    // Without the grammar file speech keeps the written stems: a form with the endings of
    // speech (-am, -i, -im) is spoken too, and the spoken perfect is said like the past.
    constexpr Register S = Register::Spoken;
    constexpr int Imperfect = int(TenseId::PastImperfect);
    constexpr int Reported = int(TenseId::ReportedPast);
    constexpr int ReportedImperfect = int(TenseId::ReportedPastImperfect);
    // Persian has no negative progressive: nemiravam is the Present-Future's alone.
    const std::vector<Expected> nemiravam{{u"raftan"_s, PresentFuture, 0, No},
                                          {u"raftan"_s, PresentFuture, 0, No, W},
                                          {u"raftan"_s, PresentFuture, 0, No, S}};
    const std::vector<Expected> dustDaram{{u"dust dâštan"_s, PresentFuture, 0, Yes},
                                          {u"dust dâštan"_s, Present, 0, Yes},
                                          {u"dust dâštan"_s, Subjunctive, 0, Yes, W},
                                          {u"dust dâštan"_s, Present, 0, Yes, W},
                                          {u"dust dâštan"_s, PresentFuture, 0, Yes, S}};
    const std::vector<FindCase> cases{
        {"the negative present with a ZWNJ", u"نمی\u200cروم"_s, nemiravam},
        {"with nothing between nemi and the stem", u"نمیروم"_s, nemiravam},
        {"with a space between nemi and the stem", u"نمی روم"_s, nemiravam},
        {"Arabic yeh and kaf",
         u"ميكنم"_s,
         {{u"kardan"_s, PresentFuture, 0, Yes},
          {u"kardan"_s, PresentFuture, 0, Yes, W},
          {u"kardan"_s, PresentFuture, 0, Yes, S}}},
        {"short vowels and tatweel",
         u"کَرـدَم"_s,
         {{u"kardan"_s, Past, 0, Yes},
          {u"kardan"_s, Past, 0, Yes, W},
          {u"kardan"_s, Past, 0, Yes, S},
          {u"kardan"_s, Reported, 0, Yes, S}}},
        {"Latin in capitals", u"NEMIRAVAM"_s, nemiravam},
        {"the ASCII kh",
         u"khordam"_s,
         {{u"xordan"_s, Past, 0, Yes},
          {u"xordan"_s, Past, 0, Yes, W},
          {u"xordan"_s, Past, 0, Yes, S},
          {u"xordan"_s, Reported, 0, Yes, S}}},
        {"the ASCII sh",
         u"neveshtand"_s,
         {{u"neveštan"_s, Past, 5, Yes}, {u"neveštan"_s, Past, 5, Yes, W}}},
        {"the 2 key",
         u"neve2ti"_s,
         {{u"neveštan"_s, Past, 1, Yes},
          {u"neveštan"_s, Past, 1, Yes, W},
          {u"neveštan"_s, Past, 1, Yes, S},
          {u"neveštan"_s, Reported, 1, Yes, S}}},
        {"the ASCII aa, a past that is also dâštan's imperfect in writing",
         u"daashtim"_s,
         {{u"dâštan"_s, Past, 3, Yes},
          {u"dâštan"_s, Imperfect, 3, Yes},
          {u"dâštan"_s, Past, 3, Yes, W},
          {u"dâštan"_s, Past, 3, Yes, S},
          {u"dâštan"_s, Imperfect, 3, Yes, S},
          {u"dâštan"_s, Reported, 3, Yes, S},
          {u"dâštan"_s, ReportedImperfect, 3, Yes, S}}},
        {"the imperative",
         u"bekon"_s,
         {{u"kardan"_s, FormKey::ImperativeRow, 1, Yes},
          {u"kardan"_s, FormKey::ImperativeRow, 1, Yes, W}}},
        {"the negative imperative",
         u"نکنید"_s,
         {{u"kardan"_s, Subjunctive, 4, No},
          {u"kardan"_s, Present, 4, No},
          {u"kardan"_s, FormKey::ImperativeRow, 4, No},
          {u"kardan"_s, Subjunctive, 4, No, W},
          {u"kardan"_s, Present, 4, No, W},
          {u"kardan"_s, FormKey::ImperativeRow, 4, No, W}}},
        // In speech کردن is also "they did" and "they have done".
        {"the infinitive in Persian script",
         u"کردن"_s,
         {{u"kardan"_s, -1, 0, Yes},
          {u"kardan"_s, Past, 5, Yes, S},
          {u"kardan"_s, Reported, 5, Yes, S}}},
        {"a compound the list does not hold", u"dust dâram"_s, dustDaram},
        {"the same in Persian script", u"دوست دارم"_s, dustDaram},
        {"a noun", u"ketâb"_s, {}},
        {"a noun in Persian script", u"کتاب"_s, {}},
        {"a word that is not the non-verbal part of anything", u"ketâb dâram"_s, {}},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const FindResult found = index.find(c.text);
        ASSERT_EQ(found.analyses.size(), qsizetype(c.analyses.size()));
        for (std::size_t i = 0; i < c.analyses.size(); ++i) {
            const Expected &expected = c.analyses[i];
            const FormAnalysis &analysis = found.analyses.at(qsizetype(i));
            EXPECT_EQ(analysis.verb, expected.verb);
            EXPECT_EQ(analysis.infinitive, expected.row < 0);
            if (expected.row >= 0) {
                EXPECT_EQ(analysis.key.row, expected.row);
                EXPECT_EQ(analysis.key.person, expected.person);
                EXPECT_EQ(analysis.key.table.polarity, expected.polarity);
                EXPECT_EQ(analysis.key.table.formRegister, expected.formRegister);
            }
        }
    }
}

// A preverb's compounds are not listed: Find takes them apart. Persian script joins the
// preverb to the verb (برگشتم), and in writing it takes the place of be- (برگردم, برگرد);
// dâštan with a preverb is a regular verb (bar midâram); dar before âmadan keeps be-.
TEST(FormIndexPreverbs, AFormWithAPreverbFindsTheCompoundInEitherScript)
{
    FormIndex index(VerbList{u"gaštan"_s, u"gard"_s, u"dâštan"_s, u"dâr"_s, u"bordan"_s, u"bar"_s,
                             u"âmadan"_s, u"â"_s, u"yâftan"_s, u"yâb"_s},
                    readSpellingTable("verb\tgaštan\tگشتن\tگرد\n"
                                      "verb\tdâštan\tداشتن\tدار\n"
                                      "verb\tbordan\tبردن\tبر\n"
                                      "verb\tâmadan\tآمدن\tآ\n"
                                      "verb\tyâftan\tیافتن\tیاب\n"
                                      "word\tbar\tبر\n"
                                      "word\tdar\tدر\n"
                                      "word\tnegah\tنگه\n"_ba),
                    readGrammarTable("preverb\tbar\tبر\tdrop-be\n"
                                     "preverb\tdar\tدر\tdrop-be\n"
                                     "preverb-verb\tdar\tâmadan\tkeep-be\n"
                                     "hold\tbar\n"
                                     "hold\tnegah\n"
                                     "stative\tdâštan\n"_ba));
    constexpr int Imperative = FormKey::ImperativeRow;
    const struct
    {
        QString text;
        QString verb;
        int row;
        int person;
        Polarity polarity;
        QString form; // as the engine writes it
    } cases[] = {
        {u"برگشتم"_s, u"bar gaštan"_s, Past, 0, Yes, u"برگشتم"_s},
        {u"برنگشتم"_s, u"bar gaštan"_s, Past, 0, No, u"برنگشتم"_s},
        {u"برنمی\u200cگردم"_s, u"bar gaštan"_s, PresentFuture, 0, No, u"برنمی\u200cگردم"_s},
        {u"برگردم"_s, u"bar gaštan"_s, Subjunctive, 0, Yes, u"برگردم"_s},
        {u"برگرد"_s, u"bar gaštan"_s, Imperative, 1, Yes, u"برگرد"_s},
        {u"برخواهم گشت"_s, u"bar gaštan"_s, int(TenseId::SimpleFuture), 0, Yes, u"برخواهم گشت"_s},
        {u"داشتم برمی\u200cگشتم"_s, u"bar gaštan"_s, int(TenseId::PastProgressive), 0, Yes,
         u"داشتم برمی\u200cگشتم"_s},
        // Written with a space, as older texts do: the same form.
        {u"بر گشتم"_s, u"bar gaštan"_s, Past, 0, Yes, u"برگشتم"_s},
        {u"bar gard"_s, u"bar gaštan"_s, Imperative, 1, Yes, u"bar gard"_s},
        {u"bar gardam"_s, u"bar gaštan"_s, Subjunctive, 0, Yes, u"bar gardam"_s},
        // Typed without the space in Latin.
        {u"bargaštam"_s, u"bar gaštan"_s, Past, 0, Yes, u"bar gaštam"_s},
        {u"bar midâram"_s, u"bar dâštan"_s, PresentFuture, 0, Yes, u"bar midâram"_s},
        {u"برمی\u200cدارم"_s, u"bar dâštan"_s, PresentFuture, 0, Yes, u"برمی\u200cدارم"_s},
        {u"بردار"_s, u"bar dâštan"_s, Imperative, 1, Yes, u"بردار"_s},
        {u"negah nadâr"_s, u"negah dâštan"_s, Imperative, 1, No, u"negah nadâr"_s},
        {u"دربیایم"_s, u"dar âmadan"_s, Subjunctive, 0, Yes, u"دربیایم"_s},
        {u"دریافتم"_s, u"dar yâftan"_s, Past, 0, Yes, u"دریافتم"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const FindResult found = index.find(c.text);
        const FormKey key(c.row, c.person, {c.polarity, Voice::Active, Register::Written});
        const bool listed = std::any_of(
            found.analyses.cbegin(), found.analyses.cend(), [&](const FormAnalysis &a) {
                return a.verb == c.verb && a.key == key && a.form == c.form;
            });
        EXPECT_TRUE(listed) << found.analyses.value(0).description().toStdString();
        for (const FormAnalysis &analysis : found.analyses)
            EXPECT_EQ(analysis.verb, c.verb) << analysis.description().toStdString();
    }
    // A word that is a form as it stands is not taken apart: بردم is bordan's, "I carried".
    const FindResult bordam = index.find(u"بردم");
    ASSERT_FALSE(bordam.analyses.isEmpty());
    for (const FormAnalysis &analysis : bordam.analyses)
        EXPECT_EQ(analysis.verb, u"bordan"_s) << analysis.description().toStdString();
    // The infinitive is written joined too.
    const FindResult infinitive = index.find(u"برگشتن");
    ASSERT_FALSE(infinitive.analyses.isEmpty());
    EXPECT_TRUE(infinitive.analyses.first().infinitive);
    EXPECT_EQ(infinitive.analyses.first().form, u"برگشتن"_s);
}

TEST_F(FormIndexTest, EveryTableOfTheCataloguesIsIndexed)
{
    // Each form of raftan in each table of the axes finds raftan in that table; the main
    // window's register has no passive.
    const FormTable forms = index.forms(u"raftan"_s);
    for (const Polarity polarity : Polarities)
        for (const Voice voice : Voices)
            for (const Register formRegister : Registers) {
                if (voice == Voice::Passive && formRegister == Register::Window)
                    continue;
                const FormKey key(TenseId::SimplePast, 0, {polarity, voice, formRegister});
                const FindResult found = index.find(forms.cell(key).latin);
                EXPECT_TRUE(std::any_of(found.analyses.cbegin(), found.analyses.cend(),
                                        [&](const FormAnalysis &a) { return a.key == key; }))
                    << forms.cell(key).latin.toStdString();
            }
}

TEST_F(FormIndexTest, AMisspeltInfinitiveSuggestsTheListedOne)
{
    const FindResult found = index.find(u"nevaštan");
    EXPECT_TRUE(found.analyses.isEmpty());
    EXPECT_EQ(found.suggestions.value(0), u"neveštan"_s);
    const FindResult form = index.find(u"nemiravm");
    EXPECT_TRUE(form.suggestions.contains(u"nemiravam"_s));
}

TEST_F(FormIndexTest, HostileTextFindsNothing)
{
    const std::vector<QString> hostile{
        QString(1 << 20, u'a'), QString::fromUtf8(QByteArray("nemi\xff\xferavam")),
        u"nemi\u202eravam"_s,   u"\u2067نمی‌روم\u2069"_s,
        u"raftam\u0000"_s,
    };
    for (const QString &text : hostile) {
        const FindResult found = index.find(text);
        EXPECT_TRUE(found.analyses.isEmpty());
        EXPECT_TRUE(found.suggestions.isEmpty());
    }
    EXPECT_FALSE(index.isBuilt()); // none of them is worth building the index for
}

TEST_F(FormIndexTest, TheIndexIsBuiltOnTheFirstSearchAndAgainForNewSources)
{
    EXPECT_FALSE(index.isBuilt());
    EXPECT_FALSE(index.find(u"raftam").analyses.isEmpty());
    EXPECT_TRUE(index.isBuilt());
    index.setSources(VerbList{u"xordan"_s, u"xor"_s}, {});
    EXPECT_FALSE(index.isBuilt());
    EXPECT_TRUE(index.find(u"raftam").analyses.isEmpty());
    EXPECT_EQ(index.find(u"xordam").analyses.value(0).verb, u"xordan"_s);
}

TEST_F(FormIndexTest, APerfectTypedWithASpaceBeforeItsEndingIsThePerfect)
{
    // People type the participle and the ending apart: رفته ام is رفته‌ام, "I have gone".
    const FormKey reported(TenseId::ReportedPast, 0, {Yes, Voice::Active, Register::Written});
    const FormKey theyHaveDone(TenseId::ReportedPast, 5, {Yes, Voice::Active, Register::Written});
    const struct
    {
        QString text;
        QString verb;
        FormKey key;
        QString form; // as the engine writes it
    } cases[] = {
        {u"رفته ام"_s, u"raftan"_s, reported, u"رفته\u200cام"_s},
        {u"رفته\u200cام"_s, u"raftan"_s, reported, u"رفته\u200cام"_s},
        {u"کرده اند"_s, u"kardan"_s, theyHaveDone, u"کرده\u200cاند"_s},
        {u"rafte am"_s, u"raftan"_s, reported, u"rafteam"_s},
        {u"karde and"_s, u"kardan"_s, theyHaveDone, u"kardeand"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const FindResult found = index.find(c.text);
        ASSERT_FALSE(found.analyses.isEmpty());
        EXPECT_EQ(found.analyses.first().verb, c.verb);
        EXPECT_EQ(found.analyses.first().key, c.key);
        EXPECT_EQ(found.analyses.first().form, c.form);
    }
    // The 3rd person's ast stays a word of its own, as it is written.
    EXPECT_EQ(FindText::normalised(u"رفته است"), u"رفته است"_s);
    EXPECT_EQ(FindText::normalised(u"rafte ast"), u"rafte ast"_s);
}

TEST_F(FormIndexTest, TheNegativeInfinitiveIsTheInfinitiveNegative)
{
    for (const QString &text : {u"naraftan"_s, u"نرفتن"_s, u"nakardan"_s, u"نکردن"_s}) {
        SCOPED_TRACE(text.toStdString());
        const FindResult found = index.find(text);
        ASSERT_FALSE(found.analyses.isEmpty());
        const FormAnalysis &analysis = found.analyses.first();
        EXPECT_TRUE(analysis.infinitive);
        EXPECT_EQ(analysis.key.table.polarity, No);
        EXPECT_EQ(analysis.form, text);
        EXPECT_TRUE(analysis.description().endsWith(u"Infinitive, negative"_s))
            << analysis.description().toStdString();
    }
    // Each analysis names the verb's infinitive in Persian script.
    EXPECT_EQ(index.find(u"nakardan").analyses.first().infinitivePersian, u"کردن"_s);
    EXPECT_EQ(index.find(u"dust dâram").analyses.first().infinitivePersian, u"دوست داشتن"_s);
}

TEST_F(FormIndexTest, NoNegativeFormIsReadAsAProgressive)
{
    // Persian has no negative progressive: nemiraftam is the Past Imperfect's, nemiravam
    // the Present-Future's, in every register.
    for (const QString &text : {u"nemiravam"_s, u"nemiraftam"_s, u"نمی\u200cکردیم"_s}) {
        const FindResult found = index.find(text);
        ASSERT_FALSE(found.analyses.isEmpty());
        for (const FormAnalysis &analysis : found.analyses) {
            const auto tense = TenseId(analysis.key.row);
            EXPECT_NE(tense, TenseId::PresentProgressive) << analysis.description().toStdString();
            EXPECT_NE(tense, TenseId::PastProgressive) << analysis.description().toStdString();
        }
    }
    // The affirmative progressive is found as it stands.
    const FindResult daram = index.find(u"dâram miravam");
    ASSERT_FALSE(daram.analyses.isEmpty());
    EXPECT_EQ(daram.analyses.first().key.row, Progressive);
}

TEST(FormIndexLists, AVerbAmongManyEmptyFieldsIsFound)
{
    // One verb, then four million commas: no room is taken for the fields, only for the
    // verbs there are.
    QByteArray bytes = "raftan,row";
    bytes.append(QByteArray(4 << 20, ','));
    FormIndex index(VerbList::read(bytes), SpellingTable());
    const FindResult found = index.find(u"raftam");
    EXPECT_TRUE(found.error.isEmpty());
    ASSERT_FALSE(found.analyses.isEmpty());
    EXPECT_EQ(found.analyses.first().verb, u"raftan"_s);
}

TEST(FormIndexLists, AFormOfOneOfAMillionVerbsIsFound)
{
    // A list of a million verbs, none of them a verb of Persian: each is found by its own
    // stems, past and present.
    constexpr int Verbs = 1'000'000;
    QByteArray bytes;
    bytes.reserve(Verbs * 24);
    for (int i = 0; i < Verbs; ++i)
        bytes += "v" + QByteArray::number(i).rightJustified(7, '0') + "dan,p"
                 + QByteArray::number(i) + "z\r\n";
    FormIndex index(VerbList::read(bytes), SpellingTable());
    // The Simple Past of the 500,000th verb, and its negative Present-Future.
    const FindResult past = index.find(u"v0500000dam"_s);
    // Written, window and spoken, where the perfect is said like the past too.
    ASSERT_EQ(past.analyses.size(), 4);
    EXPECT_EQ(past.analyses.first().verb, u"v0500000dan"_s);
    EXPECT_EQ(past.analyses.first().key.row, Past);
    const FindResult present = index.find(u"nemip500000zad"_s);
    ASSERT_FALSE(present.analyses.isEmpty());
    EXPECT_EQ(present.analyses.first().verb, u"v0500000dan"_s);
    EXPECT_EQ(present.analyses.first().key,
              FormKey(TenseId::PresentFuture, 2, {No, Voice::Active, Register::Written}));
}

// A compound verb's word as writers of Persian vary it, each found as the lexicon's
// compound, first: with the indefinite -i (negâhi kard "he took a look"), a hamza on its
// seat or not, a space or a non-joiner inside it or none, a Persian word that stands for
// two Latin ones (سر: sar and sor), and šodan in the place of kardan.
TEST(FormIndexLexicon, ACompoundsWordAsWritersVaryItFindsTheLexiconsCompound)
{
    Lexicon lexicon = readLexicon(
        "verb\tkardan\tکردن\tto do, to make\t1\n"
        "verb\tšodan\tشدن\tto become\t1\n"
        "verb\tzadan\tزدن\tto hit, to strike\t1\n"
        "verb\tbordan\tبردن\tto carry, to take\t1\n"
        "verb\tkešidan\tکشیدن\tto pull\t1\n"
        "verb\tvarzidan\tورزیدن\tto practise\t2\n"
        "compound\tsost šodan\tسست شدن\tto weaken\tintransitive\t-\t2\n"
        "compound\tbozorg kardan\tبزرگ کردن\tto enlarge, to bring up\ttransitive\t-\t1\n"
        "compound\tbozorg šodan\tبزرگ شدن\tto grow up, to grow\tintransitive\t-\t1\n"
        "compound\tnegâh kardan\tنگاه کردن\tto look\tboth\t-\t1\n"
        "compound\tešâre kardan\tاشاره کردن\tto point, to refer\tintransitive\t-\t1\n"
        "compound\ttavajjoh kardan\tتوجه کردن\tto pay attention\ttransitive\t-\t1\n"
        "compound\ttavajjoh šodan\tتوجه شدن\tto be attended to\tintransitive\t-\t2\n"
        "compound\târezu kardan\tآرزو کردن\tto wish\ttransitive\t-\t2\n"
        "compound\ttul kešidan\tطول کشیدن\tto take long, to last\tintransitive\t-\t1\n"
        "compound\tta'min kardan\tتأمین کردن\tto provide, to secure\ttransitive\t-\t1\n"
        "compound\txâternešân kardan\tخاطرنشان کردن\tto point out\ttransitive\t-\t2\n"
        "compound\tbe kâr bordan\tبه کار بردن\tto use, to apply\ttransitive\t-\t1\n"
        "compound\tsar zadan\tسر زدن\tto drop in, to visit\tintransitive\t-\t2\n"
        "compound\ttamâm kardan\tتمام کردن\tto finish\ttransitive\t-\t1\n"
        "compound\ttamâm šodan\tتمام شدن\tto end, to be finished\tintransitive\t-\t1\n"_ba);
    // sor is a word of its own in the spellings, the same letters as the lexicon's sar.
    SpellingTable spellings = readSpellingTable("verb\tkardan\tکردن\tکن\n"
                                                "verb\tšodan\tشدن\tشو\n"
                                                "verb\tzadan\tزدن\tزن\n"
                                                "verb\tbordan\tبردن\tبر\n"
                                                "verb\tkešidan\tکشیدن\tکش\n"
                                                "verb\tvarzidan\tورزیدن\tورز\n"
                                                "word\tsor\tسر\n"_ba);
    lexicon.completeSpellings(spellings);
    GrammarTable grammar = readGrammarTable("transitivity\tkardan\ttransitive\n"
                                            "transitivity\tšodan\tintransitive\n"
                                            "no-passive\tkardan\n"_ba);
    lexicon.completeGrammar(grammar);
    FormIndex index(VerbList{u"kardan"_s, u"kon"_s, u"šodan"_s, u"šow"_s, u"zadan"_s, u"zan"_s,
                             u"bordan"_s, u"bar"_s, u"kešidan"_s, u"keš"_s, u"varzidan"_s, u"varz"_s},
                    spellings, grammar);
    index.setLexicon(lexicon);
    constexpr int ThirdSingular = 2;
    const struct
    {
        QString text;
        QString verb;
        int row;
        Polarity polarity;
        Voice voice = Voice::Active;
    } cases[] = {
        // The indefinite: -i, ای after a silent h, یی after a vowel, and after the plural.
        {u"نگاهی کرد"_s, u"negâh kardan"_s, Past, Yes},
        {u"negâhi kard"_s, u"negâh kardan"_s, Past, Yes},
        {u"نگاهی خواهد کرد"_s, u"negâh kardan"_s, int(TenseId::SimpleFuture), Yes},
        {u"طولی نکشید"_s, u"tul kešidan"_s, Past, No},
        {u"اشاره\u200cای کرد"_s, u"ešâre kardan"_s, Past, Yes},
        {u"اشاره ای کرد"_s, u"ešâre kardan"_s, Past, Yes},
        {u"آرزویی کرد"_s, u"ârezu kardan"_s, Past, Yes},
        // A noun whose šodan compound is the passive of its kardan one takes it too.
        {u"توجهی نکرد"_s, u"tavajjoh kardan"_s, Past, No},
        {u"آرزوهایی کرد"_s, u"ârezu kardan"_s, Past, Yes},
        // The hamza on its seat, written or left out.
        {u"تأمین کرد"_s, u"ta'min kardan"_s, Past, Yes},
        {u"تامین کرد"_s, u"ta'min kardan"_s, Past, Yes},
        // A space inside the word, or a non-joiner where the lexicon has a space.
        {u"خاطر نشان کرد"_s, u"xâternešân kardan"_s, Past, Yes},
        {u"به\u200cکار برد"_s, u"be kâr bordan"_s, Past, Yes},
        // Typed without the preposition the compound takes, where nothing else is meant.
        {u"کار برد"_s, u"be kâr bordan"_s, Past, Yes},
        {u"kâr bord"_s, u"be kâr bordan"_s, Past, Yes},
        // سر is the lexicon's sar before the spellings' sor, whatever the order of a hash.
        {u"سر زد"_s, u"sar zadan"_s, Past, Yes},
        // šodan in kardan's place: the passive of a listed kardan compound where the
        // lexicon has no šodan compound of the word, and after it where it has one.
        {u"تأمین شد"_s, u"ta'min kardan"_s, Past, Yes, Voice::Passive},
        {u"تمام شد"_s, u"tamâm šodan"_s, Past, Yes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const FindResult found = index.find(c.text);
        ASSERT_FALSE(found.analyses.isEmpty());
        const FormAnalysis &first = found.analyses.first();
        EXPECT_EQ(first.verb, c.verb) << first.description().toStdString();
        EXPECT_EQ(first.key, FormKey(c.row, ThirdSingular, {c.polarity, c.voice, Register::Written}))
            << first.description().toStdString();
        EXPECT_FALSE(first.gloss.isEmpty());
    }
    // تمام شد is also the passive of tamâm kardan, after tamâm šodan.
    const FindResult ended = index.find(u"تمام شد");
    EXPECT_TRUE(std::any_of(ended.analyses.cbegin(), ended.analyses.cend(),
                            [](const FormAnalysis &a) {
                                return a.verb == u"tamâm kardan"_s
                                       && a.key.table.voice == Voice::Passive;
                            }));
    // The -i is an indefinite only before a compound the lexicon lists: سستی ورزید is
    // sosti varzidan "to be negligent", a noun in -i, never sost varzidan.
    for (const FormAnalysis &analysis : index.find(u"سستی ورزید"_s).analyses)
        EXPECT_NE(analysis.verb, u"sost varzidan"_s) << analysis.description().toStdString();
    // Nor after an adjective, which makes "to make X" and "to become X": بزرگی کرد is
    // bozorgi kardan "to be generous", a noun in -i, never bozorg kardan "to enlarge".
    for (const FormAnalysis &analysis : index.find(u"بزرگی کرد"_s).analyses)
        EXPECT_NE(analysis.verb, u"bozorg kardan"_s) << analysis.description().toStdString();
}

// One Latin word may stand for two Persian ones: zan is زن (woman) in zan gereftan "to
// marry" and ظن (suspicion) in zan bordan "to suspect". Each compound is written and found
// with its own.
TEST(FormIndexLexicon, ACompoundSpellsItsWordAsItsOwnEntryDoes)
{
    Lexicon lexicon = readLexicon(
        "verb\tgereftan\tگرفتن\tto take\t1\n"
        "verb\tbordan\tبردن\tto carry, to take\t1\n"
        "compound\tzan gereftan\tزن گرفتن\tto marry, to take a wife\tintransitive\t-\t2\n"
        "compound\tzan bordan\tظن بردن\tto suspect\tintransitive\t-\t3\n"_ba);
    SpellingTable spellings = readSpellingTable("verb\tgereftan\tگرفتن\tگیر\n"
                                                "verb\tbordan\tبردن\tبر\n"_ba);
    lexicon.completeSpellings(spellings);
    GrammarTable grammar;
    lexicon.completeGrammar(grammar);
    const VerbList list{u"gereftan"_s, u"gir"_s, u"bordan"_s, u"bar"_s};
    const Conjugation suspect(u"zan bordan"_s, list, &spellings, &grammar,
                              {Register::Written});
    const TableKey written{Polarity::Affirmative, Voice::Active, Register::Written};
    EXPECT_EQ(suspect.text({Past, 0, written}, Script::Persian), u"ظن بردم"_s);
    const Conjugation marry(u"zan gereftan"_s, list, &spellings, &grammar, {Register::Written});
    EXPECT_EQ(marry.text({Past, 0, written}, Script::Persian), u"زن گرفتم"_s);

    FormIndex index(list, spellings, grammar);
    index.setLexicon(lexicon);
    for (const auto &[text, verb] : {std::pair{u"ظن بردم"_s, u"zan bordan"_s},
                                     std::pair{u"زن گرفتم"_s, u"zan gereftan"_s}}) {
        SCOPED_TRACE(text.toStdString());
        const FindResult found = index.find(text);
        ASSERT_FALSE(found.analyses.isEmpty());
        EXPECT_EQ(found.analyses.first().verb, verb);
        EXPECT_FALSE(found.analyses.first().gloss.isEmpty());
    }
}

// A compound whose words the lexicon writes apart, found with a preverb joined to its verb
// as writers join it: گوش فرامی‌دهند is guš farâ dâdan (گوش فرا دادن), "to listen".
TEST(FormIndexLexicon, ACompoundsWordsWrittenApartAreFoundWithThePreverbJoined)
{
    Lexicon lexicon = readLexicon(
        "verb\tdâdan\tدادن\tto give\t1\n"
        "compound\tguš farâ dâdan\tگوش فرا دادن\tto listen\tintransitive\t-\t3\n"_ba);
    SpellingTable spellings = readSpellingTable("verb\tdâdan\tدادن\tده\n"_ba);
    lexicon.completeSpellings(spellings);
    GrammarTable grammar = readGrammarTable("preverb\tfarâ\tفرا\tkeep-be-apart\n"_ba);
    lexicon.completeGrammar(grammar);
    FormIndex index(VerbList{u"dâdan"_s, u"dah"_s}, spellings, grammar);
    index.setLexicon(lexicon);
    for (const QString &text : {u"گوش فرا می\u200cدهند"_s, u"گوش فرامی\u200cدهند"_s}) {
        SCOPED_TRACE(text.toStdString());
        const FindResult found = index.find(text);
        ASSERT_FALSE(found.analyses.isEmpty());
        EXPECT_EQ(found.analyses.first().verb, u"guš farâ dâdan"_s);
        EXPECT_EQ(found.analyses.first().key,
                  FormKey(int(TenseId::PresentFuture), 5,
                          {Polarity::Affirmative, Voice::Active, Register::Written}));
    }
}

TEST(FindTextTest, RegistersRankWrittenWindowSpoken)
{
    EXPECT_EQ(FormIndex::registerRank(Register::Window), 1);
}

} // namespace
} // namespace mrk
