// The lexicon: how its file reads (each kind of line, the lines a reader skips, the
// frequency file beside it), English finding the verbs it means, and what it adds to the
// grammar of the word: a compound's transitivity and class are its own, so that the
// passive is the whole input's. Expected forms are written from Lazard (1992) and
// Windfuhr and Perry (2009).
#include "Lexicon.h"
#include "Conjugation.h"
#include "GrammarTable.h"
#include "LexiconFile.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::Lexicon;
using mrk::LexiconClass;
using mrk::LexiconEntry;
using mrk::LexiconFile;
using mrk::Transitivity;

namespace {

// Entries across the classes, as a dictionary gives them (Aryanpur; Lazard 1992 for the
// transitivity of the compounds), among comments and blank lines.
const QByteArray Entries =
    "# Morvelka's lexicon\n"
    "\n"
    "verb\traftan\tرفتن\tto go, to leave\t1\n"
    "verb\tkardan\tکردن\tto do, to make\t1\n"
    "verb\tkandan\tکندن\tto dig, to pull out\t3\n"
    "verb\tmordan\tمردن\tto die\t2\n"
    "verb\tâmuxtan\tآموختن\tto learn, to teach\t2\n"
    "verb\trasânidan\tرسانیدن\tto deliver, to convey\t2\n"
    "compound\tkâr kardan\tکار کردن\tto work\tintransitive\t-\t1\n"
    "compound\tdorost kardan\tدرست کردن\tto make, to repair\ttransitive\t-\t1\n"
    "compound\tbâz kardan\tباز کردن\tto open\ttransitive\t-\t1\n"
    "compound\tbâz šodan\tباز شدن\tto open (of itself), to be opened\tintransitive\t-\t2\n"
    "compound\tbar gaštan\tبرگشتن\tto return, to come back\tintransitive\t-\t1\n"
    "compound\tbâz gaštan\tبازگشتن\tto return\tintransitive\t-\t2\n"
    "compound\tzamin xordan\tزمین خوردن\tto fall down\tintransitive\t-\t2\n"
    "compound\tharf zadan\tحرف زدن\tto talk, to speak\tintransitive\t-\t1\n"
    "compound\tyâd gereftan\tیاد گرفتن\tto learn\ttransitive\t-\t1\n"
    "compound\tdust dâštan\tدوست داشتن\tto love, to like\ttransitive\thave\t1\n"
    "compound\tnegah dâštan\tنگه داشتن\tto keep, to hold\ttransitive\thold\t1\n"
    "compound\tbalad budan\tبلد بودن\tto know (how to)\ttransitive\tstative\t2\n"
    "rank\tkardan\t1\n"
    "rank\traftan\t2\n"
    "rank\tmordan\t40\n"
    "rank\tkandan\t300\n";

Lexicon lexicon()
{
    return mrk::readLexicon(Entries);
}

// The simple verbs' grammar as grammar.txt gives it.
mrk::GrammarTable grammarWith(const Lexicon &words)
{
    mrk::GrammarTable grammar = mrk::readGrammarTable("preverb\tbar\tبر\tdrop-be\n"
                                                      "preverb\tbâz\tباز\tdrop-be\n"
                                                      "preverb-verb\tbâz\tkardan\tapart\n"
                                                      "preverb-verb\tbâz\tšodan\tapart\n"
                                                      "stative\tdâštan\n"
                                                      "stative\tbudan\n"
                                                      "transitivity\tkardan\ttransitive\n"
                                                      "transitivity\tgaštan\tintransitive\n"
                                                      "transitivity\txordan\ttransitive\n"
                                                      "transitivity\tzadan\ttransitive\n"
                                                      "transitivity\tgereftan\ttransitive\n"
                                                      "transitivity\tdâštan\ttransitive\n"
                                                      "transitivity\tšodan\tintransitive\n"
                                                      "transitivity\traftan\tintransitive\n"
                                                      "no-passive\tkardan\n"_ba);
    words.completeGrammar(grammar);
    return grammar;
}

const mrk::VerbList &verbs()
{
    static const mrk::VerbList list{
        u"kardan"_s, u"kon"_s, u"gaštan"_s,   u"gard"_s, u"xordan"_s, u"xor"_s,
        u"zadan"_s,  u"zan"_s, u"gereftan"_s, u"gir"_s,  u"dâštan"_s, u"dâr"_s,
        u"šodan"_s,  u"šow"_s, u"budan"_s,    u"bâš"_s,  u"raftan"_s, u"row"_s};
    return list;
}

TEST(ReadLexicon, ReadsEveryKindOfLineAroundComments)
{
    const Lexicon words = lexicon();
    EXPECT_TRUE(words.skippedLines().isEmpty());
    EXPECT_EQ(words.size(), 18);
    const LexiconEntry *raftan = words.entry(u"raftan"_s);
    ASSERT_NE(raftan, nullptr);
    EXPECT_EQ(raftan->persian, u"رفتن"_s);
    EXPECT_EQ(raftan->gloss, u"to go, to leave"_s);
    EXPECT_FALSE(raftan->compound);
    EXPECT_FALSE(raftan->transitivity.has_value()); // grammar.txt's
    EXPECT_EQ(raftan->band, 1);
    EXPECT_EQ(raftan->rank, 2);
    const LexiconEntry *kar = words.entry(u"kâr kardan"_s);
    ASSERT_NE(kar, nullptr);
    EXPECT_TRUE(kar->compound);
    EXPECT_EQ(kar->persian, u"کار کردن"_s);
    EXPECT_EQ(kar->transitivity, Transitivity::Intransitive);
    EXPECT_EQ(kar->verbClass, LexiconClass::None);
    EXPECT_EQ(words.entry(u"dust dâštan"_s)->verbClass, LexiconClass::Have);
    EXPECT_EQ(words.entry(u"negah dâštan"_s)->verbClass, LexiconClass::Hold);
    EXPECT_EQ(words.entry(u"balad budan"_s)->verbClass, LexiconClass::Stative);
    // A verb with no entry has no gloss: a null text, which a JSON record writes as null.
    EXPECT_EQ(words.entry(u"xâbidan"_s), nullptr);
    EXPECT_TRUE(words.gloss(u"xâbidan"_s).isNull());
}

TEST(ReadLexicon, LinesThatAreNoEntryAreSkippedAndCounted)
{
    const QByteArray bytes =
        "verb\traftan\tرفتن\tto go\t1\n"                                 // 1
        "verb\traftan\tرفتن\tto go\n"                                    // 2: no band
        "verb\tdidan\tدیدن\tto see\t4\n"                                 // 3: no such band
        "verb\tdidan\tdidan\tto see\t1\n"                                // 4: no Persian letters
        "verb\tdidan\tدیدن\tto see\t1\t2\n"                              // 5: a field more
        "compound\tkâr kardan\tکار کردن\tto work\tintr\t-\t1\n"          // 6: no such transitivity
        "compound\tkâr kardan\tکار کردن\tto work\tintransitive\tdo\t1\n" // 7: no such class
        "compound\tkardan\tکردن\tto do\ttransitive\t-\t1\n"              // 8: one word
        "verb\t xordan\tخوردن\tto eat\t1\n"                              // 9: a space first
        "verb\txordan\tخوردن\t\t1\n"                                     // 10: an empty gloss
        "rank\txordan\tfirst\n"                                          // 11: no number
        "rank\txordan\t0\n"                                              // 12: ranks start at 1
        "gloss\txordan\tto eat\n"                                        // 13: no such kind
        "verb\txordan\tخوردن\tto eat\u202e\t1\n"_ba                      // 14: a bidi control
        + QByteArray("verb\tbordan\t\xff\tto carry\t1\n")                // 15: not UTF-8
        + "verb\txordan\tخوردن\tto eat\t1\n"_ba;                         // 16
    const Lexicon words = mrk::readLexicon(bytes);
    EXPECT_EQ(words.skippedLines(),
              (QList<qsizetype>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(words.size(), 2);
    EXPECT_EQ(words.gloss(u"xordan"_s), u"to eat"_s);
}

TEST(ReadLexicon, TheFirstEntryOfAVerbWinsAndPersianComesOutInPersianLetters)
{
    // Arabic yeh and kaf become Persian ی and ک; CR LF and a byte order mark read as
    // plain lines.
    const Lexicon words = mrk::readLexicon("\xEF\xBB\xBFverb\tkešidan\tكشيدن\tto pull\t2\r\n"
                                           "verb\tkešidan\tکشیدن\tto draw\t1\r\n"_ba);
    EXPECT_TRUE(words.skippedLines().isEmpty());
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words.entry(u"kešidan"_s)->persian, u"کشیدن"_s);
    EXPECT_EQ(words.gloss(u"kešidan"_s), u"to pull"_s);
}

TEST(ReadLexicon, OnlyTheNamedVerbsAndTheCompoundsOfTheirWordsAreReadForATable)
{
    const QByteArray bytes = "\xEF\xBB\xBFverb\traftan\tرفتن\tto go\t1\n"_ba // 1
                             "verb\traftani\tرفتنی\tto go\t1\n"                // 2: another verb
                             "compound\tkâr kardan\tکار کردن\tto work\tintransitive\t-\t1\n"
                             "# kâr kardan\tand a comment\n"                     // 4
                             "compound\tkâr zadan\tکار زدن\tto strike\tboth\t-\t3\n"
                             "compound\tkâri kardan\tکاری کردن\tto act\ttransitive\t-\t3\n"
                             "compound\tdust dâštan\tدوست داشتن\tto love\ttransitive\t-\n" // 7
                             "compound\tdust dâštan\tدوست داشتن\tto like\ttransitive\thave\t1\n"
                             "verb\tkardan\tکردن\tto do\t1\n"                 // 9
                             "rank\traftan\t2\n";                              // 10
    const auto latinOf = [](const Lexicon &words) {
        QStringList read;
        for (const LexiconEntry &entry : words.entries())
            read.append(entry.latin);
        return read;
    };
    const Lexicon all = mrk::readLexicon(bytes);
    // A table of kâr kardan and raftan needs their own entries, which give its grammar and
    // spell its words; a rank orders Find, which reads the whole file, and a table none.
    const Lexicon table = mrk::readLexiconOf(bytes, QStringList{u"kâr kardan"_s, u"raftan"_s});
    EXPECT_EQ(latinOf(table), (QStringList{u"raftan"_s, u"kâr kardan"_s}));
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(table.gloss(u"kâr kardan"_s), u"to work"_s);
    EXPECT_EQ(table.entry(u"kâr kardan"_s)->transitivity, Transitivity::Intransitive);
    EXPECT_EQ(table.entry(u"raftan"_s)->rank, 0);
    // A compound the lexicon lacks takes its word's Persian from the compounds of it.
    const Lexicon unlisted = mrk::readLexiconOf(bytes, QStringList{u"kâr xordan"_s});
    EXPECT_EQ(latinOf(unlisted), (QStringList{u"kâr kardan"_s, u"kâr zadan"_s}));
    ASSERT_NE(unlisted.wordSpelling(u"kâr"_s), nullptr);
    EXPECT_EQ(*unlisted.wordSpelling(u"kâr"_s), u"کار"_s);
    // A verb whose first line is no entry takes a later one, as in the whole file, and
    // the line skipped keeps its number there.
    const Lexicon liked = mrk::readLexiconOf(bytes, QStringList{u"dust dâštan"_s});
    EXPECT_EQ(liked.skippedLines(), QList<qsizetype>{7});
    ASSERT_NE(liked.entry(u"dust dâštan"_s), nullptr);
    EXPECT_EQ(liked.gloss(u"dust dâštan"_s), u"to like"_s);
    // Each line read alike either way.
    for (const Lexicon *words : {&table, &unlisted, &liked}) {
        for (const LexiconEntry &entry : words->entries()) {
            EXPECT_EQ(entry.persian, all.entry(entry.latin)->persian);
            EXPECT_EQ(entry.gloss, all.entry(entry.latin)->gloss);
            EXPECT_EQ(entry.verbClass, all.entry(entry.latin)->verbClass);
        }
    }
}

TEST(Lexicon, ACommonerVerbComesFirstRankedVerbsBeforeTheRestByBand)
{
    const Lexicon words = lexicon();
    EXPECT_LT(words.commonness(u"kardan"_s), words.commonness(u"kandan"_s));
    EXPECT_LT(words.commonness(u"raftan"_s), words.commonness(u"mordan"_s));
    // No rank line: after every ranked verb, by band, then in file order.
    EXPECT_LT(words.commonness(u"kandan"_s), words.commonness(u"kâr kardan"_s));
    EXPECT_LT(words.commonness(u"kâr kardan"_s), words.commonness(u"bâz šodan"_s));
    EXPECT_LT(words.commonness(u"bâz šodan"_s), words.commonness(u"xâbidan"_s));
    EXPECT_EQ(words.commonness(u"xâbidan"_s), Lexicon::Unlisted);
    // A compound with no entry: after every entry, as common as its light verb.
    EXPECT_LT(words.commonness(u"bâz šodan"_s), words.commonness(u"parhiz kardan"_s));
    EXPECT_LT(words.commonness(u"parhiz kardan"_s), words.commonness(u"parhiz kandan"_s));
    EXPECT_LT(words.commonness(u"parhiz kandan"_s), words.commonness(u"parhiz xâbidan"_s));
}

TEST(Lexicon, EnglishFindsTheVerbsItMeansBestFirst)
{
    const Lexicon words = lexicon();
    const struct
    {
        QString english;
        QStringList verbs;
    } cases[] = {
        {u"to go"_s, {u"raftan"_s}},
        {u"Go"_s, {u"raftan"_s}},
        {u"  to   open "_s, {u"bâz kardan"_s, u"bâz šodan"_s}},
        // Both mean "to learn" first; yâd gereftan is the commoner by its band.
        {u"learn"_s, {u"yâd gereftan"_s, u"âmuxtan"_s}},
        // A sense that is the text before one that only holds it.
        {u"return"_s, {u"bar gaštan"_s, u"bâz gaštan"_s}},
        {u"to know"_s, {u"balad budan"_s}}, // what stands in brackets is left out
        {u"fall"_s, {u"zamin xordan"_s}},   // a sense that starts with it
        {u"deliver"_s, {u"rasânidan"_s}},
        {u"to swim"_s, {}},
        {u"to"_s, {}},
        {QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        QStringList found;
        for (const LexiconEntry *entry : words.meanings(c.english))
            found.append(entry->latin);
        EXPECT_EQ(found, c.verbs);
    }
}

// Formal prose says a compound of kardan with namudan and one of šodan with gardidan
// (Lazard 1992): the partner the file does not list is the same verb in a higher style.
TEST(Lexicon, AKardanOrShodanCompoundHasItsFormalPartnerWithNamudanOrGardidan)
{
    const Lexicon words = mrk::readLexicon(
        QByteArray(Entries + "compound\tdorost namudan\tدرست نمودن\tto prepare\ttransitive\t-\t3\n"_ba));
    const struct
    {
        QString latin;
        QString persian;  // empty: no entry
        QString gloss;
        std::optional<Transitivity> transitivity;
    } cases[] = {
        {u"kâr namudan"_s, u"کار نمودن"_s, u"to work"_s, Transitivity::Intransitive},
        {u"bâz gardidan"_s, u"باز گردیدن"_s, u"to open (of itself), to be opened"_s,
         Transitivity::Intransitive},
        // A line of its own wins.
        {u"dorost namudan"_s, u"درست نمودن"_s, u"to prepare"_s, Transitivity::Transitive},
        // Only kardan's and šodan's compounds have the partners.
        {u"harf namudan"_s, {}, {}, std::nullopt},
        {u"kâr gardidan"_s, {}, {}, std::nullopt},
        {u"namudan"_s, {}, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.latin.toStdString());
        const LexiconEntry *entry = words.entry(c.latin);
        ASSERT_EQ(entry != nullptr, !c.persian.isEmpty());
        if (!entry)
            continue;
        EXPECT_EQ(entry->latin, c.latin);
        EXPECT_EQ(entry->persian, c.persian);
        EXPECT_EQ(entry->gloss, c.gloss);
        EXPECT_EQ(entry->transitivity, c.transitivity);
    }
    // Right after the compound it stands for, before a verb the lexicon lacks.
    EXPECT_GT(words.commonness(u"kâr namudan"_s), words.commonness(u"kâr kardan"_s));
    EXPECT_LT(words.commonness(u"kâr namudan"_s), words.commonness(u"kâr xordan"_s));
    // The file's entries are the file's alone.
    for (const LexiconEntry &entry : words.entries())
        EXPECT_NE(entry.latin, u"kâr namudan"_s);
}

// The passive exists only for a transitive predicate, and the whole input decides.
TEST(Lexicon, ACompoundsPassiveIsItsOwnNeverItsLightVerbs)
{
    const mrk::GrammarTable grammar = grammarWith(lexicon());
    const struct
    {
        QString input;
        QString simplePast; // 1st singular passive, written register; empty for none
        QString persian;
        QString note; // why there is none
    } cases[] = {
        {u"kâr kardan"_s, {}, {}, u"kâr kardan is intransitive: it has no passive"_s},
        {u"bar gaštan"_s, {}, {}, u"bar gaštan is intransitive: it has no passive"_s},
        {u"bâz gaštan"_s, {}, {}, u"bâz gaštan is intransitive: it has no passive"_s},
        {u"zamin xordan"_s, {}, {}, u"zamin xordan is intransitive: it has no passive"_s},
        {u"harf zadan"_s, {}, {}, u"harf zadan is intransitive: it has no passive"_s},
        {u"kardan"_s,
         {},
         {},
         u"kardan has no passive in modern Persian: šodan carries its passive sense"_s},
        {u"dust dâštan"_s, {}, {}, u"dust dâštan is conjugated as dâštan 'to have' is, which has no passive"_s},
        // A transitive compound of kardan puts šodan in kardan's place.
        {u"dorost kardan"_s, u"dorost šodam"_s, u"درست شدم"_s, {}},
        {u"yâd gereftan"_s, u"yâd gerefte šodam"_s, u"یاد گرفته شدم"_s, {}},
        {u"negah dâštan"_s, u"negah dâšte šodam"_s, u"نگه داشته شدم"_s, {}},
    };
    mrk::SpellingTable spellings = mrk::readSpellingTable("verb\tkardan\tکردن\tکن\n"
                                                          "verb\tgereftan\tگرفتن\tگیر\n"
                                                          "verb\tdâštan\tداشتن\tدار\n"_ba);
    lexicon().completeSpellings(spellings);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const mrk::Conjugation conjugation(c.input, verbs(), &spellings, &grammar,
                                           {mrk::Register::Written});
        const mrk::FormKey key(
            int(mrk::TenseId::SimplePast), 0,
            {mrk::Polarity::Affirmative, mrk::Voice::Passive, mrk::Register::Written});
        EXPECT_EQ(conjugation.hasPassive(), !c.simplePast.isEmpty());
        EXPECT_FALSE(conjugation.passiveGuessed()) << "the lexicon names every one";
        EXPECT_EQ(conjugation.passiveNote(), c.note);
        EXPECT_EQ(conjugation.text(key), c.simplePast);
        EXPECT_EQ(conjugation.text(key, mrk::Script::Persian), c.persian);
    }
}

TEST(Lexicon, ACompoundWithNoEntryFollowsAnIntransitiveVerbAndIsAGuessAfterAnother)
{
    const mrk::GrammarTable grammar = grammarWith(Lexicon());
    const mrk::Conjugation returned(u"dar raftan"_s, verbs(), nullptr, &grammar,
                                    {mrk::Register::Written});
    EXPECT_FALSE(returned.hasPassive());
    const mrk::Conjugation cleaned(u"tamiz kardan"_s, verbs(), nullptr, &grammar,
                                   {mrk::Register::Written});
    EXPECT_TRUE(cleaned.hasPassive());
    EXPECT_TRUE(cleaned.passiveGuessed());
}

TEST(Lexicon, TheGrammarFilesOwnLinesComeFirst)
{
    mrk::GrammarTable grammar = mrk::readGrammarTable("transitivity\tkâr kardan\ttransitive\n"
                                                      "hold\tdust\n"_ba);
    lexicon().completeGrammar(grammar);
    EXPECT_EQ(grammar.transitivity(u"kâr kardan"_s), Transitivity::Transitive);
    EXPECT_EQ(grammar.dashtanSense(u"dust"_s), mrk::DashtanSense::Hold);
    EXPECT_EQ(grammar.dashtanSense(u"negah"_s), mrk::DashtanSense::Hold);
    EXPECT_EQ(grammar.transitivity(u"harf zadan"_s), Transitivity::Intransitive);
    EXPECT_TRUE(grammar.isStative(u"balad budan"_s));
}

TEST(Lexicon, ACompoundsWordIsSpeltFromTheLexiconWhereTheSpellingsHaveNone)
{
    mrk::SpellingTable spellings = mrk::readSpellingTable("word\tdorost\tدرستی\n"_ba);
    lexicon().completeSpellings(spellings);
    EXPECT_EQ(*spellings.word(u"kâr"_s), u"کار"_s);
    EXPECT_EQ(*spellings.word(u"zamin"_s), u"زمین"_s);
    EXPECT_EQ(*spellings.word(u"dorost"_s), u"درستی"_s) << "the spelling file's line wins";
    // A preverb joined in Persian (برگشتن) is the grammar file's, not a word apart.
    EXPECT_EQ(spellings.word(u"bar"_s), nullptr);
}

// rasânidan, the causative of rasidan, is no verb of the list: Find's list gains it with
// the stem the -ânidan rule gives, and the spellings its Persian, so that its forms are
// found and written as a verb of its own.
TEST(Lexicon, ACausativeTheListLacksIsAVerbOfItsOwn)
{
    const Lexicon words = lexicon();
    EXPECT_EQ(Lexicon::causativeStem(u"rasânidan"_s), u"rasân"_s);
    EXPECT_EQ(Lexicon::causativeStem(u"gardândan"_s), u"gardân"_s);
    EXPECT_EQ(Lexicon::causativeStem(u"rasidan"_s), QString());
    const mrk::VerbList listed{u"rasidan"_s, u"ras"_s, u"xândan"_s};
    const mrk::VerbList found = words.withCausatives(listed);
    EXPECT_EQ(found.storedStem(u"rasânidan"_s), u"rasân"_s);
    EXPECT_EQ(found.storedStem(u"rasidan"_s), u"ras"_s);
    EXPECT_EQ(found.storedStem(u"xândan"_s), QString()) << "the odd last field keeps no stem";
    EXPECT_EQ(words.withCausatives(found), found) << "nothing to add";

    mrk::SpellingTable spellings;
    words.completeSpellings(spellings);
    const mrk::Conjugation conjugation(u"rasânidan"_s, found, &spellings, nullptr,
                                       {mrk::Register::Written});
    EXPECT_FALSE(conjugation.spellingGuessed());
    const mrk::FormKey written(
        int(mrk::TenseId::PresentFuture), 0,
        {mrk::Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Written});
    EXPECT_EQ(conjugation.text(written), u"mirasânam"_s);
    EXPECT_EQ(conjugation.text(written, mrk::Script::Persian), u"می\u200cرسانم"_s);
}

TEST(LexiconFile, ReadsTheFrequencyFileBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"lexicon.txt"_s);
    mrk::tests::writeFile(path, "verb\tkandan\tکندن\tto dig\t1\n"
                                "verb\tkardan\tکردن\tto do\t1\n"
                                "rank\tkandan\t5\n"_ba);
    mrk::tests::writeFile(dir.filePath(u"frequency.txt"_s), "# counts\n"
                                                            "rank\tkardan\t1\n"
                                                            "rank\tkandan\t2\n"
                                                            "rank\tkandan\n"_ba);
    const LexiconFile::Result r = LexiconFile::load(path);
    EXPECT_EQ(r.status, LexiconFile::Status::Loaded);
    EXPECT_EQ(r.frequencyStatus, LexiconFile::Status::Loaded);
    EXPECT_EQ(r.lexicon.commonness(u"kardan"_s), 1);
    EXPECT_EQ(r.lexicon.commonness(u"kandan"_s), 5) << "the lexicon's own rank line wins";
    EXPECT_EQ(r.frequencySkippedLines, QList<qsizetype>{4});
    EXPECT_EQ(LexiconFile::problems(r), u"frequency.txt: 1 line skipped, not an entry: 4"_s);
}

TEST(LexiconFile, AMissingFileIsAnEmptyLexiconAndNoProblem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LexiconFile::Result none = LexiconFile::load(dir.filePath(u"lexicon.txt"_s));
    EXPECT_EQ(none.status, LexiconFile::Status::Missing);
    EXPECT_TRUE(none.lexicon.isEmpty());
    EXPECT_TRUE(LexiconFile::problems(none).isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"lexicon.txt"_s));
    const LexiconFile::Result folder = LexiconFile::load(dir.filePath(u"lexicon.txt"_s));
    EXPECT_EQ(folder.status, LexiconFile::Status::NotOrdinary);
    EXPECT_TRUE(LexiconFile::problems(folder).startsWith(u"lexicon.txt could not be read"_s));
}

// Bounded memory: a large lexicon takes a few times its bytes.
TEST(LexiconFile, ALargeLexiconTakesAFewTimesItsSize)
{
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "compound\tkâr"
                 + QByteArray::number(i)
                       .replace('0', 'a')
                       .replace('1', 'b')
                       .replace('2', 'c')
                       .replace('3', 'd')
                       .replace('4', 'e')
                       .replace('5', 'f')
                       .replace('6', 'g')
                       .replace('7', 'h')
                       .replace('8', 'i')
                       .replace('9', 'j')
                 + " kardan\tکار کردن\tto work, to labour\tintransitive\t-\t2\n";
    const Lexicon words = mrk::readLexicon(bytes);
    EXPECT_EQ(words.size(), 20000);
    // Read, it keeps the file's bytes and an index of them.
    EXPECT_LT(words.memoryBytes(), 4 * bytes.size());
    // Every entry taken from the bytes and the index of the glosses' words, made by the
    // first English look-up, count too.
    EXPECT_EQ(words.meanings(u"labour"_s).size(), Lexicon::MaxMeanings);
    EXPECT_LT(words.memoryBytes(), 8 * bytes.size());
}

} // namespace
