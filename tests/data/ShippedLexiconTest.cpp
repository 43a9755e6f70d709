// The lexicon as it ships, read by the program's own reader beside the shipped grammar,
// spellings and verb list: every line an entry, no verb twice, both scripts, every light
// verb, every verb of the list glossed; a table of entries across the classes checked for
// their gloss, transitivity, passive and have or hold, written from dictionaries
// (Aryanpur's, Steingass's) and Lazard (1992); and English finding the verb.
#include "Conjugation.h"
#include "GrammarTable.h"
#include "Lexicon.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::Lexicon;
using mrk::LexiconClass;
using mrk::LexiconEntry;
using mrk::Transitivity;

namespace {

QByteArray readAll(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedLexicon : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bytes.isEmpty()) << MORVELKA_LEXICON;
        ASSERT_GT(lexicon.size(), 1000);
        lexicon.addRanks(mrk::readLexicon(readAll(MORVELKA_FREQUENCY)));
        lexicon.completeGrammar(grammar);
        lexicon.completeSpellings(spellings);
    }

    const QByteArray bytes = readAll(MORVELKA_LEXICON);
    Lexicon lexicon = mrk::readLexicon(bytes);
    mrk::GrammarTable grammar = mrk::readGrammarTable(readAll(MORVELKA_GRAMMAR));
    mrk::SpellingTable spellings = mrk::readSpellingTable(readAll(MORVELKA_SPELLING));
    const mrk::VerbList list = mrk::readVerbList(readAll(MORVELKA_VERBLIST));
};

TEST_F(ShippedLexicon, EveryLineIsAnEntryAndNoVerbIsListedTwice)
{
    EXPECT_EQ(lexicon.skippedLines(), QList<qsizetype>());
    qsizetype entries = 0;
    for (const QByteArray &line : bytes.split('\n'))
        entries += line.startsWith("verb\t") || line.startsWith("compound\t");
    EXPECT_EQ(lexicon.size(), entries) << "a verb listed twice";
}

// Bounded memory: read, the lexicon keeps the file's bytes and an index of them; with every
// entry taken from them and the index of their glosses' words (an English look-up), it
// takes a few times the file's size.
TEST_F(ShippedLexicon, TakesAFewTimesTheFilesSize)
{
    EXPECT_LT(lexicon.memoryBytes(), 4 * bytes.size())
        << lexicon.memoryBytes() << " bytes for " << bytes.size();
    EXPECT_FALSE(lexicon.meanings(u"to go"_s).isEmpty());
    EXPECT_LT(lexicon.memoryBytes(), 8 * bytes.size())
        << lexicon.memoryBytes() << " bytes for " << bytes.size();
}

TEST_F(ShippedLexicon, EveryEntryHasBothScriptsAndAGloss)
{
    for (const LexiconEntry &entry : lexicon.entries()) {
        SCOPED_TRACE(entry.latin.toStdString());
        EXPECT_FALSE(entry.persian.isEmpty());
        EXPECT_FALSE(entry.gloss.isEmpty());
        // A verb's sense, which English finds it by ("can, to be able").
        EXPECT_TRUE(entry.gloss.startsWith(u"to "_s) || entry.gloss.contains(u", to "_s))
            << entry.gloss.toStdString();
    }
}

TEST_F(ShippedLexicon, EveryLightVerbIsAVerbOfItsOwnAndMakesCompounds)
{
    const QStringList lightVerbs{
        u"kardan"_s,  u"šodan"_s,    u"dâdan"_s,  u"zadan"_s,   u"gereftan"_s, u"dâštan"_s,
        u"âmadan"_s,  u"âvardan"_s,  u"xordan"_s, u"kešidan"_s, u"raftan"_s,   u"yâftan"_s,
        u"namudan"_s, u"gardidan"_s, u"sâxtan"_s, u"bastan"_s,  u"andâxtan"_s, u"gozâštan"_s};
    QSet<QString> withCompounds;
    for (const LexiconEntry &entry : lexicon.entries()) {
        if (entry.compound)
            withCompounds.insert(entry.latin.section(u' ', -1));
    }
    for (const QString &verb : lightVerbs) {
        SCOPED_TRACE(verb.toStdString());
        ASSERT_NE(lexicon.entry(verb), nullptr);
        EXPECT_FALSE(lexicon.entry(verb)->compound);
        EXPECT_TRUE(withCompounds.contains(verb));
    }
}

TEST_F(ShippedLexicon, EveryVerbOfTheListIsGlossed)
{
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        EXPECT_FALSE(lexicon.gloss(list.at(i)).isEmpty()) << list.at(i).toStdString();
}

