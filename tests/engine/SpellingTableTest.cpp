// How the bytes of the spelling file read: entries, comments, the lines a reader skips,
// and the Persian letters it hands on; and the file itself, which may be missing.
#include "SpellingTable.h"
#include "DataFile.h"
#include "SpellingFile.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using mrk::SpellingFile;
using mrk::SpellingTable;
using mrk::tests::systemReason;
using mrk::tests::writeFile;

namespace {

// The table gives a null pointer for a key it doesn't hold. Returning (none) turns a lost entry
// into a readable mismatch, where following the pointer would crash the test program.
QString persianInfinitive(const SpellingTable &table, const QString &latin)
{
    const mrk::VerbSpelling *verb = table.verb(latin);
    return verb ? verb->infinitive : u"(none)"_s;
}

// Keeps two outcomes apart: (none) means there is no verb entry under this key, the empty text an
// entry whose present stem was left out.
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
    // The line of three spaces counts as blank and so isn't listed. A comment with a space before
    // its hash is another matter: MalformedLine expects that one to be skipped and counted.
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
    // A carriage return left on the line would end up in the last field, and the stem رو would
    // have three characters instead of two. The mark EF BB BF is dropped only at the very start of
    // the bytes; before a later line it makes that line malformed.
    const SpellingTable table = mrk::readSpellingTable(
        "\xEF\xBB\xBFverb\traftan\tرفتن\tرو\r\n# comment\r\n\r\nword\tpiš\tپیش\r\n"_ba);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"raftan"_s), u"رفتن"_s);
    EXPECT_EQ(persianStem(table, u"raftan"_s), u"رو"_s);
    EXPECT_EQ(persianWord(table, u"piš"_s), u"پیش"_s);
}

TEST(ReadSpellingTable, FirstEntryOfAKeyWins)
{
    // The second dâštan line differs in both Persian fields, so checking infinitive and stem shows
    // that nothing of a later entry is mixed into the first.
    const SpellingTable table = mrk::readSpellingTable(
        "verb\tdâštan\tداشتن\tدار\nverb\tdâštan\tدارتن\tدا\nword\tdust\tدوست\nword\tdust\tدست\n"_ba);
    EXPECT_EQ(persianInfinitive(table, u"dâštan"_s), u"داشتن"_s);
    EXPECT_EQ(persianStem(table, u"dâštan"_s), u"دار"_s);
    EXPECT_EQ(persianWord(table, u"dust"_s), u"دوست"_s);
    EXPECT_TRUE(table.skippedLines().isEmpty()); // a repeated key is no malformed line
}

TEST(ReadSpellingTable, AVerbLineMayLeaveOutItsPresentStem)
{
    // The stem is left out in two ways: xândan stops after three fields, while mândan ends in a
    // tab and so has a fourth, empty field. An empty Latin key or Persian word, by contrast, makes
    // a line malformed.
    const SpellingTable table = mrk::readSpellingTable(
        "verb\txândan\tخواندن\nverb\tmândan\tماندن\t\n"_ba);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianInfinitive(table, u"xândan"_s), u"خواندن"_s);
    EXPECT_EQ(persianStem(table, u"xândan"_s), QString());
    EXPECT_EQ(persianInfinitive(table, u"mândan"_s), u"ماندن"_s);
    EXPECT_EQ(persianStem(table, u"mândan"_s), QString());
}

// The name becomes the last part of the test's name, so it must be unique among the cases and made
// of letters, digits and underscores, or gtest refuses it. The line comes without its line end,
// which the test adds.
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
    // Together with the word count this shows that the bad line left no entry behind, even where
    // its key could be read.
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
        MalformedCase{"hash_not_first", " # comment"_ba},
        // Invisible format characters: bidi controls would turn a cell's text round, the
        // others would make spellings that look the same differ.
        MalformedCase{"right_to_left_override", "verb\traftan\tرفتن\t\u202Eرو"_ba},
        MalformedCase{"left_to_right_isolate_in_latin", "verb\t\u2066raftan\tرفتن\tرو"_ba},
        MalformedCase{"left_to_right_mark", "word\tbar\tبر\u200E"_ba},
        MalformedCase{"arabic_letter_mark", "word\tbar\t\u061Cبر"_ba},
        MalformedCase{"zero_width_space", "word\tbar\tب\u200Bر"_ba},
        MalformedCase{"zero_width_joiner", "word\tbar\tب\u200Dر"_ba},
        MalformedCase{"byte_order_mark_in_a_field", "word\tbar\tب\uFEFFر"_ba},
        MalformedCase{"tag_character", "word\tbar\tبر\U000E0041"_ba},
        MalformedCase{"field_over_the_limit",
                      "word\tbar\t"_ba + QByteArray(mrk::DataFile::MaxFieldBytes + 1, 'a')}),
    [](const testing::TestParamInfo<MalformedCase> &info) { return std::string(info.param.name); });
