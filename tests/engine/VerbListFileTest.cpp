// The verb list file on disk: found, missing, or there but unreadable.
#include "VerbListFile.h"
#include "LatinWriter.h"
#include "StemRules.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using mrk::DataFile;
using mrk::VerbListFile;
using mrk::tests::systemReason;
using mrk::tests::writeFile;

namespace {

TEST(VerbListFile, LoadsAnOrdinaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "d\xe2\x9atan,d\xe2r\r\n"_ba);
    const VerbListFile::Result r = VerbListFile::load(path);
    EXPECT_EQ(r.status, VerbListFile::Status::Loaded);
    EXPECT_EQ(r.list, (QStringList{u"dâštan"_s, u"dâr"_s, u""_s}));
}

TEST(VerbListFile, EmptyFileGivesEmptyList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, QByteArray());
    const VerbListFile::Result r = VerbListFile::load(path);
    EXPECT_EQ(r.status, VerbListFile::Status::Loaded);
    EXPECT_TRUE(r.list.isEmpty());
}

TEST(VerbListFile, NothingAtThePathIsMissing)
{
    QTemporaryDir dir;
    const VerbListFile::Result none = VerbListFile::load(dir.filePath(u"verblist.csv"_s));
    EXPECT_EQ(none.status, VerbListFile::Status::Missing);
    EXPECT_EQ(none.reason, systemReason(ENOENT));
}

// What stands at the path is learnt from the one file opened: a folder, a pipe or a
// device is there but no list, and a pipe with no writer does not hold the reader up.
TEST(VerbListFile, FolderPipeOrDeviceIsNoOrdinaryFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"folder"_s);
    const QString pipe = dir.filePath(u"pipe"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {folder, systemReason(EISDIR)},
        {pipe, u"Not an ordinary file"_s},
        {u"/dev/null"_s, u"Not an ordinary file"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const VerbListFile::Result r = VerbListFile::load(c.path);
        EXPECT_EQ(r.status, VerbListFile::Status::NotOrdinary);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_TRUE(r.list.isEmpty());
    }
}

TEST(VerbListFile, DanglingLinkIsMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"gone.csv"_s), path));
    EXPECT_EQ(VerbListFile::load(path).status, VerbListFile::Status::Missing);
}

TEST(VerbListFile, FileWithoutReadPermissionIsUnreadable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the read error case below covers the path";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "raftan,row\r\n"_ba);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const VerbListFile::Result r = VerbListFile::load(path);
    EXPECT_EQ(r.status, VerbListFile::Status::Unreadable);
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(VerbListFile, FileThatFailsToReadIsUnreadable)
{
    // An ordinary file that opens but whose first read fails, for any user.
    const QString path = u"/proc/self/mem"_s;
    if (!QFile::exists(path))
        GTEST_SKIP() << "no /proc on this system";
    const VerbListFile::Result r = VerbListFile::load(path);
    EXPECT_EQ(r.status, VerbListFile::Status::Unreadable);
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(VerbListFile, ReloadTakesInTheEditedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "raftan,row\r\nkardan,kon\r\n"_ba);
    mrk::VerbList list = VerbListFile::load(path).list;
    ASSERT_EQ(mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"kardan"_s, list)),
              u"kon"_s);

    writeFile(path, "raftan,row\r\ngoftan,gu\r\n"_ba);
    const VerbListFile::Result r = VerbListFile::reload(path, list);
    EXPECT_EQ(r.status, VerbListFile::Status::Loaded);
    EXPECT_TRUE(r.list.isEmpty()) << "the list read goes into the one given";
    EXPECT_EQ(list, (QStringList{u"raftan"_s, u"row"_s, u"goftan"_s, u"gu"_s, u""_s}));
    EXPECT_EQ(mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"goftan"_s, list)),
              u"guy"_s);
    EXPECT_EQ(mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"kardan"_s, list)),
              QString());

    writeFile(path, QByteArray());
    EXPECT_EQ(VerbListFile::reload(path, list).status, VerbListFile::Status::Loaded);
    EXPECT_TRUE(list.isEmpty());
}

TEST(VerbListFile, ReloadThatFailsKeepsTheListItHeld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "raftan,row\r\nd\xe2\x9atan,d\xe2r\r\n"_ba);
    mrk::VerbList list = VerbListFile::load(path).list;
    const QStringList before = list.toStringList();

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600), 0);
    const struct
    {
        QString path;
        VerbListFile::Status status;
    } failures[] = {
        {dir.filePath(u"gone.csv"_s), VerbListFile::Status::Missing},
        {dir.filePath(u"folder"_s), VerbListFile::Status::NotOrdinary},
        {dir.filePath(u"pipe"_s), VerbListFile::Status::NotOrdinary},
        {u"/proc/self/mem"_s, VerbListFile::Status::Unreadable},
    };
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.path.toStdString());
        if (!QFileInfo::exists(failure.path) && failure.status != VerbListFile::Status::Missing)
            continue; // no /proc on this system
        const VerbListFile::Result r = VerbListFile::reload(failure.path, list);
        EXPECT_EQ(r.status, failure.status);
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(list, before);
        // Still searchable, not only readable field by field.
        EXPECT_EQ(
            mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"raftan"_s, list)),
            u"rav"_s);
        EXPECT_EQ(
            mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"dâštan"_s, list)),
            u"dâr"_s);
    }
}

