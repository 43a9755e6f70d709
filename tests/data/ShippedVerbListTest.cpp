// The verb list that ships beside the program: its form as the reader takes it, and the
// present tenses it gives the verbs a learner types.
#include "Conjugation.h"
#include "InputCheck.h"
#include "VerbList.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The shipped file, read once: its bytes and the fields the program's reader makes of them.
struct Shipped
{
    QByteArray bytes;
    mrk::VerbList list;

    // The entries, the empty field after the last CR LF left off.
    qsizetype entryCount() const
    {
        return (list.size() - 1) / 2;
    }
    QString infinitive(qsizetype entry) const
    {
        return list.at(2 * entry);
    }
    QString stem(qsizetype entry) const
    {
        return list.at(2 * entry + 1);
    }
};

const Shipped &shipped()
{
    static const Shipped file = [] {
        QFile f(QString::fromUtf8(MORVELKA_VERBLIST));
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return Shipped{bytes, mrk::readVerbList(bytes)};
    }();
    return file;
}

class ShippedVerbList : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(file.bytes.isEmpty()) << MORVELKA_VERBLIST;
    }

    const Shipped &file = shipped();
};

// The letters of the transliteration: ch, x, š, ž, â and the other Latin letters a
// Persian word uses, ' for ع and ء; c stands only in ch and w only in ow.
bool isTransliteration(const QString &word)
{
    static const QString letters = u"abcdefghijklmnopqrstuvwxyz'âšž"_s;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (!letters.contains(c) || (c == u'w' && (i == 0 || word.at(i - 1) != u'o'))
            || (c == u'c' && (i + 1 == word.size() || word.at(i + 1) != u'h'))) {
            return false;
        }
    }
    return !word.isEmpty();
}

TEST_F(ShippedVerbList, EveryLineEndsInCrLfWithNoBlankLine)
{
    ASSERT_TRUE(file.bytes.endsWith("\r\n"));
    EXPECT_FALSE(file.bytes.startsWith("\r\n"));
    EXPECT_FALSE(file.bytes.contains("\r\n\r\n")) << "a blank line shifts every later entry";
    // Every CR and every LF belongs to a CR LF pair: a bare one would stay inside a field.
    const qsizetype pairs = file.bytes.count("\r\n");
    EXPECT_EQ(file.bytes.count('\r'), pairs);
    EXPECT_EQ(file.bytes.count('\n'), pairs);
}

TEST_F(ShippedVerbList, BytesAreWindows1252Text)
{
    for (qsizetype i = 0; i < file.bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(file.bytes.at(i));
        EXPECT_FALSE(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            << "byte " << int(b) << " at " << i << " is no Windows-1252 character";
        EXPECT_FALSE(b < 0x20 && b != '\r' && b != '\n') << "control byte at " << i;
    }
    // UTF-8 would turn â into two bytes that the program reads as "Ã¢".
    EXPECT_FALSE(file.bytes.contains("\xC3\xA2"));
}

TEST_F(ShippedVerbList, ReadsAsPairsAndOneEmptyFieldAfterTheLastLine)
{
    ASSERT_EQ(file.list.size() % 2, 1) << "an odd count of fields before the last empty one";
    EXPECT_TRUE(file.list.last().isEmpty());
    EXPECT_GE(file.entryCount(), 350);
}

TEST_F(ShippedVerbList, EveryEntryIsALowerCaseInfinitiveAndAStem)
{
    for (qsizetype e = 0; e < file.entryCount(); ++e) {
        const QString &verb = file.infinitive(e);
        const QString &present = file.stem(e);
        SCOPED_TRACE(u"%1,%2"_s.arg(verb, present).toStdString());
        EXPECT_TRUE(verb.endsWith(u"an"_s));
        EXPECT_EQ(verb, verb.toLower());
        // A whole input (bar xâstan) is words, one space apart, before a listed verb.
        const QStringList words = verb.split(u' ');
        for (const QString &word : words)
            EXPECT_TRUE(isTransliteration(word)) << "not words one space apart";
        if (words.size() > 1) {
            EXPECT_TRUE(file.list.storedStem(words.last()).has_value()) << "no such verb";
        }
        EXPECT_TRUE(isTransliteration(present)) << "stem empty or not in the transliteration";
        // What a learner types is what the list holds: the input check lets it through.
        EXPECT_FALSE(mrk::InputCheck::rejection(verb).has_value());
    }
}

// The list less its whole inputs, the entries whose infinitive holds a space.
mrk::VerbList withoutWholeInputs(const QByteArray &bytes)
{
    QByteArray kept;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.isEmpty() && !line.left(line.indexOf(',')).contains(' '))
            kept.append(line).append('\n');
    }
    return mrk::readVerbList(kept);
}

