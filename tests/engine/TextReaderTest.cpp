// The reader, over the verb list, spellings, grammar and reader.txt that ship: sentences
// written here from Persian grammar, each kind of verb form in one, with the forms it must
// find whole and their best readings.
#include "TextReader.h"
#include "FormIndex.h"
#include "GrammarFile.h"
#include "Lexicon.h"
#include "LexiconFile.h"
#include "ReaderGrammar.h"
#include "SpellingFile.h"
#include "VerbListFile.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

using namespace Qt::Literals::StringLiterals;

// The test library finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace QString lives in. That is the global one unless Qt was built inside a namespace, which
// these two macros then open and close.
QT_BEGIN_NAMESPACE
// Texts as text in the failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace mrk {
namespace {

// One verb form a sentence must yield. Rows fill it by position, so the defaults cover the
// ordinary case and a row may stop after the person; to reach a later member a row writes out
// those before it, as "He, Aff, Act, u"written"_s, true" does to set guessed.
struct Expected
{
    QString text;       // the whole form as the sentence writes it
    QString verb;       // the best reading's, in Latin
    QString infinitive; // in Persian script
    QString tense;
    QString person; // empty: not checked
    Polarity polarity = Polarity::Affirmative;
    Voice voice = Voice::Active;
    QString formRegister = u"written"_s;
    // True in the rows whose compound is worked out rather than known: there the expected verb
    // keeps its first word in Persian script, as in درک kardan, while a known compound is Latin
    // throughout, as kâr kardan.
    bool guessed = false;
};

// One sentence with the complete list of its verb forms in the order they stand. The count is
// compared too, so a form left out of the list fails the case, and an empty list says that nothing
// in the sentence may be read as a verb.
struct ReadCase
{
    // Becomes the end of the test's name, with each character but letters and digits replaced by
    // an underscore. Two names must still differ after that, as the test library wants distinct
    // names.
    const char *name;
    QString sentence;
    std::vector<Expected> verbs;
};

// Short names that keep the rows of the table below narrow.
constexpr Polarity Neg = Polarity::Negative;
constexpr Polarity Aff = Polarity::Affirmative;
constexpr Voice Act = Voice::Active;
constexpr Voice Pass = Voice::Passive;

// The persons' names as the reader returns them. They are built at start-up and copied into Cases,
// so they have to stay above it: objects of one source file are initialised in the order of their
// definitions.
const QString I = u"1st person singular"_s;
const QString You = u"2nd person singular"_s;
const QString He = u"3rd person singular"_s;
const QString We = u"1st person plural"_s;
const QString YouAll = u"2nd person plural"_s;
const QString They = u"3rd person plural"_s;
const QString Nobody = u"impersonal"_s;

// Loads the data files once for a suite instead of once for a test. The sentences run as the suite
// Sentences/TextReaderTest and the TEST_F tests as TextReaderTest, so set-up and tear-down run
// once for each of the two. A TEST_F test must not call GetParam, as it has no parameter.
class TextReaderTest : public ::testing::TestWithParam<ReadCase>
{
protected:
    static void SetUpTestSuite()
    {
        // The paths come from the build as macros. Each must be a string literal, because
        // QStringLiteral makes its string at compile time.
        VerbListFile::Result list = VerbListFile::load(QStringLiteral(MORVELKA_VERBLIST));
        SpellingFile::Result spellings = SpellingFile::load(QStringLiteral(MORVELKA_SPELLING));
        GrammarFile::Result grammar = GrammarFile::load(QStringLiteral(MORVELKA_GRAMMAR));
        // A failed ASSERT returns from this function at once, so no index is built from a list,
        // spellings or grammar that did not load.
        ASSERT_EQ(list.status, VerbListFile::Status::Loaded);
        ASSERT_EQ(spellings.status, SpellingFile::Status::Loaded);
        ASSERT_EQ(grammar.status, GrammarFile::Status::Loaded);
        // This index gets no lexicon, unlike those of the copula and causative tests further down;
        // that is why the readings here have no gloss.
        index = new FormIndex(list.list, spellings.table, grammar.table);
        ReaderGrammar readerGrammar;
        QString reason;
        ASSERT_EQ(ReaderGrammar::load(QStringLiteral(MORVELKA_READER), readerGrammar, reason),
                  DataFile::Status::Loaded);
        // The loader skips a line it cannot read and still reports Loaded, so the status alone
        // would not show a misspelt line in the file.
        EXPECT_TRUE(readerGrammar.skippedLines().isEmpty());
        reader = new TextReader(*index, readerGrammar);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the order of creation: the reader was made from *index, so it goes first.
        delete reader;
        delete index;
    }