// A list rewritten while it is read would be read half old and half new: it is read again
// from the start, and the list is the one the file holds in the end.
TEST(VerbListFile, FileChangedWhileReadIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "raftan,row\r\nkardan,kon\r\ngoftan,gu\r\n"_ba);
    QList<int> attempts;
    const VerbListFile::Result r = VerbListFile::load(path, [&](int attempt) {
        attempts.append(attempt);
        if (attempt == 1)
            writeFile(path, "d\xe2\x9atan,d\xe2r\r\n"_ba); // truncated and written anew
    });
    EXPECT_EQ(attempts, (QList<int>{1, 2}));
    EXPECT_EQ(r.status, VerbListFile::Status::Loaded);
    EXPECT_EQ(r.list, (QStringList{u"dâštan"_s, u"dâr"_s, u""_s}));

    // On Reload the same: the list held gives way to the whole new one.
    mrk::VerbList list = VerbListFile::load(path).list;
    writeFile(path, "raftan,row\r\n"_ba);
    const VerbListFile::Result again = VerbListFile::reload(path, list, [&](int attempt) {
        if (attempt == 1)
            writeFile(path, "raftan,row\r\ngoftan,gu\r\n"_ba);
    });
    EXPECT_EQ(again.status, VerbListFile::Status::Loaded);
    EXPECT_EQ(list, (QStringList{u"raftan"_s, u"row"_s, u"goftan"_s, u"gu"_s, u""_s}));
}

TEST(VerbListFile, FileThatNeverStopsChangingIsUnreadableAndTheListKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    writeFile(path, "raftan,row\r\n"_ba);
    mrk::VerbList list = VerbListFile::load(path).list;
    int attempts = 0;
    const VerbListFile::Result r = VerbListFile::reload(path, list, [&](int attempt) {
        attempts = attempt;
        writeFile(path, QByteArray("kardan,kon\r\n").repeated(attempt + 1));
    });
    EXPECT_EQ(attempts, DataFile::ReadAttempts);
    EXPECT_EQ(r.status, VerbListFile::Status::Unreadable);
    EXPECT_EQ(r.reason, u"The file kept changing while it was read"_s);
    EXPECT_EQ(list, (QStringList{u"raftan"_s, u"row"_s, u""_s}));
    EXPECT_EQ(mrk::storedPresentStem(u"raftan"_s, list), u"row"_s);
}

// The limits are far above a real list, and a file beyond them is refused with a reason
// that names the limit, before any of it is held in memory.
TEST(VerbListFile, ListOrFieldBeyondTheLimitsIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    {
        // Sparse: it takes no room on the disk.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(VerbListFile::MaxBytes + 1));
    }
    const VerbListFile::Result large = VerbListFile::load(path);
    EXPECT_EQ(large.status, VerbListFile::Status::Unreadable);
    EXPECT_EQ(large.reason, u"Larger than the limit of 256 MiB"_s);

    // The fourth field, the stem of kardan, is one byte too long.
    QByteArray longField = "raftan,row\r\nkardan,"_ba;
    longField.append(QByteArray(DataFile::MaxFieldBytes + 1, 'a')).append("\r\n");
    writeFile(path, longField);
    const VerbListFile::Result wide = VerbListFile::load(path);
    EXPECT_EQ(wide.status, VerbListFile::Status::Unreadable);
    EXPECT_EQ(wide.reason, u"Field 4 is longer than the limit of 4 MiB"_s);

    // A field at the limit is no fault.
    longField.remove(longField.size() - 3, 1);
    writeFile(path, longField);
    EXPECT_EQ(VerbListFile::load(path).status, VerbListFile::Status::Loaded);
}

// Under a memory limit a list that does not fit is unreadable for want of memory; the
// program goes on. Run in a child process that has only so much room to spare.
TEST(VerbListFile, ListThatDoesNotFitInMemoryIsUnreadable)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    // 48 MiB of short entries: the bytes fit in the room left, their index does not.
    writeFile(path, QByteArray("a,b\r\n").repeated((48 << 20) / 5));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t room = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(96) << 20);
        const rlimit limit{room, room};
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(4);
        const VerbListFile::Result r = VerbListFile::load(path);
        if (r.status == VerbListFile::Status::Loaded)
            ::_exit(2);
        ::_exit(r.status == VerbListFile::Status::Unreadable && r.reason == systemReason(ENOMEM)
                    ? 0
                    : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: it loaded, 3: another failure, 4: no limit set";
}

TEST(VerbListFile, MillionEntriesLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    QByteArray bytes;
    constexpr int Entries = 1000000;
    for (int i = 0; i < Entries; ++i)
        bytes.append("verb").append(QByteArray::number(i)).append("an,stem\r\n");
    writeFile(path, bytes);
    const VerbListFile::Result r = VerbListFile::load(path);
    ASSERT_EQ(r.status, VerbListFile::Status::Loaded);
    EXPECT_EQ(r.list.size(), 2 * Entries + 1);
    EXPECT_EQ(r.list.storedStem(u"verb999999an"_s), u"stem"_s);
}

TEST(VerbListFile, DefaultPathIsBesideTheExecutableNotTheCurrentFolder)
{
    int argc = 1;
    char name[] = "engine_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString path = VerbListFile::defaultPath();
    QDir::setCurrent(before);
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + u"/verblist.csv"_s);
}

} // namespace