TEST_F(ShippedVerbList, WholeInputsLeaveTheWindowsFormsAsTheyWere)
{
    // The window reads "bar xâstan" as bar before xâstan, whose entry it finds; the entry
    // of the whole input is there for the other registers alone.
    const mrk::VerbList without = withoutWholeInputs(file.bytes);
    ASSERT_LT(without.size(), file.list.size()) << "no whole input listed";
    for (qsizetype e = 0; e < file.entryCount(); ++e) {
        const QString &verb = file.infinitive(e);
        if (!verb.contains(u' '))
            continue;
        SCOPED_TRACE(verb.toStdString());
        for (const auto polarity : {mrk::Polarity::Affirmative, mrk::Polarity::Negative}) {
            const mrk::Conjugation shown(verb, file.list);
            const mrk::Conjugation before(verb, without);
            for (int row = 0; row < mrk::FormKey::RowCount; ++row) {
                for (int person = 0; person < mrk::PersonCount; ++person) {
                    const mrk::FormKey key(row, person, {polarity});
                    EXPECT_EQ(shown.text(key), before.text(key));
                }
            }
        }
    }
}

TEST_F(ShippedVerbList, NoInfinitiveIsListedTwice)
{
    // Only the first entry for an infinitive is ever found.
    QHash<QString, qsizetype> firstLine;
    for (qsizetype e = 0; e < file.entryCount(); ++e) {
        const QString &verb = file.infinitive(e);
        if (firstLine.contains(verb)) {
            ADD_FAILURE() << verb.toStdString() << " on lines " << firstLine.value(verb) << " and "
                          << e + 1;
        } else {
            firstLine.insert(verb, e + 1);
        }
    }
}

TEST_F(ShippedVerbList, EveryListedVerbGetsAllFourteenTenses)
{
    for (qsizetype e = 0; e < file.entryCount(); ++e) {
        // A whole input gets what its words before the verb give (see above).
        if (file.infinitive(e).contains(u' '))
            continue;
        const mrk::ConjugationGrid grid = mrk::Conjugation(file.infinitive(e), file.list).grid();
        for (int column : mrk::TenseCatalogue::presentStemTenses())
            EXPECT_NE(grid.text(column, 0), u"-"_s) << file.infinitive(e).toStdString();
    }
}

// The present tenses of one verb as a Persian grammar gives them, in the program's
// transliteration: 1st and 3rd person singular.
struct Present
{
    const char16_t *input;
    const char16_t *simple1, *simple3;           // Simple Present
    const char16_t *subjunctive1, *subjunctive3; // Present Subjunctive
    const char16_t *future1, *future3;           // Present-Future
};

void PrintTo(const Present &p, std::ostream *os)
{
    *os << QString::fromUtf16(p.input).toStdString();
}

class ShippedVerbForms : public testing::TestWithParam<Present>
{};

TEST_P(ShippedVerbForms, MatchTheGrammar)
{
    const Present &p = GetParam();
    const Shipped &file = shipped();
    ASSERT_FALSE(file.bytes.isEmpty()) << MORVELKA_VERBLIST;
    const mrk::ConjugationGrid grid =
        mrk::Conjugation(QString::fromUtf16(p.input), file.list).grid();
    const auto form = [](const char16_t *text) { return QString::fromUtf16(text); };
    EXPECT_EQ(grid.text(11, 0), form(p.simple1));
    EXPECT_EQ(grid.text(11, 2), form(p.simple3));
    EXPECT_EQ(grid.text(10, 0), form(p.subjunctive1));
    EXPECT_EQ(grid.text(10, 2), form(p.subjunctive3));
    EXPECT_EQ(grid.text(8, 0), form(p.future1));
    EXPECT_EQ(grid.text(8, 2), form(p.future3));
}

