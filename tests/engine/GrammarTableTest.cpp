// How the bytes of the grammar file read: each kind of line, the defaults for a word it
// does not name, the lines a reader skips; and the file itself, which may be missing.
#include "GrammarTable.h"
#include "GrammarFile.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::DashtanSense;
using mrk::GrammarFile;
using mrk::GrammarTable;
using mrk::PreverbRule;
using mrk::SpokenPrefix;
using mrk::Transitivity;
using mrk::tests::writeFile;

namespace {

// One line of each kind, among comments and blank lines.
const QByteArray EachKind = "# The grammar of the word\n"
                            "\n"
                            "preverb\tbar\tبر\tdrop-be\n"
                            "preverb\tfarâ\tفرا\tkeep-be\n"
                            "preverb-verb\tbar\tâmadan\tkeep-be\n"
                            "preverb-verb\tbar\tkardan\tapart\n"
                            "have\tdust\n"
                            "hold\tnegah\n"
                            "   \n"
                            "stative\tdânestan\n"
                            "transitivity\tneveštan\ttransitive\n"
                            "transitivity\traftan\tintransitive\n"
                            "transitivity\tšekastan\tboth\n"
                            "transitivity\tbar xâstan\tintransitive\n"
                            "# spoken\n"
                            "spoken-stem\traftan\tr\tر\n"
                            "spoken-keeps\tkardan\n"
                            "spoken-past-stem\tâmadan\tumad\tاومد\n"
                            "spoken-imperative\traftan\tboro\tبرو\n"
                            "spoken-preverb\tistâdan\tvâ\tوا\n"
                            "spoken-prefix\tporsidan\tbe\n"
                            "spoken-prefix\tkardan\tbo"_ba; // no line end after the last line

// Turns the looked-up form into one text, so that a missing form compares as "(none)" instead of
// being read through a null pointer. For the line raftan, r, ر it gives "r ر", which checks both
// scripts in a single comparison.
QString spokenStem(const GrammarTable &table, const QString &verb)
{
    const mrk::SpokenForm *form = table.spokenStem(verb);
    return form ? form->latin + u' ' + form->persian : u"(none)"_s;
}

// The past stem has a line of its own kind: in EachKind raftan has a spoken present stem and still
// gives "(none)" here, while âmadan gives "umad اومد".
QString spokenPastStem(const GrammarTable &table, const QString &verb)
{
    const mrk::SpokenForm *form = table.spokenPastStem(verb);
    return form ? form->latin + u' ' + form->persian : u"(none)"_s;
}

QString spokenImperative(const GrammarTable &table, const QString &verb)
{
    const mrk::SpokenForm *form = table.spokenImperative(verb);
    return form ? form->latin + u' ' + form->persian : u"(none)"_s;
}

TEST(ReadGrammarTable, ReadsEveryKindOfLineAroundComments)
{
    const GrammarTable table = mrk::readGrammarTable(EachKind);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    // 2 preverb, 2 preverb-verb, 1 have, 1 hold, 1 stative, 4 transitivity and 7 spoken lines make
    // 18. The two comments, the empty line and the line of three spaces count neither as entries
    // nor as skipped lines.
    EXPECT_EQ(table.entryCount(), 18);

    // An assertion that ends the test, because the next two lines read through the pointer.
    ASSERT_NE(table.preverb(u"bar"_s), nullptr);
    EXPECT_EQ(table.preverb(u"bar"_s)->persian, u"بر"_s);
    EXPECT_EQ(table.preverb(u"bar"_s)->rule, PreverbRule::DropsBe);
    // dust has a line, but a "have" line: being named before dâštan does not make a word a
    // preverb.
    EXPECT_EQ(table.preverb(u"dust"_s), nullptr);

    EXPECT_EQ(table.dashtanSense(u"dust"_s), DashtanSense::Have);
    EXPECT_EQ(table.dashtanSense(u"negah"_s), DashtanSense::Hold);
    EXPECT_TRUE(table.isStative(u"dânestan"_s));
    EXPECT_FALSE(table.isStative(u"raftan"_s));

    EXPECT_EQ(table.transitivity(u"neveštan"_s), Transitivity::Transitive);
    EXPECT_EQ(table.transitivity(u"raftan"_s), Transitivity::Intransitive);
    EXPECT_EQ(table.transitivity(u"šekastan"_s), Transitivity::Both);
    // A whole input is a key of its own, apart from its verb's.
    EXPECT_EQ(table.transitivity(u"bar xâstan"_s), Transitivity::Intransitive);
    EXPECT_EQ(table.transitivity(u"xâstan"_s), std::nullopt);

    EXPECT_EQ(spokenStem(table, u"raftan"_s), u"r ر"_s);
    // kardan has a spoken-keeps line, yet no stem to give. The null result alone does not tell
    // "keeps the written stem" from "has no line"; keepsWrittenStemInSpeech does.
    EXPECT_EQ(spokenStem(table, u"kardan"_s), u"(none)"_s);
    EXPECT_TRUE(table.keepsWrittenStemInSpeech(u"kardan"_s));
    EXPECT_FALSE(table.keepsWrittenStemInSpeech(u"raftan"_s));
    EXPECT_EQ(spokenPastStem(table, u"âmadan"_s), u"umad اومد"_s);
    EXPECT_EQ(spokenPastStem(table, u"raftan"_s), u"(none)"_s);
    EXPECT_EQ(spokenImperative(table, u"raftan"_s), u"boro برو"_s);
    EXPECT_EQ(spokenImperative(table, u"kardan"_s), u"(none)"_s);
    EXPECT_EQ(table.spokenPrefix(u"porsidan"_s), SpokenPrefix::Be);
    // This entry stands on the last line, which has no line end, so it also shows that the final
    // line is read without one.
    EXPECT_EQ(table.spokenPrefix(u"kardan"_s), SpokenPrefix::Bo);
    EXPECT_EQ(table.spokenPrefix(u"xordan"_s), std::nullopt);
    ASSERT_NE(table.spokenPreverb(u"istâdan"_s), nullptr);
    EXPECT_EQ(table.spokenPreverb(u"istâdan"_s)->latin, u"vâ"_s);
    EXPECT_EQ(table.spokenPreverb(u"istâdan"_s)->persian, u"وا"_s);
    EXPECT_EQ(table.spokenPreverb(u"raftan"_s), nullptr);
}

// The line for the pair is asked first and the preverb's own rule is the fallback. bar drops "be"
// with gaštan, which has no pair line, but keeps it with âmadan, which has one.
TEST(ReadGrammarTable, APreverbsRuleGivesWayToTheLineForItsVerb)
{
    const GrammarTable table = mrk::readGrammarTable(EachKind);
    struct Case
    {
        const char16_t *preverb, *verb;
        // No value means that the word is no preverb at all. That differs from Apart, which is a
        // rule the file states for a known preverb and one verb.
        std::optional<PreverbRule> rule;
    };
    const Case cases[] = {
        {u"bar", u"gaštan", PreverbRule::DropsBe}, // bar gardam
        {u"bar", u"âmadan", PreverbRule::KeepsBe}, // bar biyâyam
        {u"bar", u"kardan", PreverbRule::Apart},
        {u"farâ", u"gereftan", PreverbRule::KeepsBe},
        // A pair's line says nothing of another preverb, nor makes a word a preverb.
        {u"farâ", u"âmadan", PreverbRule::KeepsBe},
        {u"dust", u"dâštan", std::nullopt},
        {u"dar", u"âmadan", std::nullopt},
    };
    for (const Case &c : cases) {
        // All the cases share one expectation, so the trace names the pair that failed.
        SCOPED_TRACE(QString::fromUtf16(c.preverb).toStdString() + " "
                     + QString::fromUtf16(c.verb).toStdString());
        EXPECT_EQ(table.preverbRule(QString::fromUtf16(c.preverb), QString::fromUtf16(c.verb)),
                  c.rule);
    }
}

// The two look-ups differ only for a word without a line: dashtanSense fills in Have, while
// listedDashtanSense gives no value, so a caller can tell a default from a statement of the file.
TEST(ReadGrammarTable, AWordBeforeDashtanWithNoLineMakesAHaveCompound)
{
    const GrammarTable table = mrk::readGrammarTable(EachKind);
    EXPECT_EQ(table.dashtanSense(u"ehtiyâj"_s), DashtanSense::Have);
    EXPECT_EQ(table.listedDashtanSense(u"ehtiyâj"_s), std::nullopt);
    EXPECT_EQ(table.listedDashtanSense(u"negah"_s), DashtanSense::Hold);
    // With no lines even negah falls back to Have, so its Hold above comes from the file and not
    // from a list built into the reader.
    EXPECT_EQ(mrk::readGrammarTable("").dashtanSense(u"negah"_s), DashtanSense::Have);
}

TEST(ReadGrammarTable, CrLfLineEndsAndAByteOrderMarkReadAsPlainLines)
{
    QByteArray bytes = "\xEF\xBB\xBF"_ba + EachKind;
    // A carriage return left on a line would become part of its last field, making "drop-be" an
    // unknown rule and the empty line no longer empty. The last line still ends in a bare "bo".
    bytes.replace("\n", "\r\n");
    const GrammarTable table = mrk::readGrammarTable(bytes);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(table.entryCount(), 18);
    EXPECT_EQ(table.preverb(u"bar"_s)->persian, u"بر"_s);
    EXPECT_EQ(table.spokenPrefix(u"kardan"_s), SpokenPrefix::Bo);
}

TEST(ReadGrammarTable, FirstEntryOfAKeyWinsAndLaterOnesAreNotCounted)
{
    const GrammarTable table = mrk::readGrammarTable("transitivity\traftan\tintransitive\n"
                                                     "transitivity\traftan\ttransitive\n"
                                                     "hold\tbar\n"
                                                     "have\tbar\n"
                                                     "spoken-keeps\tgoftan\n"
                                                     "spoken-stem\tgoftan\tg\tگ\n"
                                                     "spoken-stem\tšodan\tš\tش\n"
                                                     "spoken-keeps\tšodan\n"
                                                     "preverb\tvâ\tوا\tdrop-be\n"
                                                     "preverb\tvâ\tو\tkeep-be\n"_ba);
    // A repeated key is a well-formed line, so it is passed over without being reported as
    // skipped.
    EXPECT_TRUE(table.skippedLines().isEmpty());
    // Ten lines hold five keys: raftan's transitivity, the sense of bar, the spoken stems of
    // goftan and šodan, and the preverb vâ. "have" and "hold" share one key, so the later "have"
    // does not change bar.
    EXPECT_EQ(table.entryCount(), 5);
    EXPECT_EQ(table.transitivity(u"raftan"_s), Transitivity::Intransitive);
    EXPECT_EQ(table.dashtanSense(u"bar"_s), DashtanSense::Hold);
    // A spoken stem and "keeps the written stem" are one key.
    EXPECT_TRUE(table.keepsWrittenStemInSpeech(u"goftan"_s));
    EXPECT_EQ(spokenStem(table, u"goftan"_s), u"(none)"_s);
    EXPECT_EQ(spokenStem(table, u"šodan"_s), u"š ش"_s);
    EXPECT_FALSE(table.keepsWrittenStemInSpeech(u"šodan"_s));
    EXPECT_EQ(table.preverb(u"vâ"_s)->persian, u"وا"_s);
}

// One line the reader must refuse, with the words that describe it in a failure message. The line
// holds no line end, since the test counts on it being exactly one line.
struct MalformedGrammar
{
    const char *name;
    QByteArray line;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const MalformedGrammar &m, std::ostream *os)
{
    *os << m.name;
}

class MalformedGrammarLine : public testing::TestWithParam<MalformedGrammar>
{};

TEST_P(MalformedGrammarLine, IsSkippedAndCounted)
{
    // Between two good lines, which read as they would without it.
    const QByteArray bytes = "stative\tbudan\n" + GetParam().line
                             + "\ntransitivity\tkardan\ttransitive\n";
    const GrammarTable table = mrk::readGrammarTable(bytes);
    // Lines are numbered from 1, so the one in the middle is 2. The entry count of 2 below then
    // shows that no part of the refused line was kept.
    EXPECT_EQ(table.skippedLines(), QList<qsizetype>{2});
    EXPECT_EQ(table.entryCount(), 2);
    EXPECT_TRUE(table.isStative(u"budan"_s));
    EXPECT_EQ(table.transitivity(u"kardan"_s), Transitivity::Transitive);
}

// Many of these are one step from a good line, so a reader that trimmed spaces, ignored a surplus
// field or guessed at a word would accept them. "stative, dâštan, budan" read by its first two
// fields alone, for example, would make a third entry.
INSTANTIATE_TEST_SUITE_P(
    ReadGrammarTable, MalformedGrammarLine,
    testing::Values(
        MalformedGrammar{"an unknown kind", "passive\tneveštan"_ba},
        MalformedGrammar{"a kind in capitals", "STATIVE\tdâštan"_ba},
        MalformedGrammar{"a field too few", "preverb\tbar\tبر"_ba},
        MalformedGrammar{"a field too many", "stative\tdâštan\tbudan"_ba},
        MalformedGrammar{"an empty field", "transitivity\t\ttransitive"_ba},
        MalformedGrammar{"an empty last field", "spoken-stem\traftan\tr\t"_ba},
        MalformedGrammar{"spaces for a tab", "stative dâštan"_ba},
        MalformedGrammar{"a space before a field", "have\t dust"_ba},
        MalformedGrammar{"a space after a field", "transitivity\traftan\tintransitive "_ba},
        MalformedGrammar{"an unknown transitivity", "transitivity\traftan\tintransitiv"_ba},
        MalformedGrammar{"apart for a whole preverb", "preverb\tbâz\tباز\tapart"_ba},
        MalformedGrammar{"an unknown preverb rule", "preverb-verb\tdar\tâmadan\tkeeps"_ba},
        MalformedGrammar{"an unknown prefix", "spoken-prefix\tkardan\tbu"_ba},
        MalformedGrammar{"a spoken preverb without its spelling", "spoken-preverb\tistâdan\tvâ"_ba},
        MalformedGrammar{"a bidi control", "spoken-stem\tgoftan\tg\t\u202Bگ"_ba},
        MalformedGrammar{"a zero-width joiner", "spoken-imperative\traftan\tboro\tبر\u200Dو"_ba},
        MalformedGrammar{"bytes that are no UTF-8", "have\tdu\xffst"_ba}));

TEST(ReadGrammarTable, SkippedLinesAreNumberedInFileOrder)
{
    const GrammarTable table = mrk::readGrammarTable("# head\n"
                                                     "stative\n"
                                                     "stative\tbudan\n"
                                                     "\n"
                                                     "have\n"
                                                     "hold\tnegah\n"
                                                     "transitivity\traftan"_ba);
    EXPECT_EQ(table.skippedLines(), (QList<qsizetype>{2, 5, 7}));
    EXPECT_EQ(table.entryCount(), 2);
}

TEST(ReadGrammarTable, PersianFieldsComeOutInPersianLettersAndNfc)
{
    // Arabic yeh and kaf, and a presentation form of beh, as some keyboards and PDF
    // copies give them.
    const GrammarTable table = mrk::readGrammarTable("spoken-stem\tnešastan\tšin\tش\u064Aن\n"
                                                     "spoken-stem\tkešândan\tkešun\t\u0643شون\n"
                                                     "spoken-imperative\traftan\tboro\t\uFE91رو\n"
                                                     "preverb\tbâz\t\u0627\u0653ز\tdrop-be\n"_ba);
    // These letters are converted and the line is kept, unlike a line with a bidi control or a
    // zero-width joiner, which is refused.
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(spokenStem(table, u"nešastan"_s), u"šin شین"_s);
    EXPECT_EQ(spokenStem(table, u"kešândan"_s), u"kešun کشون"_s);
    EXPECT_EQ(spokenImperative(table, u"raftan"_s), u"boro برو"_s);
    EXPECT_EQ(table.preverb(u"bâz"_s)->persian, u"\u0622ز"_s); // آ precomposed
}

TEST(ReadGrammarTable, LatinKeysTypedWithCombiningMarksAreFoundAsTyped)
{
    // a and a combining circumflex, š as s and a combining caron.
    const GrammarTable table = mrk::readGrammarTable(
        "transitivity\tda\u0302s\u030Ctan\ttransitive\nhave\tniya\u0302z\n"_ba);
    // The file has a + U+0302 and s + U+030C, while the look-up uses the single characters â and
    // š. They match only because the key is composed on reading; strings compare by code units,
    // not by appearance.
    EXPECT_EQ(table.transitivity(u"dâštan"_s), Transitivity::Transitive);
    EXPECT_EQ(table.listedDashtanSense(u"niyâz"_s), DashtanSense::Have);
}

TEST(ReadGrammarTable, NoBytesNoEntries)
{
    const GrammarTable table = mrk::readGrammarTable("");
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.skippedLines().isEmpty());
    // isEmpty speaks of entries, not of bytes, so a file with nothing but comments is as empty as
    // no file at all.
    EXPECT_TRUE(mrk::readGrammarTable("# only a comment\n\n").isEmpty());
}