    // Static because the suite's set-up is static and its tests share both objects. What the
    // reader keeps of the words it has read therefore passes from one sentence to the next, and a
    // test that needs a reader without such a past makes its own.
    static FormIndex *index;
    static TextReader *reader;
};

FormIndex *TextReaderTest::index = nullptr;
TextReader *TextReaderTest::reader = nullptr;

// The text of a line between two offsets in code points.
QString codePointSlice(const QString &line, qsizetype start, qsizetype end)
{
    // A character beyond the BMP takes two units in a QString but one entry here, so the indexes
    // are code points. In "😀 رفتم" the verb runs from 2 to 6, while in UTF-16 units it would run
    // from 3 to 7.
    const QList<uint> points = line.toUcs4();
    // Offsets outside the line give a text no sentence contains, so the comparison fails with a
    // readable message instead of reading past the list. Equal offsets pass and give an empty
    // text.
    if (start < 0 || end > points.size() || start > end)
        return u"<out of the line>"_s;
    // The end is exclusive. The cast is needed because toUcs4 returns uint and fromUcs4 takes
    // char32_t, which have the same size.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + start),
                             end - start);
}

// Pairs the forms found with those expected by position, so the reader has to return them in
// sentence order. Of a form's analyses only the first is compared, as the reader puts its best
// reading there; the others may change without failing a case.
TEST_P(TextReaderTest, FindsEveryVerbFormWholeWithItsBestReading)
{
    const ReadCase &c = GetParam();
    const QList<ReadVerb> verbs = reader->read(c.sentence);
    QStringList found;
    for (const ReadVerb &verb : verbs)
        found << verb.text;
    // Fatal, because the loop below indexes verbs by the positions of the expected list. The
    // message shows all forms found, which tells a form that was split in two from one that was
    // missed.
    ASSERT_EQ(verbs.size(), qsizetype(c.verbs.size())) << found.join(u" | "_s).toStdString();
    for (std::size_t k = 0; k < c.verbs.size(); ++k) {
        const Expected &want = c.verbs[k];
        const ReadVerb &verb = verbs[qsizetype(k)];
        // The text and the offsets are checked apart: first the text the reader returned, then the
        // piece its code point offsets cut out of the sentence. A right text with a span off by
        // one fails only the second.
        EXPECT_EQ(verb.text, want.text);
        EXPECT_EQ(codePointSlice(c.sentence, verb.codePointStart, verb.codePointEnd), want.text);
        ASSERT_FALSE(verb.analyses.isEmpty()) << want.text.toStdString();
        const ReadAnalysis &best = verb.analyses.first();
        EXPECT_EQ(best.verb, want.verb) << want.text.toStdString();
        EXPECT_EQ(best.infinitive, want.infinitive) << want.text.toStdString();
        EXPECT_EQ(best.tense, want.tense) << want.text.toStdString();
        if (!want.person.isEmpty()) {
            EXPECT_EQ(best.person, want.person) << want.text.toStdString();
        }
        EXPECT_EQ(best.polarity, want.polarity) << want.text.toStdString();
        EXPECT_EQ(best.voice, want.voice) << want.text.toStdString();
        EXPECT_EQ(best.formRegister, want.formRegister) << want.text.toStdString();
        EXPECT_EQ(best.guessed, want.guessed) << want.text.toStdString();
        EXPECT_FALSE(best.gloss().has_value()); // until the lexicon gives meanings
    }
}