// Stems that cannot be told from the infinitive.
INSTANTIATE_TEST_SUITE_P(
    Irregular, ShippedVerbForms,
    testing::Values(
        Present{u"kardan", u"konam", u"konad", u"bekonam", u"bekonad", u"mikonam", u"mikonad"},
        Present{u"didan", u"binam", u"binad", u"bebinam", u"bebinad", u"mibinam", u"mibinad"},
        Present{u"dâdan", u"deham", u"dehad", u"bedeham", u"bedehad", u"mideham", u"midehad"},
        Present{u"zadan", u"zanam", u"zanad", u"bezanam", u"bezanad", u"mizanam", u"mizanad"},
        Present{u"gereftan", u"giram", u"girad", u"begiram", u"begirad", u"migiram", u"migirad"},
        Present{u"gozâštan", u"gozâram", u"gozârad", u"begozâram", u"begozârad", u"migozâram",
                u"migozârad"},
        Present{u"gozaštan", u"gozaram", u"gozarad", u"begozaram", u"begozarad", u"migozaram",
                u"migozarad"},
        Present{u"šenâxtan", u"šenâsam", u"šenâsad", u"bešenâsam", u"bešenâsad", u"mišenâsam",
                u"mišenâsad"},
        Present{u"neveštan", u"nevisam", u"nevisad", u"benevisam", u"benevisad", u"minevisam",
                u"minevisad"},
        Present{u"nešastan", u"nešinam", u"nešinad", u"benešinam", u"benešinad", u"minešinam",
                u"minešinad"},
        Present{u"bastan", u"bandam", u"bandad", u"bebandam", u"bebandad", u"mibandam",
                u"mibandad"},
        Present{u"xâstan", u"xâham", u"xâhad", u"bexâham", u"bexâhad", u"mixâham", u"mixâhad"},
        Present{u"dânestan", u"dânam", u"dânad", u"bedânam", u"bedânad", u"midânam", u"midânad"},
        Present{u"tavânestan", u"tavânam", u"tavânad", u"betavânam", u"betavânad", u"mitavânam",
                u"mitavânad"},
        Present{u"foruxtan", u"forušam", u"forušad", u"beforušam", u"beforušad", u"miforušam",
                u"miforušad"},
        Present{u"suxtan", u"suzam", u"suzad", u"besuzam", u"besuzad", u"misuzam", u"misuzad"},
        Present{u"gorixtan", u"gorizam", u"gorizad", u"begorizam", u"begorizad", u"migorizam",
                u"migorizad"},
        Present{u"mordan", u"miram", u"mirad", u"bemiram", u"bemirad", u"mimiram", u"mimirad"},
        Present{u"bordan", u"baram", u"barad", u"bebaram", u"bebarad", u"mibaram", u"mibarad"},
        Present{u"koštan", u"košam", u"košad", u"bekošam", u"bekošad", u"mikošam", u"mikošad"},
        Present{u"šomordan", u"šomâram", u"šomârad", u"bešomâram", u"bešomârad", u"mišomâram",
                u"mišomârad"},
        Present{u"xoftan", u"xâbam", u"xâbad", u"bexâbam", u"bexâbad", u"mixâbam", u"mixâbad"},
        Present{u"keštan", u"kâram", u"kârad", u"bekâram", u"bekârad", u"mikâram", u"mikârad"},
        Present{u"roftan", u"rubam", u"rubad", u"berubam", u"berubad", u"mirubam", u"mirubad"},
        Present{u"negâštan", u"negâram", u"negârad", u"benegâram", u"benegârad", u"minegâram",
                u"minegârad"},
        Present{u"gomârdan", u"gomâram", u"gomârad", u"begomâram", u"begomârad", u"migomâram",
                u"migomârad"},
        Present{u"kuštan", u"košam", u"košad", u"bekošam", u"bekošad", u"mikošam", u"mikošad"},
        Present{u"poxtan", u"pazam", u"pazad", u"bepazam", u"bepazad", u"mipazam", u"mipazad"},
        Present{u"ferestâdan", u"ferestam", u"ferestad", u"beferestam", u"beferestad",
                u"miferestam", u"miferestad"},
        Present{u"nahâdan", u"neham", u"nehad", u"beneham", u"benehad", u"mineham", u"minehad"},
        Present{u"yâftan", u"yâbam", u"yâbad", u"beyâbam", u"beyâbad", u"miyâbam", u"miyâbad"},
        Present{u"chidan", u"chinam", u"chinad", u"bechinam", u"bechinad", u"michinam",
                u"michinad"},
        Present{u"gozidan", u"gozinam", u"gozinad", u"begozinam", u"begozinad", u"migozinam",
                u"migozinad"},
        Present{u"zistan", u"ziyam", u"ziyad", u"beziyam", u"beziyad", u"miziyam", u"miziyad"},
        Present{u"geristan", u"geryam", u"geryad", u"begeryam", u"begeryad", u"migeryam",
                u"migeryad"},
        // budan and dâštan: no "be" in the subjunctive, and dâštan alone no "mi".
        Present{u"budan", u"bâšam", u"bâšad", u"bâšam", u"bâšad", u"mibâšam", u"mibâšad"},
        Present{u"dâštan", u"dâram", u"dârad", u"dâram", u"dârad", u"dâram", u"dârad"}));

