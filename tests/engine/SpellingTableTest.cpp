// How the bytes of the spelling file read: entries, comments, the lines a reader skips,
// and the Persian letters it hands on; and the file itself, which may be missing.
#include "SpellingTable.h"
#include "SpellingFile.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::SpellingFile;
using mrk::SpellingTable;
using mrk::tests::writeFile;

namespace {

QString persianInfinitive(const SpellingTable &table, const QString &latin)
{
    const mrk::VerbSpelling *verb = table.verb(latin);
    return verb ? verb->infinitive : u"(none)"_s;
}

QString persianStem(const SpellingTable &table, const QString &latin)
{
    const mrk::VerbSpelling *verb = table.verb(latin);
    return verb ? verb->presentStem : u"(none)"_s;
}

QString persianWord(const SpellingTable &table, const QString &latin)
{
    const QString *word = table.word(latin);
    return word ? *word : u"(none)"_s;
}

TEST(ReadSpellingTable, ReadsVerbAndWordLinesAroundComments)
{
    const SpellingTable table = mrk::readSpellingTable(
        "# Persian spellings\n"
        "\n"
        "verb\tkardan\t\u06a9\u0631\u062f\u0646\t\u06a9\u0646\n" // کردن کن
        "   \n"
        "verb\tgoftan\tگفتن\tگو\n"
        "# word lines\n"
        "word\tdust\tدوست\n"
        "word\tbar\tبر"_ba); // no line end after the last line
    EXPECT_EQ(table.verbCount(), 2);
    EXPECT_EQ(table.wordCount(), 2);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"kardan"_s), u"کردن"_s);
    EXPECT_EQ(persianStem(table, u"kardan"_s), u"کن"_s);
    EXPECT_EQ(persianStem(table, u"goftan"_s), u"گو"_s);
    EXPECT_EQ(persianWord(table, u"dust"_s), u"دوست"_s);
    EXPECT_EQ(persianWord(table, u"bar"_s), u"بر"_s);
    // Verbs and words are looked up apart, and keys match exactly.
    EXPECT_EQ(table.word(u"kardan"_s), nullptr);
    EXPECT_EQ(table.verb(u"dust"_s), nullptr);
    EXPECT_EQ(table.verb(u"Kardan"_s), nullptr);
    EXPECT_EQ(table.verb(u"kardan "_s), nullptr);
}

TEST(ReadSpellingTable, CrLfLineEndsAndAByteOrderMarkReadAsPlainLines)
{
    const SpellingTable table = mrk::readSpellingTable(
        "\xEF\xBB\xBFverb\traftan\tرفتن\tرو\r\n# comment\r\n\r\nword\tpiš\tپیش\r\n"_ba);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"raftan"_s), u"رفتن"_s);
    EXPECT_EQ(persianStem(table, u"raftan"_s), u"رو"_s);
    EXPECT_EQ(persianWord(table, u"piš"_s), u"پیش"_s);
}

TEST(ReadSpellingTable, FirstEntryOfAKeyWins)
{
    const SpellingTable table = mrk::readSpellingTable(
        "verb\tdâštan\tداشتن\tدار\nverb\tdâštan\tدارتن\tدا\nword\tdust\tدوست\nword\tdust\tدست\n"_ba);
    EXPECT_EQ(persianInfinitive(table, u"dâštan"_s), u"داشتن"_s);
    EXPECT_EQ(persianStem(table, u"dâštan"_s), u"دار"_s);
    EXPECT_EQ(persianWord(table, u"dust"_s), u"دوست"_s);
    EXPECT_TRUE(table.skippedLines().isEmpty()); // a repeated key is no malformed line
}