const std::vector<ReadCase> Cases = {
    {"a compound in the future, a subjunctive and a compound in the present",
     u"فردا نامه را امضا نخواهم کرد، ولی تا جایی که بتوانم به تو کمک می\u200cکنم."_s,
     {{u"امضا نخواهم کرد"_s, u"emzâ kardan"_s, u"امضا کردن"_s, u"Simple Future"_s, I, Neg},
      {u"بتوانم"_s, u"tavânestan"_s, u"توانستن"_s, u"Present Subjunctive"_s, I},
      {u"کمک می\u200cکنم"_s, u"komak kardan"_s, u"کمک کردن"_s, u"Present-Future"_s, I}}},
    {"the perfect with its ending apart, joined and after a space",
     u"او به مدرسه رفته است. من رفته\u200cام و تو هم رفته ای."_s,
     {{u"رفته است"_s, u"raftan"_s, u"رفتن"_s, u"Reported Past"_s, He},
      {u"رفته\u200cام"_s, u"raftan"_s, u"رفتن"_s, u"Reported Past"_s, I},
      {u"رفته ای"_s, u"raftan"_s, u"رفتن"_s, u"Reported Past"_s, You}}},
    {"the pluperfect, the past subjunctive and the past progressive",
     u"وقتی رسیدم آنها رفته بودند. شاید او رفته باشد. داشتم می\u200cرفتم."_s,
     {{u"رسیدم"_s, u"residan"_s, u"رسیدن"_s, u"Simple Past"_s, I},
      {u"رفته بودند"_s, u"raftan"_s, u"رفتن"_s, u"Pluperfect"_s, They},
      {u"شاید"_s, u"šâyestan"_s, u"شایستن"_s, u"Present-Future"_s, Nobody},
      {u"رفته باشد"_s, u"raftan"_s, u"رفتن"_s, u"Past Subjunctive"_s, He},
      {u"داشتم می\u200cرفتم"_s, u"raftan"_s, u"رفتن"_s, u"Past Progressive"_s, I}}},
    {"the progressive with the verb's object and complements between its words",
     u"من دارم نامه را برای او می\u200cنویسم. داشتیم با هم به خانه می\u200cرفتیم."_s,
     {{u"دارم نامه را برای او می\u200cنویسم"_s, u"neveštan"_s, u"نوشتن"_s,
       u"Present Progressive"_s, I},
      {u"داشتیم با هم به خانه می\u200cرفتیم"_s, u"raftan"_s, u"رفتن"_s, u"Past Progressive"_s,
       We}}},
    {"dâštan after its object or before a conjunction is to have, no progressive",
     u"هر که پول\u200cها را دارد خانه می\u200cخرد. ما داریم و می\u200cخوریم."_s,
     {{u"دارد"_s, u"dâštan"_s, u"داشتن"_s, u"Present-Future"_s, He},
      {u"می\u200cخرد"_s, u"xaridan"_s, u"خریدن"_s, u"Present-Future"_s, He},
      {u"داریم"_s, u"dâštan"_s, u"داشتن"_s, u"Present-Future"_s, We},
      {u"می\u200cخوریم"_s, u"xordan"_s, u"خوردن"_s, u"Present-Future"_s, We}}},
    {"a stem's alef dropped after the glide, and the future before a preverb's verb",
     u"نباید بیفتی. او سنگ را نینداخت. فردا خواهد برگشت."_s,
     {{u"نباید"_s, u"bâyestan"_s, u"بایستن"_s, u"Present-Future"_s, Nobody, Neg},
      {u"بیفتی"_s, u"oftâdan"_s, u"افتادن"_s, u"Present Subjunctive"_s, You},
      {u"نینداخت"_s, u"andâxtan"_s, u"انداختن"_s, u"Simple Past"_s, He, Neg},
      {u"خواهد برگشت"_s, u"bar gaštan"_s, u"برگشتن"_s, u"Simple Future"_s, He}}},
    {"a past stem written another way, named by its own infinitive",
     u"کتاب را آنجا گذاردم. نامه را فردا خواهد گذارد."_s,
     {{u"گذاردم"_s, u"gozâštan"_s, u"گذاردن"_s, u"Simple Past"_s, I},
      {u"خواهد گذارد"_s, u"gozâštan"_s, u"گذاردن"_s, u"Simple Future"_s, He}}},
    {"the future of a simple verb",
     u"نامه\u200cها را خواهیم نوشت."_s,
     {{u"خواهیم نوشت"_s, u"neveštan"_s, u"نوشتن"_s, u"Simple Future"_s, We}}},
    {"the passive in the past and in the present",
     u"این نامه دیروز نوشته شد و خانه\u200cها ساخته می\u200cشود."_s,
     {{u"نوشته شد"_s, u"neveštan"_s, u"نوشتن"_s, u"Simple Past"_s, He, Aff, Pass},
      {u"ساخته می\u200cشود"_s, u"sâxtan"_s, u"ساختن"_s, u"Present-Future"_s, He, Aff, Pass}}},
    {"compounds of the lexicon and one it lacks",
     u"او دیروز کار کرد. باید این را درک کند. می\u200cخواهم با شما تماس بگیرم."_s,
     {{u"کار کرد"_s, u"kâr kardan"_s, u"کار کردن"_s, u"Simple Past"_s, He},
      {u"باید"_s, u"bâyestan"_s, u"بایستن"_s, u"Present-Future"_s, Nobody},
      {u"درک کند"_s, u"درک kardan"_s, u"درک کردن"_s, u"Present Subjunctive"_s, He, Aff, Act,
       u"written"_s, true},
      {u"می\u200cخواهم"_s, u"xâstan"_s, u"خواستن"_s, u"Present-Future"_s, I},
      {u"تماس بگیرم"_s, u"tamâs gereftan"_s, u"تماس گرفتن"_s, u"Present Subjunctive"_s, I}}},
    {"a word that spells only a literary form or -st is a compound's word",
     u"او ما را از آن نهی می\u200cکند. من از آن حراست خواهم کرد."_s,
     {{u"نهی می\u200cکند"_s, u"نهی kardan"_s, u"نهی کردن"_s, u"Present-Future"_s, He, Aff, Act,
       u"written"_s, true},
      {u"حراست خواهم کرد"_s, u"حراست kardan"_s, u"حراست کردن"_s, u"Simple Future"_s, I, Aff,
       Act, u"written"_s, true}}},
    {"kardan, not kandan, after a compound's word",
     u"با دقت کار کنید."_s,
     {{u"کار کنید"_s, u"kâr kardan"_s, u"کار کردن"_s, u"Present Subjunctive"_s, YouAll}}},
    {"a negative compound in the pluperfect",
     u"او هرگز به من دروغ نگفته بود."_s,
     {{u"دروغ نگفته بود"_s, u"doruq goftan"_s, u"دروغ گفتن"_s, u"Pluperfect"_s, He, Neg}}},
    {"the copula on its own, joined, written apart and as -st",
     u"هوا سرد است و من خسته\u200cام. او اینجا نیست. کتاب کجاست؟ ما خسته ایم."_s,
     {{u"است"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, He},
      {u"خسته\u200cام"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, I},
      {u"نیست"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, He, Neg},
      {u"کجاست"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, He},
      {u"خسته ایم"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, We}}},
    {"the impersonal of tavânestan",
     u"نمی\u200cتوان گفت."_s,
     {{u"نمی\u200cتوان"_s, u"tavânestan"_s, u"توانستن"_s, u"Present-Future"_s, Nobody, Neg},
      {u"گفت"_s, u"goftan"_s, u"گفتن"_s, u"Simple Past"_s, He}}},
    {"pronoun enclitics on a verb and on a compound's word",
     u"دیروز دیدمش. گفتمت که نرو. می\u200cخورمش. دوستت دارم."_s,
     {{u"دیدمش"_s, u"didan"_s, u"دیدن"_s, u"Simple Past"_s, I},
      {u"گفتمت"_s, u"goftan"_s, u"گفتن"_s, u"Simple Past"_s, I},
      {u"نرو"_s, u"raftan"_s, u"رفتن"_s, u"Imperative"_s, You, Neg},
      {u"می\u200cخورمش"_s, u"xordan"_s, u"خوردن"_s, u"Present-Future"_s, I},
      {u"دوستت دارم"_s, u"dust dâštan"_s, u"دوست داشتن"_s, u"Present-Future"_s, I}}},
    {"formal forms in the formal register",
     u"این مسئله مهم می\u200cباشد. او تلاش نمود. مکن. نامه را نگاه بدارید."_s,
     {{u"می\u200cباشد"_s, u"budan"_s, u"بودن"_s, u"Present-Future"_s, He, Aff, Act, u"formal"_s},
      {u"تلاش نمود"_s, u"talâš namudan"_s, u"تلاش نمودن"_s, u"Simple Past"_s, He, Aff, Act,
       u"formal"_s},
      {u"مکن"_s, u"kardan"_s, u"کردن"_s, u"Imperative"_s, You, Neg, Act, u"formal"_s},
      {u"نگاه بدارید"_s, u"negâh dâštan"_s, u"نگاه داشتن"_s, u"Present Subjunctive"_s, YouAll, Aff,
       Act, u"formal"_s}}},
    {"the imperative without be- after a compound's word",
     u"کمی صبر کن."_s,
     {{u"صبر کن"_s, u"sabr kardan"_s, u"صبر کردن"_s, u"Imperative"_s, You}}},
    {"spoken forms",
     u"فردا میرم. نمیدونم."_s,
     {{u"میرم"_s, u"raftan"_s, u"رفتن"_s, u"Present-Future"_s, I, Aff, Act, u"spoken"_s},
      {u"نمیدونم"_s, u"dânestan"_s, u"دانستن"_s, u"Present-Future"_s, I, Neg, Act, u"spoken"_s}}},
    {"a motion's goal after a preposition, no compound",
     u"او به خانه آمد."_s,
     {{u"آمد"_s, u"âmadan"_s, u"آمدن"_s, u"Simple Past"_s, He}}},
    {"Find's spellings: Arabic letters and no non-joiner after mi",
     u"او نامه مي نويسد و ما كتاب ميخوانيم."_s,
     {{u"مي نويسد"_s, u"neveštan"_s, u"نوشتن"_s, u"Present-Future"_s, He},
      {u"ميخوانيم"_s, u"xândan"_s, u"خواندن"_s, u"Present-Future"_s, We}}},
    {"no verb at all", u"کتاب خوب و ارزان، برای همه."_s, {}},
    {"Latin words, digits and punctuation", u"Hello, world 123. raftam!"_s, {}},
    {"code points, not UTF-16 units, past a character beyond the BMP",
     u"\U0001F600 رفتم"_s,
     {{u"رفتم"_s, u"raftan"_s, u"رفتن"_s, u"Simple Past"_s, I}}},
    {"bidi controls around a verb stay out of its span",
     u"\u202e\u0631\u0641\u062a\u0645\u202c \u2067\u0631\u0641\u062a\u2069"_s,
     {{u"رفتم"_s, u"raftan"_s, u"رفتن"_s, u"Simple Past"_s, I},
      {u"رفت"_s, u"raftan"_s, u"رفتن"_s, u"Simple Past"_s, He}}},
};