// Regular -idan verbs: the present stem is the infinitive less -idan, but only an entry
// gives it.
INSTANTIATE_TEST_SUITE_P(
    Idan, ShippedVerbForms,
    testing::Values(
        Present{u"xaridan", u"xaram", u"xarad", u"bexaram", u"bexarad", u"mixaram", u"mixarad"},
        Present{u"porsidan", u"porsam", u"porsad", u"beporsam", u"beporsad", u"miporsam",
                u"miporsad"},
        Present{u"fahmidan", u"fahmam", u"fahmad", u"befahmam", u"befahmad", u"mifahmam",
                u"mifahmad"},
        Present{u"xâbidan", u"xâbam", u"xâbad", u"bexâbam", u"bexâbad", u"mixâbam", u"mixâbad"},
        Present{u"rasidan", u"rasam", u"rasad", u"berasam", u"berasad", u"mirasam", u"mirasad"},
        Present{u"boridan", u"boram", u"borad", u"beboram", u"beborad", u"miboram", u"miborad"},
        Present{u"residan", u"resam", u"resad", u"beresam", u"beresad", u"miresam", u"miresad"},
        Present{u"chakidan", u"chakam", u"chakad", u"bechakam", u"bechakad", u"michakam",
                u"michakad"},
        Present{u"sâbidan", u"sâbam", u"sâbad", u"besâbam", u"besâbad", u"misâbam", u"misâbad"},
        Present{u"tupidan", u"tupam", u"tupad", u"betupam", u"betupad", u"mitupam", u"mitupad"},
        Present{u"pelekidan", u"pelekam", u"pelekad", u"bepelekam", u"bepelekad", u"mipelekam",
                u"mipelekad"},
        Present{u"qeltidan", u"qeltam", u"qeltad", u"beqeltam", u"beqeltad", u"miqeltam",
                u"miqeltad"},
        Present{u"terekidan", u"terekam", u"terekad", u"beterekam", u"beterekad", u"miterekam",
                u"miterekad"},
        Present{u"jombidan", u"jombam", u"jombad", u"bejombam", u"bejombad", u"mijombam",
                u"mijombad"},
        Present{u"xosbidan", u"xosbam", u"xosbad", u"bexosbam", u"bexosbad", u"mixosbam",
                u"mixosbad"},
        Present{u"bal'idan", u"bal'am", u"bal'ad", u"bebal'am", u"bebal'ad", u"mibal'am",
                u"mibal'ad"}));