TEST(GrammarFile, LoadsAnOrdinaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grammar.txt"_s);
    writeFile(path, "stative\tbudan\nstative\n"_ba);
    const GrammarFile::Result r = GrammarFile::load(path);
    // A refused line does not make the load fail: the status stays Loaded, the good entries are
    // usable and the line number is kept in the table.
    EXPECT_EQ(r.status, GrammarFile::Status::Loaded);
    EXPECT_TRUE(r.table.isStative(u"budan"_s));
    EXPECT_EQ(r.table.skippedLines(), QList<qsizetype>{2});
}

// A file rewritten in place by a write already under way when the reading began: its
// size and times may not change at all while it is read, and its bytes are half new and
// half old. What is loaded is one whole version of it, never the two mixed.
TEST(GrammarFile, AFileRewrittenInPlaceWhileReadIsLoadedAsOneVersion)
{
    // Both versions must have the same length for the mapping to cover either. Each line is 14
    // bytes, as both names have three letters and the numbers 10 to 29 two digits, so a version is
    // 280 bytes.
    const auto version = [](const char *name) {
        QByteArray bytes;
        for (int i = 0; i < 20; ++i)
            bytes += "stative\t" + QByteArray(name) + QByteArray::number(10 + i) + '\n';
        return bytes;
    };
    const QByteArray before = version("old");
    const QByteArray after = version("new");
    // Half of 280 is 140 bytes, exactly ten lines. A mixed reading would therefore hold new10 to
    // new19 and old20 to old29, all well formed, and no skipped line would give it away.
    const qsizetype half = before.size() / 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grammar.txt"_s);
    // The writer has put down the first half of the new version, through a shared mapping
    // of the file, whose pages are already written to: what it writes next changes
    // neither the size nor the times, as a write() under way changes them only at its
    // start.
    writeFile(path, before);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The default mapping is shared, so what memcpy puts here is what a reader of the file sees.
    // It lasts no longer than file, which must stay alive until the load has returned.
    uchar *mapped = file.map(0, before.size());
    ASSERT_NE(mapped, nullptr);
    std::memcpy(mapped, after.constData(), size_t(half));
    // The callback runs within load and is given the number of the attempt. The second half is
    // written during the first one, so any later attempt finds the new version complete and at
    // rest.
    const GrammarFile::Result r = GrammarFile::load(path, [&](int attempt) {
        if (attempt == 1)
            std::memcpy(mapped + half, after.constData() + half, size_t(after.size() - half));
    });
    ASSERT_EQ(r.status, GrammarFile::Status::Loaded) << r.reason.toStdString();
    for (int i = 10; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r.table.isStative(u"new%1"_s.arg(i)));
        // old20 to old29 are the names that would betray a mixture; the first ten old names were
        // overwritten before the load began.
        EXPECT_FALSE(r.table.isStative(u"old%1"_s.arg(i)));
    }
}