// Without the function the tests would be numbered. With it a failure names its case, as in
// FindsEveryVerbFormWholeWithItsBestReading/spoken_forms.
INSTANTIATE_TEST_SUITE_P(Sentences, TextReaderTest, ::testing::ValuesIn(Cases),
                         [](const auto &info) {
                             std::string name;
                             // A test name may hold only letters, digits and underscores. The cast
                             // matters because std::isalnum is undefined for negative values,
                             // which the bytes of a letter such as â have where char is signed. In
                             // the C locale each such byte becomes one underscore: dâštan, with
                             // two letters of two bytes, turns into d____tan.
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(TextReaderTest, ALineOfAMegabyteIsReadWholeAndItsVerbsFound)
{
    QString line;
    const QString sentence = u"او کار کرد و کتاب\u200cها را خواند؛ "_s;
    // The limit counts UTF-16 units of two bytes, so 1024 * 1024 / 2 units are a megabyte. Only
    // whole sentences are added, and the line ends a little past the limit: 16913 sentences of 31
    // units make 524303.
    while (line.size() < 1024 * 1024 / 2)
        line += sentence;
    const QList<ReadVerb> verbs = reader->read(line);
    // Exact, as the line is made of whole sentences. Each has two verb forms, کار کرد and خواند,
    // so 16913 sentences must give 33826.
    const qsizetype sentences = line.size() / sentence.size();
    ASSERT_EQ(verbs.size(), 2 * sentences);
    EXPECT_EQ(verbs.last().text, u"خواند"_s);
    // The last verb is followed by the semicolon and the space, hence 2. Units and code points
    // agree here because the sentence has no character beyond the BMP.
    EXPECT_EQ(verbs.last().codePointEnd, line.size() - 2);
}

// The reader keeps what it read of each word; lines of words it has not seen grow that
// store while a form is being read, and the form keeps its readings all the same.
TEST_F(TextReaderTest, AFormKeepsItsReadingsWhileTheWordsAfterItAreReadForTheFirstTime)
{
    // Shares the index but has read no word yet, and its grammar is empty, so no light verb, modal
    // or conjunction is listed. It is made once, outside the loops, so that its store grows from
    // line to line.
    TextReader fresh(*index, ReaderGrammar::fromBytes(QByteArray()));
    // The literals are joined before the split, so the space at the end of each line is what keeps
    // زد and گرفت apart.
    const QStringList pastStems = u"رفت دید خورد برد کرد گفت شنید خواند نوشت ساخت داد زد "
                                  u"گرفت نشست بست دوید پرسید کشید رسید خرید فروخت پخت ریخت "
                                  u"سوخت دوخت شکست"_s.split(u' ');
    // The two spaces after ی are deliberate: split keeps the empty part between them, which is the
    // 3rd person singular with no ending. With a single space there would be five endings and that
    // person would go untested.
    const QStringList endings = u"م ی  یم ید ند"_s.split(u' ');
    const QStringList prefixes{QString(), u"می\u200c"_s, u"ن"_s, u"نمی\u200c"_s};
    qsizetype read = 0;
    for (const QString &prefix : prefixes) {
        for (const QString &stem : pastStems) {
            for (const QString &ending : endings) {
                // A verb, and after it a verb that is not of its form, read the first time.
                const QString line = u"دیدم "_s + prefix + stem + ending;
                const QList<ReadVerb> verbs = fresh.read(line);
                ASSERT_EQ(verbs.size(), 2) << line.toStdString();
                EXPECT_EQ(verbs.first().text, u"دیدم"_s);
                ASSERT_FALSE(verbs.first().analyses.isEmpty()) << line.toStdString();
                // The reading of the first word must still be intact after the second was added to
                // the store.
                EXPECT_EQ(verbs.first().analyses.first().verb, u"didan"_s);
                ++read;
            }
        }
    }
    // 4 prefixes, 26 stems and 6 endings make 624 lines.
    EXPECT_EQ(read, prefixes.size() * pastStems.size() * endings.size());
}

TEST_F(TextReaderTest, TextThatWasNotUtf8ReadsAroundItsReplacementCharacters)
{
    // The first three bytes and the last one are not valid UTF-8: \xd8 and \xc3 each begin a
    // letter whose second byte does not follow. fromUtf8 puts replacement characters in their
    // place, the last of them directly after the م of رفتم, and the verb's text must end before
    // it.
    const QString line = QString::fromUtf8("\xff\xfe\xd8 \xd8\xb1\xd9\x81\xd8\xaa\xd9\x85\xc3");
    const QList<ReadVerb> verbs = reader->read(line);
    ASSERT_EQ(verbs.size(), 1);
    EXPECT_EQ(verbs.first().text, u"رفتم"_s);
}


// The copula written joined to an adjective without a non-joiner (بیدارم) is told from the
// possessive (دوستم "my friend") by the lexicon, which makes the word a predicate (bidâr
// šodan, mo'taqed budan), and by the end of the clause.
TEST(TextReaderCopulaTest, AJoinedCopulaIsReadOnAPredicateAtTheEndOfAClause)
{
    // Builds its own index and reader, because setLexicon changes an index and the fixture's is
    // shared by tests that expect none.
    VerbListFile::Result list = VerbListFile::load(QStringLiteral(MORVELKA_VERBLIST));
    SpellingFile::Result spellings = SpellingFile::load(QStringLiteral(MORVELKA_SPELLING));
    GrammarFile::Result grammar = GrammarFile::load(QStringLiteral(MORVELKA_GRAMMAR));
    ASSERT_EQ(list.status, VerbListFile::Status::Loaded);
    ASSERT_EQ(spellings.status, SpellingFile::Status::Loaded);
    // A few compounds instead of the shipped lexicon, so the cases rest on known entries. Note
    // that dust is listed with šodan just as bidâr is: دوستم is therefore a possible predicate,
    // and what has to rule it out in the sentences below is its place in them.
    Lexicon lexicon = readLexicon(
        "compound\tbidâr šodan\tبیدار شدن\tto wake up\tintransitive\t-\t1\n"
        "compound\tbidâr kardan\tبیدار کردن\tto wake\ttransitive\t-\t1\n"
        "compound\tmo'taqed budan\tمعتقد بودن\tto believe\ttransitive\t-\t2\n"
        "compound\tdust šodan\tدوست شدن\tto make friends\tintransitive\t-\t2\n"
        "compound\tomidvâr budan\tامیدوار بودن\tto hope\tintransitive\t-\t1\n");
    // Done before setLexicon, so the index is given the lexicon with its spellings completed.
    lexicon.completeSpellings(spellings.table);
    FormIndex index(list.list, spellings.table, grammar.table);
    index.setLexicon(lexicon);
    ReaderGrammar readerGrammar;
    QString reason;
    ASSERT_EQ(ReaderGrammar::load(QStringLiteral(MORVELKA_READER), readerGrammar, reason),
              DataFile::Status::Loaded);
    TextReader reader(index, readerGrammar);
    struct Case
    {
        QString sentence;
        QString text;   // the first verb form found
        QString verb;   // its best reading's
        QString person; // empty: not the copula
    };
    const std::vector<Case> cases = {
        {u"من تا صبح بیدارم."_s, u"بیدارم"_s, u"budan"_s, I},
        {u"شما هنوز بیدارید"_s, u"بیدارید"_s, u"budan"_s, YouAll},
        {u"ما معتقدیم که او می\u200cآید."_s, u"معتقدیم"_s, u"budan"_s, We},
        {u"آنها بیدارند، ما خوابیم."_s, u"بیدارند"_s, u"budan"_s, They},
        // Inside its clause, before a verb of its person.
        {u"امیدوارم فردا زود به خانه بیایم."_s, u"امیدوارم"_s, u"budan"_s, I},
        {u"ما امیدواریم و بیداریم و با هم کار می\u200cکنیم."_s, u"امیدواریم"_s, u"budan"_s, We},
        // -am is the object on the compound's word, no copula.
        {u"او مرا دیر بیدارم کرد."_s, u"بیدارم کرد"_s, u"bidâr kardan"_s, QString()},
        // The possessive inside a clause, and after a preposition.
        {u"دوستم دیروز آمد."_s, u"آمد"_s, u"âmadan"_s, QString()},
        {u"او آمد با دوستم."_s, u"آمد"_s, u"âmadan"_s, QString()},
        {u"دوستم را دیروز دیدم."_s, u"دیدم"_s, u"didan"_s, QString()},
    };
    for (const Case &c : cases) {
        // Only the first form of each sentence is compared. Where دوستم opens the sentence,
        // finding آمد or دیدم first proves that دوستم was not taken for a copula.
        const QList<ReadVerb> verbs = reader.read(c.sentence);
        ASSERT_FALSE(verbs.isEmpty()) << c.sentence.toStdString();
        EXPECT_EQ(verbs.first().text, c.text) << c.sentence.toStdString();
        ASSERT_FALSE(verbs.first().analyses.isEmpty()) << c.sentence.toStdString();
        const ReadAnalysis &best = verbs.first().analyses.first();
        EXPECT_EQ(best.verb, c.verb) << c.sentence.toStdString();
        // The tense is checked together with the person, since it is the copula that stands in the
        // Present-Future; rows without a person have other verbs, whose tense is left open.
        if (!c.person.isEmpty()) {
            EXPECT_EQ(best.tense, u"Present-Future"_s) << c.sentence.toStdString();
            EXPECT_EQ(best.person, c.person) << c.sentence.toStdString();
        }
    }
}

// The causatives the shipped lexicon lists are verbs of their own, their stems by the
// -ândan rule, as the command line reads them.
TEST(TextReaderLexiconTest, TheShippedLexiconsCausativesAreRead)
{
    VerbListFile::Result list = VerbListFile::load(QStringLiteral(MORVELKA_VERBLIST));
    SpellingFile::Result spellings = SpellingFile::load(QStringLiteral(MORVELKA_SPELLING));
    GrammarFile::Result grammar = GrammarFile::load(QStringLiteral(MORVELKA_GRAMMAR));
    LexiconFile::Result lexicon = LexiconFile::load(QStringLiteral(MORVELKA_LEXICON));
    ASSERT_EQ(list.status, VerbListFile::Status::Loaded);
    ASSERT_EQ(spellings.status, SpellingFile::Status::Loaded);
    ASSERT_EQ(lexicon.status, DataFile::Status::Loaded);
    // Comes before both uses below: withCausatives makes the verb list for the index from this
    // lexicon, and setLexicon hands over the lexicon itself.
    lexicon.lexicon.completeSpellings(spellings.table);
    // The causatives have to be in the list the index is built from, as the reader finds their
    // forms like those of any listed verb.
    FormIndex index(lexicon.lexicon.withCausatives(list.list), spellings.table, grammar.table);
    index.setLexicon(lexicon.lexicon);
    ReaderGrammar readerGrammar;
    QString reason;
    ASSERT_EQ(ReaderGrammar::load(QStringLiteral(MORVELKA_READER), readerGrammar, reason),
              DataFile::Status::Loaded);
    TextReader reader(index, readerGrammar);
    struct Case
    {
        QString sentence;
        QString text;
        QString verb;
        QString tense;
        QString person;
    };
    const std::vector<Case> cases = {
        {u"او این را به ما آموزاند."_s, u"آموزاند"_s, u"âmuzândan"_s, u"Simple Past"_s, He},
        {u"آنها راه را به ما نمایاندند."_s, u"نمایاندند"_s, u"namâyândan"_s, u"Simple Past"_s,
         They},
        {u"این سخن او را برمی\u200cانگیزد و ما را نمی\u200cانگیزاند."_s, u"برمی\u200cانگیزد"_s,
         u"bar angixtan"_s, u"Present-Future"_s, He},
        {u"او آن را به من بقبولاند."_s, u"بقبولاند"_s, u"qabulândan"_s,
         u"Present Subjunctive"_s, He},
        {u"ما این را به او می\u200cپذیرانیم."_s, u"می\u200cپذیرانیم"_s, u"pazirândan"_s,
         u"Present-Future"_s, We},
    };
    for (const Case &c : cases) {
        const QList<ReadVerb> verbs = reader.read(c.sentence);
        ASSERT_FALSE(verbs.isEmpty()) << c.sentence.toStdString();
        EXPECT_EQ(verbs.first().text, c.text) << c.sentence.toStdString();
        ASSERT_FALSE(verbs.first().analyses.isEmpty()) << c.sentence.toStdString();
        const ReadAnalysis &best = verbs.first().analyses.first();
        EXPECT_EQ(best.verb, c.verb) << c.sentence.toStdString();
        EXPECT_EQ(best.tense, c.tense) << c.sentence.toStdString();
        EXPECT_EQ(best.person, c.person) << c.sentence.toStdString();
    }
    const QList<ReadVerb> both = reader.read(cases[2].sentence);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.last().text, u"نمی\u200cانگیزاند"_s);
    ASSERT_FALSE(both.last().analyses.isEmpty());
    EXPECT_EQ(both.last().analyses.first().verb, u"angizândan"_s);
}
} // namespace
} // namespace mrk