// Across the classes: what a dictionary gives as the sense, whether the compound takes an
// object, and so whether it has a passive.
TEST_F(ShippedLexicon, EntriesAcrossTheClassesHaveTheirGrammar)
{
    const struct
    {
        QString verb;
        QString sense;                            // one of its senses
        std::optional<Transitivity> transitivity; // a compound's own
        LexiconClass verbClass;
        QString passive; // 3rd singular Simple Past passive; empty for none
    } cases[] = {
        {u"raftan"_s, u"to go"_s, {}, LexiconClass::None, {}},
        {u"kardan"_s, u"to do"_s, {}, LexiconClass::None, {}},
        {u"neveštan"_s, u"to write"_s, {}, LexiconClass::None, u"nevešte šod"_s},
        {u"kâr kardan"_s, u"to work"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"dorost kardan"_s, u"to make"_s, Transitivity::Transitive, LexiconClass::None,
         u"dorost šod"_s},
        {u"bâz kardan"_s, u"to open"_s, Transitivity::Transitive, LexiconClass::None, u"bâz šod"_s},
        {u"bar gaštan"_s, u"to return"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"bâz gaštan"_s, u"to return"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"zamin xordan"_s, u"to fall"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"harf zadan"_s, u"to talk"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"yâd gereftan"_s, u"to learn"_s, Transitivity::Transitive, LexiconClass::None,
         u"yâd gerefte šod"_s},
        {u"dust dâštan"_s, u"to love"_s, Transitivity::Transitive, LexiconClass::Have, {}},
        {u"negah dâštan"_s, u"to keep"_s, Transitivity::Transitive, LexiconClass::Hold,
         u"negah dâšte šod"_s},
        {u"estefâde kardan"_s, u"to use"_s, Transitivity::Transitive, LexiconClass::None,
         u"estefâde šod"_s},
        // Compounds chosen from counts of real text: the formal "to state" is a regular
        // verb of dâštan (ezhâr midârad), a dâdan compound keeps its participle in the
        // passive, and guš kardan and padid âmadan take no object.
        {u"ezhâr dâštan"_s, u"to state"_s, Transitivity::Transitive, LexiconClass::Hold,
         u"ezhâr dâšte šod"_s},
        {u"erâ'e dâdan"_s, u"to present"_s, Transitivity::Transitive, LexiconClass::None,
         u"erâ'e dâde šod"_s},
        {u"guš kardan"_s, u"to listen"_s, Transitivity::Intransitive, LexiconClass::None, {}},
        {u"padid âmadan"_s, u"to appear"_s, Transitivity::Intransitive, LexiconClass::None, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verb.toStdString());
        const LexiconEntry *entry = lexicon.entry(c.verb);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->gloss.split(u", "_s).contains(c.sense)) << entry->gloss.toStdString();
        if (entry->compound) {
            EXPECT_EQ(entry->transitivity, c.transitivity);
        }
        EXPECT_EQ(entry->verbClass, c.verbClass);
        const mrk::Conjugation conjugation(c.verb, list, &spellings, &grammar,
                                           {mrk::Register::Written});
        EXPECT_EQ(conjugation.hasPassive(), !c.passive.isEmpty())
            << conjugation.passiveNote().toStdString();
        EXPECT_FALSE(conjugation.passiveGuessed());
        const mrk::FormKey key(
            int(mrk::TenseId::SimplePast), 2,
            {mrk::Polarity::Affirmative, mrk::Voice::Passive, mrk::Register::Written});
        EXPECT_EQ(conjugation.text(key), c.passive);
    }
}

// The Persian of a compound's word comes from the lexicon where spelling.txt has none.
TEST_F(ShippedLexicon, ACompoundsPersianIsTheLexiconsNotAGuess)
{
    for (const QString &verb : {u"kâr kardan"_s, u"estefâde kardan"_s, u"tamâs gereftan"_s}) {
        SCOPED_TRACE(verb.toStdString());
        const mrk::Conjugation conjugation(verb, list, &spellings, &grammar,
                                           {mrk::Register::Written});
        EXPECT_FALSE(conjugation.spellingGuessed()) << conjugation.spellingNote().toStdString();
        const mrk::FormKey key(
            int(mrk::TenseId::SimplePast), 0,
            {mrk::Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Written});
        EXPECT_EQ(conjugation.text(key, mrk::Script::Persian).section(u' ', 0, -2),
                  lexicon.entry(verb)->persian.section(u' ', 0, -2));
    }
}

TEST_F(ShippedLexicon, EnglishFindsTheVerbFirst)
{
    const struct
    {
        QString english;
        QStringList first; // in this order, at the head of the answer
        QStringList among; // anywhere in it
    } cases[] = {
        {u"to go"_s, {u"raftan"_s}, {}},
        {u"go"_s, {u"raftan"_s}, {}},
        {u"open"_s, {u"bâz kardan"_s}, {}},
        {u"to open"_s, {u"bâz kardan"_s}, {}},
        {u"learn"_s, {}, {u"yâd gereftan"_s, u"âmuxtan"_s}},
        {u"to write"_s, {u"neveštan"_s}, {}},
        {u"to work"_s, {u"kâr kardan"_s}, {}},
        {u"to love"_s, {}, {u"dust dâštan"_s}},
        {u"to return"_s, {}, {u"bar gaštan"_s}},
        {u"to see"_s, {u"didan"_s}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        QStringList found;
        for (const LexiconEntry *entry : lexicon.meanings(c.english))
            found.append(entry->latin);
        EXPECT_EQ(found.mid(0, c.first.size()), c.first) << found.join(u", "_s).toStdString();
        for (const QString &verb : c.among)
            EXPECT_TRUE(found.mid(0, 3).contains(verb)) << found.join(u", "_s).toStdString();
    }
}

// Readings of one form are ordered by the ranks: kardan is far commoner than kandan, and
// raftan than mordan.
TEST_F(ShippedLexicon, TheCommonerVerbRanksFirst)
{
    EXPECT_LT(lexicon.commonness(u"kardan"_s), lexicon.commonness(u"kandan"_s));
    EXPECT_LT(lexicon.commonness(u"raftan"_s), lexicon.commonness(u"mordan"_s));
    EXPECT_LT(lexicon.commonness(u"bâz kardan"_s), lexicon.commonness(u"gošudan"_s));
}

} // namespace