// Stems in -av, stored with ow.
INSTANTIATE_TEST_SUITE_P(
    Av, ShippedVerbForms,
    testing::Values(
        Present{u"raftan", u"ravam", u"ravad", u"beravam", u"beravad", u"miravam", u"miravad"},
        Present{u"šodan", u"šavam", u"šavad", u"bešavam", u"bešavad", u"mišavam", u"mišavad"},
        Present{u"šenidan", u"šenavam", u"šenavad", u"bešenavam", u"bešenavad", u"mišenavam",
                u"mišenavad"},
        Present{u"davidan", u"davam", u"davad", u"bedavam", u"bedavad", u"midavam", u"midavad"},
        Present{u"šenoftan", u"šenavam", u"šenavad", u"bešenavam", u"bešenavad", u"mišenavam",
                u"mišenavad"},
        Present{u"qonudan", u"qonavam", u"qonavad", u"beqonavam", u"beqonavad", u"miqonavam",
                u"miqonavad"},
        Present{u"deravidan", u"deravam", u"deravad", u"bederavam", u"bederavad", u"mideravam",
                u"mideravad"},
        Present{u"javidan", u"javam", u"javad", u"bejavam", u"bejavad", u"mijavam", u"mijavad"}));

// Stems in u and â, which take the glide y before the endings.
INSTANTIATE_TEST_SUITE_P(
    Glide, ShippedVerbForms,
    testing::Values(
        Present{u"goftan", u"guyam", u"guyad", u"beguyam", u"beguyad", u"miguyam", u"miguyad"},
        Present{u"šostan", u"šuyam", u"šuyad", u"bešuyam", u"bešuyad", u"mišuyam", u"mišuyad"},
        Present{u"jostan", u"juyam", u"juyad", u"bejuyam", u"bejuyad", u"mijuyam", u"mijuyad"},
        Present{u"ruyidan", u"ruyam", u"ruyad", u"beruyam", u"beruyad", u"miruyam", u"miruyad"},
        Present{u"farmudan", u"farmâyam", u"farmâyad", u"befarmâyam", u"befarmâyad", u"mifarmâyam",
                u"mifarmâyad"},
        Present{u"pâyidan", u"pâyam", u"pâyad", u"bepâyam", u"bepâyad", u"mipâyam", u"mipâyad"},
        Present{u"sotudan", u"setâyam", u"setâyad", u"besetâyam", u"besetâyad", u"misetâyam",
                u"misetâyad"},
        Present{u"virâstan", u"virâyam", u"virâyad", u"bevirâyam", u"bevirâyad", u"mivirâyam",
                u"mivirâyad"},
        Present{u"sorâyidan", u"sorâyam", u"sorâyad", u"besorâyam", u"besorâyad", u"misorâyam",
                u"misorâyad"},
        Present{u"setudan", u"setâyam", u"setâyad", u"besetâyam", u"besetâyad", u"misetâyam",
                u"misetâyad"},
        Present{u"pâlâyidan", u"pâlâyam", u"pâlâyad", u"bepâlâyam", u"bepâlâyad", u"mipâlâyam",
                u"mipâlâyad"},
        Present{u"namudan", u"namâyam", u"namâyad", u"benamâyam", u"benamâyad", u"minamâyam",
                u"minamâyad"},
        Present{u"zâdan", u"zâyam", u"zâyad", u"bezâyam", u"bezâyad", u"mizâyam", u"mizâyad"}));