namespace mrk {
namespace {

// Feeds good and bad lines together, to show that a bad one costs only itself: the lines after it
// are still read.
TEST(ReaderGrammarTest, ALineItCannotReadIsSkippedAndNamed)
{
    const ReaderGrammar grammar = ReaderGrammar::fromBytes(
        "# a comment\n"
        "light-verb\tkardan\n"
        "light-verb\n" // no verb
        "modal\t\xd8\xa8\xd8\xa7\xdb\x8c\xd8\xaf\tbâyestan\tبایستن\tmaybe\tPresent-Future\n" // polarity
        "colour\tblue\n" // no such kind
        "common\tkardan\ncommon\tkandan\ncommon\tkardan\n"
        "conjunction\t\xd9\x88\n"
        "past-variant\tgozâštan\tگذاشت\n" // no other stem
        "past-variant\tgozâštan\tگذاشت\tگذارد\n");
    EXPECT_TRUE(grammar.isLightVerb(u"kardan"_s));
    // A conjunction is a function word too.
    EXPECT_TRUE(grammar.isConjunction(u"\u0648"_s));
    EXPECT_TRUE(grammar.isFunctionWord(u"\u0648"_s));
    EXPECT_FALSE(grammar.isConjunction(u"kardan"_s));
    EXPECT_FALSE(grammar.isLightVerb(u"kandan"_s));
    // Lines count from 1 and the comment counts as one, though it is not reported as skipped. The
    // verb alone missing gives 3, the polarity "maybe" 4, the unknown kind 5; after three common
    // lines and the conjunction, the variant without its other stem is 10.
    EXPECT_EQ(grammar.skippedLines(), (QList<qsizetype>{3, 4, 5, 10}));
    ASSERT_EQ(grammar.pastVariants().size(), 1);
    EXPECT_EQ(grammar.pastVariants().first().other, u"گذارد"_s);
    // The only line naming this modal was skipped for its polarity, so nothing of it may have been
    // kept.
    EXPECT_EQ(grammar.modal(u"باید"_s), nullptr);
    // The first place a verb is named is its place.
    EXPECT_LT(grammar.commonness(u"kardan"_s), grammar.commonness(u"kandan"_s));
    // A smaller number is a commoner verb. kardan is named before and after kandan and must keep
    // its first place; raftan is not named at all and ranks behind kandan.
    EXPECT_GT(grammar.commonness(u"raftan"_s), grammar.commonness(u"kandan"_s));
}

} // namespace
} // namespace mrk