// clang-format on

// The zero width non-joiner belongs to Persian writing: نامه‌ها, می‌روم.
TEST(ReadSpellingTable, ZeroWidthNonJoinerIsKept)
{
    // U+200C is the exception among the invisible characters: U+200B or U+200D inside a word makes
    // the line malformed. The peydâ line also shows that the final nun is asked of the Persian
    // infinitive and not of the Latin key.
    const SpellingTable table = mrk::readSpellingTable(
        "word\tnâmehâ\tنامه\u200Cها\nverb\tpeydâ\tپیدا\u200Cشدن\tپیدا\u200Cشو\n"_ba);
    EXPECT_TRUE(table.skippedLines().isEmpty());
    EXPECT_EQ(persianWord(table, u"nâmehâ"_s), u"نامه\u200Cها"_s);
    EXPECT_EQ(persianStem(table, u"peydâ"_s), u"پیدا\u200Cشو"_s);
}

TEST(ReadSpellingTable, SkippedLinesAreNumberedInFileOrder)
{
    // Counted out: 1 header, 2 x, 3 kardan, 4 blank, 5 dust without a spelling, 6 dust, 7 y.
    // Comments and blank lines take a number too, CR LF is one line end, and the last line counts
    // although it has none.
    const SpellingTable table = mrk::readSpellingTable(
        "# header\r\nx\r\nverb\tkardan\tکردن\tکن\r\n\r\nword\tdust\r\nword\tdust\tدوست\r\ny"_ba);
    EXPECT_EQ(table.skippedLines(), (QList<qsizetype>{2, 5, 7}));
    EXPECT_EQ(table.verbCount(), 1);
    EXPECT_EQ(table.wordCount(), 1);
}

// NFC alone would not do. It joins U+0627 and U+0653 into U+0622, but leaves presentation forms as
// they are and keeps Arabic U+0643 apart from Persian U+06A9. In kâr, U+FEDB is a form of the
// Arabic kaf and still has to come out as U+06A9.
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

// Reading composes the key, so a with U+0302 becomes the single character U+00E2. Without that the
// key would have eight characters and never equal the six of dâštan, as keys match exactly.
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

// The second line lacks its Persian spelling. That doesn't make the load fail: the status stays
// Loaded and the line number is kept in the table.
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

TEST(SpellingFile, MissingFileGivesAnEmptyTableAndAReason)
{
    QTemporaryDir dir;
    const SpellingFile::Result none = SpellingFile::load(dir.filePath(u"spelling.txt"_s));
    EXPECT_EQ(none.status, SpellingFile::Status::Missing);
    EXPECT_TRUE(none.table.isEmpty());
    EXPECT_EQ(none.reason, systemReason(ENOENT));
}