// Stems beginning with a vowel. Persian writes the subjunctive with the glide (biyâyam);
// the program joins "mi" to the vowel without one (miâyam for می‌آیم).
INSTANTIATE_TEST_SUITE_P(
    VowelInitial, ShippedVerbForms,
    testing::Values(
        Present{u"âmadan", u"âyam", u"âyad", u"biyâyam", u"biyâyad", u"miâyam", u"miâyad"},
        Present{u"âvordan", u"âvaram", u"âvarad", u"biyâvaram", u"biyâvarad", u"miâvaram",
                u"miâvarad"},
        Present{u"ârmidan", u"ârmam", u"ârmad", u"biyârmam", u"biyârmad", u"miârmam", u"miârmad"},
        Present{u"âvardan", u"âvaram", u"âvarad", u"biyâvaram", u"biyâvarad", u"miâvaram",
                u"miâvarad"},
        Present{u"âmuxtan", u"âmuzam", u"âmuzad", u"biyâmuzam", u"biyâmuzad", u"miâmuzam",
                u"miâmuzad"},
        Present{u"âzmudan", u"âzmâyam", u"âzmâyad", u"biyâzmâyam", u"biyâzmâyad", u"miâzmâyam",
                u"miâzmâyad"},
        Present{u"âfaridan", u"âfarinam", u"âfarinad", u"biyâfarinam", u"biyâfarinad",
                u"miâfarinam", u"miâfarinad"},
        Present{u"andâxtan", u"andâzam", u"andâzad", u"biyandâzam", u"biyandâzad", u"miandâzam",
                u"miandâzad"},
        Present{u"afzudan", u"afzâyam", u"afzâyad", u"biyafzâyam", u"biyafzâyad", u"miafzâyam",
                u"miafzâyad"},
        Present{u"oftâdan", u"oftam", u"oftad", u"biyoftam", u"biyoftad", u"mioftam", u"mioftad"},
        // A stem in i keeps "be": beistam for بایستم.
        Present{u"istâdan", u"istam", u"istad", u"beistam", u"beistad", u"miistam", u"miistad"}));

// The -ândan and -ânidan verbs, with and without an entry.
INSTANTIATE_TEST_SUITE_P(AnSuffix, ShippedVerbForms,
                         testing::Values(Present{u"resândan", u"resânam", u"resânad", u"beresânam",
                                                 u"beresânad", u"miresânam", u"miresânad"},
                                         Present{u"šenâsândan", u"šenâsânam", u"šenâsânad",
                                                 u"bešenâsânam", u"bešenâsânad", u"mišenâsânam",
                                                 u"mišenâsânad"},
                                         Present{u"xândan", u"xânam", u"xânad", u"bexânam",
                                                 u"bexânad", u"mixânam", u"mixânad"},
                                         Present{u"xâbânidan", u"xâbânam", u"xâbânad", u"bexâbânam",
                                                 u"bexâbânad", u"mixâbânam", u"mixâbânad"}));

// A preverb or a prefix typed with a space is conjugated through the simple verb's entry.
// Persian writes the prefixed verbs as one word (barmigardam) and leaves out "be" after
// bar (bargardam); the program keeps the space and the prefix.
INSTANTIATE_TEST_SUITE_P(
    Compound, ShippedVerbForms,
    testing::Values(Present{u"dust dâštan", u"dust dâram", u"dust dârad", u"dust dâram",
                            u"dust dârad", u"dust midâram", u"dust midârad"},
                    Present{u"negah dâštan", u"negah dâram", u"negah dârad", u"negah dâram",
                            u"negah dârad", u"negah midâram", u"negah midârad"},
                    Present{u"kâr kardan", u"kâr konam", u"kâr konad", u"kâr bekonam",
                            u"kâr bekonad", u"kâr mikonam", u"kâr mikonad"},
                    Present{u"yâd gereftan", u"yâd giram", u"yâd girad", u"yâd begiram",
                            u"yâd begirad", u"yâd migiram", u"yâd migirad"},
                    Present{u"bar gaštan", u"bar gardam", u"bar gardad", u"bar begardam",
                            u"bar begardad", u"bar migardam", u"bar migardad"},
                    Present{u"dar âmadan", u"dar âyam", u"dar âyad", u"dar biyâyam", u"dar biyâyad",
                            u"dar miâyam", u"dar miâyad"},
                    Present{u"piš raftan", u"piš ravam", u"piš ravad", u"piš beravam",
                            u"piš beravad", u"piš miravam", u"piš miravad"},
                    Present{u"bâz goftan", u"bâz guyam", u"bâz guyad", u"bâz beguyam",
                            u"bâz beguyad", u"bâz miguyam", u"bâz miguyad"}));

} // namespace