// The most the process held at once since the peak was last set to what it holds now, in
// bytes; -1 where the system does not tell.
qint64 peakSinceReset(bool reset)
{
    if (reset) {
        // QFile buffers what is written, so the byte reaches the kernel when clear closes at the
        // end of this block. The block must therefore end before the status file is read below.
        QFile clear(u"/proc/self/clear_refs"_s);
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return -1;
    }
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read whole and then split instead of
    // being read until a known end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line looks like "VmHWM:   2048 kB". Dropping the six characters of the label and the
        // blanks leaves 2048, which times 1024 gives 2097152 bytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// A file of tabs, one line or many, is held in a few times its size, not in a view of
// each of its fields.
TEST(GrammarFile, AFileOfTabsCostsAFewTimesItsSizeInMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's red zones and quarantine hold more than the program";
#endif
    constexpr qsizetype Size = qsizetype(16) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grammar.txt"_s);
    // The two shapes strain different things: one line with over 16 million fields, and about 1.2
    // million lines of 14 bytes with seven fields each. At 16 bytes a view, keeping a view of each
    // field would take about 16 times the size in the first shape, far over the limit of 4.
    for (const QByteArray &line : {QByteArray("stative"), QByteArray("stative\t\t\t\t\t\t\n")}) {
        SCOPED_TRACE(line.toStdString());
        QByteArray bytes = line + QByteArray(Size - line.size(), '\t');
        if (line.endsWith('\n'))
            bytes = line.repeated(Size / line.size());
        writeFile(path, bytes);
        // Gives up the test's own copy before the starting point is measured, so that before does
        // not include the 16 MiB.
        bytes = QByteArray();
        const qint64 before = peakSinceReset(true);
        if (before < 0)
            GTEST_SKIP() << "the system does not tell the peak of memory";
        {
            const GrammarFile::Result r = GrammarFile::load(path);
            ASSERT_EQ(r.status, GrammarFile::Status::Loaded);
            // The fields after "stative" are empty in both shapes, so no line is an entry and the
            // memory measured is the cost of reading, not of a filled table.
            EXPECT_TRUE(r.table.isEmpty());
        }
        // This is the highest point since the reset, not the present use: memory that load took
        // and had already given back still counts.
        const qint64 held = peakSinceReset(false) - before;
        EXPECT_LE(held, 4 * Size) << held / Size << " times the size";
    }
}

TEST(GrammarFile, MissingFileOrFolderGivesAnEmptyTableAndAReason)
{
    QTemporaryDir dir;
    const GrammarFile::Result none = GrammarFile::load(dir.filePath(u"grammar.txt"_s));
    EXPECT_EQ(none.status, GrammarFile::Status::Missing);
    EXPECT_TRUE(none.table.isEmpty());
    EXPECT_FALSE(none.reason.isEmpty());

    // The folder takes the very name the file would have. The assertion matters, since without the
    // folder the second load would just report Missing again.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"grammar.txt"_s));
    const GrammarFile::Result folder = GrammarFile::load(dir.filePath(u"grammar.txt"_s));
    EXPECT_EQ(folder.status, GrammarFile::Status::NotOrdinary);
    EXPECT_TRUE(folder.table.isEmpty());
    // The two reasons have to differ, so that whoever reads one can tell an absent file from
    // something there that is no ordinary file.
    EXPECT_NE(folder.reason, none.reason);
}

TEST(GrammarFile, DefaultPathIsBesideTheExecutableNotTheCurrentFolder)
{
    // QCoreApplication keeps references to argc and argv, so both are declared before it and
    // outlive it. The name is an array because argv needs writable characters.
    int argc = 1;
    char name[] = "engine_tests";
    char *argv[] = {name, nullptr};
    // applicationDirPath needs an application object to exist, and there may be only one at a
    // time, so this one lives just as long as the test.
    QCoreApplication app(argc, argv);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString path = GrammarFile::defaultPath();
    // Put back before anything is checked and before elsewhere is destroyed, which removes its
    // folder; otherwise the process would be left in a folder that no longer exists.
    QDir::setCurrent(before);
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + u"/grammar.txt"_s);
}

} // namespace