TEST(SpellingFile, FolderPipeOrLinkLoopIsNotReadAndNoWaitIsMade)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"folder"_s);
    const QString pipe = dir.filePath(u"pipe"_s);
    const QString loop = dir.filePath(u"loop"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does. A load that simply opened the path would hang the test run instead of failing a
    // check.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(loop, loop));
    // The folder and the loop have a system error to quote, while the pipe gets a fixed text. The
    // loop is a link to itself and never leads to a file whose kind could be told, hence
    // Unreadable.
    const struct
    {
        QString path;
        SpellingFile::Status status;
        QString reason;
    } cases[] = {
        {folder, SpellingFile::Status::NotOrdinary, systemReason(EISDIR)},
        {pipe, SpellingFile::Status::NotOrdinary, u"Not an ordinary file"_s},
        {loop, SpellingFile::Status::Unreadable, systemReason(ELOOP)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const SpellingFile::Result r = SpellingFile::load(c.path);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_TRUE(r.table.isEmpty());
    }
}

TEST(SpellingFile, FileOverTheLimitIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spelling.txt"_s);
    {
        // Setting the length writes no data, so the test needs hardly any disk space where the
        // file system keeps holes. The inner block closes the file before it is loaded.
        QFile file(path); // sparse
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(SpellingFile::MaxBytes + 1));
    }
    const SpellingFile::Result r = SpellingFile::load(path);
    EXPECT_EQ(r.status, SpellingFile::Status::Unreadable);
    EXPECT_EQ(r.reason, u"Larger than the limit of 64 MiB"_s);
}

// What the window tells its user about the file: nothing for a clean file or none at all.
TEST(SpellingFile, ProblemsNameTheSkippedLinesOrWhyTheFileWasNotRead)
{
    const auto loaded = [](const QByteArray &bytes) {
        SpellingFile::Result r;
        r.status = SpellingFile::Status::Loaded;
        r.table = mrk::readSpellingTable(bytes);
        return r;
    };
    const auto failed = [](SpellingFile::Status status, const QString &reason) {
        SpellingFile::Result r;
        r.status = status;
        r.reason = reason;
        return r;
    };
    // Twelve is more than the ten numbers the message writes out: it gives the full count, lists 1
    // to 10 and ends in an ellipsis.
    QByteArray twelveBad;
    for (int i = 0; i < 12; ++i)
        twelveBad.append("x\n");
    const struct
    {
        const char *name;
        SpellingFile::Result result;
        QString problems;
    } cases[] = {
        {"clean", loaded("verb\tkardan\tکردن\tکن\n"_ba), QString()},
        {"one skipped", loaded("verb\tkardan\tکردن\tکن\nword\tdust\n"_ba),
         u"spelling.txt: 1 line skipped, not an entry: 2"_s},
        {"bidi control", loaded("# spellings\nword\tbar\t\u202Eبر\nword\tdust\n"_ba),
         u"spelling.txt: 2 lines skipped, not an entry: 2, 3"_s},
        {"many skipped", loaded(twelveBad),
         u"spelling.txt: 12 lines skipped, not an entry: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, …"_s},
        {"missing", failed(SpellingFile::Status::Missing, systemReason(ENOENT)), QString()},
        {"folder", failed(SpellingFile::Status::NotOrdinary, systemReason(EISDIR)),
         u"spelling.txt could not be read (%1)."_s.arg(systemReason(EISDIR))},
        {"read error", failed(SpellingFile::Status::Unreadable, systemReason(EIO)),
         u"spelling.txt could not be read (%1)."_s.arg(systemReason(EIO))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpellingFile::problems(c.result), c.problems) << c.name;
}

TEST(SpellingFile, FileThatFailsToReadIsUnreadable)
{
    // An ordinary file that opens but whose first read fails, for any user.
    const QString path = u"/proc/self/mem"_s;
    // The system reports a size of 0 for this file, so a loader that judged by size would take it
    // for an empty one. The failure shows only when a read is tried.
    if (!QFile::exists(path))
        GTEST_SKIP() << "no /proc on this system";
    const SpellingFile::Result r = SpellingFile::load(path);
    EXPECT_EQ(r.status, SpellingFile::Status::Unreadable);
    EXPECT_TRUE(r.table.isEmpty());
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(SpellingFile, DefaultPathIsBesideTheExecutableNotTheCurrentFolder)
{
    // QCoreApplication refers to argc and argv for as long as it lives, so both are declared
    // before it and outlast it. The object must exist before applicationDirPath is asked.
    int argc = 1;
    char name[] = "engine_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString path = SpellingFile::defaultPath();
    // The current folder belongs to the whole process. It is put back before the temporary folder
    // is removed, so later tests don't run in a folder that is gone.
    QDir::setCurrent(before);
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + u"/spelling.txt"_s);
}

} // namespace