TEST(ReadSpellingTable, AVerbLineMayLeaveOutItsPresentStem)
{
    const SpellingTable table = mrk::readSpellingTable(
        "verb\txândan\tخواندن\nverb\tmândan\tماندن\t\n"_ba);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"xândan"_s), u"خواندن"_s);
    EXPECT_EQ(persianStem(table, u"xândan"_s), QString());
    EXPECT_EQ(persianInfinitive(table, u"mândan"_s), u"ماندن"_s);
    EXPECT_EQ(persianStem(table, u"mândan"_s), QString());
}

struct MalformedCase
{
    const char *name;
    QByteArray line;
};

void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.name;
}

class MalformedLine : public testing::TestWithParam<MalformedCase>
{};

// Each line stands between two good ones; it is skipped, counted by its line number, and
// the lines around it still read.
TEST_P(MalformedLine, IsSkippedAndCounted)
{
    const QByteArray bytes = "verb\tkardan\tکردن\tکن\n"_ba + GetParam().line
                             + "\nword\tdust\tدوست\n"_ba;
    const SpellingTable table = mrk::readSpellingTable(bytes);
    EXPECT_EQ(table.skippedLines(), QList<qsizetype>{2});
    EXPECT_EQ(table.verbCount(), 1);
    EXPECT_EQ(table.wordCount(), 1);
    EXPECT_EQ(persianStem(table, u"kardan"_s), u"کن"_s);
    EXPECT_EQ(persianWord(table, u"dust"_s), u"دوست"_s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    testing::Values(
        MalformedCase{"unknown_kind", "noun\tketâb\tکتاب"_ba},
        MalformedCase{"kind_in_capitals", "Verb\traftan\tرفتن\tرو"_ba},
        MalformedCase{"verb_with_two_fields", "verb\traftan"_ba},
        MalformedCase{"verb_with_five_fields", "verb\traftan\tرفتن\tرو\tx"_ba},
        MalformedCase{"word_with_a_stem", "word\tbar\tبر\tبر"_ba},
        MalformedCase{"word_without_spelling", "word\tbar"_ba},
        MalformedCase{"two_tabs_make_an_empty_field", "word\t\tbar\tبر"_ba},
        MalformedCase{"empty_latin_key", "verb\t\tرفتن\tرو"_ba},
        MalformedCase{"empty_persian_word", "word\tbar\t"_ba},
        MalformedCase{"space_after_persian", "word\tbar\tبر "_ba},
        MalformedCase{"space_before_latin", "verb\t raftan\tرفتن\tرو"_ba},
        MalformedCase{"space_separated", "verb raftan رفتن رو"_ba},
        MalformedCase{"infinitive_without_final_nun", "verb\traftan\tرفت\tرو"_ba},
        MalformedCase{"invalid_utf8", "verb\traftan\t\xff\xfe\tرو"_ba},
        MalformedCase{"windows_1252_latin", "verb\td\xe2\x9atan\tداشتن\tدار"_ba},
        MalformedCase{"byte_order_mark_inside", "\xEF\xBB\xBFword\tbar\tبر"_ba},
        MalformedCase{"hash_not_first", " # comment"_ba}),
    [](const testing::TestParamInfo<MalformedCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(ReadSpellingTable, SkippedLinesAreNumberedInFileOrder)
{
    const SpellingTable table = mrk::readSpellingTable(
        "# header\r\nx\r\nverb\tkardan\tکردن\tکن\r\n\r\nword\tdust\r\nword\tdust\tدوست\r\ny"_ba);
    EXPECT_EQ(table.skippedLines(), (QList<qsizetype>{2, 5, 7}));
    EXPECT_EQ(table.verbCount(), 1);
    EXPECT_EQ(table.wordCount(), 1);
}

TEST(ReadSpellingTable, PersianFieldsComeOutInPersianLettersAndNfc)
{
    // Arabic yeh and kaf as an Arabic keyboard types them, alef maksura for a final ye,
    // presentation forms as a PDF copy leaves them, and آ written as ا with a combining madde.
    const SpellingTable table = mrk::readSpellingTable(
        "verb\tkešidan\t\u0643\u0634\u064a\u062f\u0646\t\u0643\u0634\n"
        "word\tzendegi\tزندگ\u0649\n"
        "word\tkâr\t\ufedb\ufe8e\ufead\n"
        "verb\tâmadan\t\u0627\u0653\u0645\u062f\u0646\t\u0627\u0653\n"_ba);
    ASSERT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"kešidan"_s), u"\u06a9\u0634\u06cc\u062f\u0646"_s); // کشیدن
    EXPECT_EQ(persianStem(table, u"kešidan"_s), u"\u06a9\u0634"_s);
    EXPECT_EQ(persianWord(table, u"zendegi"_s), u"زندگ\u06cc"_s);
    EXPECT_EQ(persianWord(table, u"kâr"_s), u"\u06a9\u0627\u0631"_s); // کار
    EXPECT_EQ(persianInfinitive(table, u"âmadan"_s), u"\u0622\u0645\u062f\u0646"_s);
    EXPECT_EQ(persianStem(table, u"âmadan"_s), u"\u0622"_s);
}

TEST(ReadSpellingTable, LatinKeysTypedWithCombiningMarksAreFoundAsTyped)
{
    // â as a and a combining circumflex, š as s and a combining caron.
    const SpellingTable table = mrk::readSpellingTable("verb\tda\u0302s\u030ctan\tداشتن\tدار\n"_ba);
    EXPECT_EQ(persianStem(table, u"dâštan"_s), u"دار"_s);
}

TEST(ReadSpellingTable, NoBytesNoEntries)
{
    for (const QByteArray &bytes : {""_ba, "\n\n"_ba, "# only a comment"_ba, "\xEF\xBB\xBF"_ba}) {
        const SpellingTable table = mrk::readSpellingTable(bytes);
        EXPECT_TRUE(table.isEmpty()) << bytes.toStdString();
        EXPECT_TRUE(table.skippedLines().isEmpty()) << bytes.toStdString();
    }
}

TEST(SpellingFile, LoadsAnOrdinaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spelling.txt"_s);
    writeFile(path, "verb\tkardan\tکردن\tکن\nword\tdust\n"_ba);
    const SpellingFile::Result r = SpellingFile::load(path);
    EXPECT_EQ(r.status, SpellingFile::Status::Loaded);
    EXPECT_EQ(persianStem(r.table, u"kardan"_s), u"کن"_s);
    EXPECT_EQ(r.table.skippedLines(), QList<qsizetype>{2});
}

TEST(SpellingFile, MissingFileOrFolderGivesAnEmptyTableAndAReason)
{
    QTemporaryDir dir;
    const SpellingFile::Result none = SpellingFile::load(dir.filePath(u"spelling.txt"_s));
    EXPECT_EQ(none.status, SpellingFile::Status::Missing);
    EXPECT_TRUE(none.table.isEmpty());
    EXPECT_FALSE(none.reason.isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"spelling.txt"_s));
    const SpellingFile::Result folder = SpellingFile::load(dir.filePath(u"spelling.txt"_s));
    EXPECT_EQ(folder.status, SpellingFile::Status::Missing);
    EXPECT_NE(folder.reason, none.reason);
}

TEST(SpellingFile, FileThatFailsToReadIsUnreadable)
{
    // An ordinary file that opens but whose first read fails, for any user.
    const QString path = u"/proc/self/mem"_s;
    if (!QFile::exists(path))
        GTEST_SKIP() << "no /proc on this system";
    const SpellingFile::Result r = SpellingFile::load(path);
    EXPECT_EQ(r.status, SpellingFile::Status::Unreadable);
    EXPECT_TRUE(r.table.isEmpty());
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(SpellingFile, DefaultPathIsBesideTheExecutableNotTheCurrentFolder)
{
    int argc = 1;
    char name[] = "engine_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString path = SpellingFile::defaultPath();
    QDir::setCurrent(before);
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + u"/spelling.txt"_s);
}

} // namespace
