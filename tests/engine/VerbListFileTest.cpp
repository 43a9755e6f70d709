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

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using mrk::VerbListFile;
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

TEST(VerbListFile, MissingFileAndFolderOfThatNameAreMissing)
{
    QTemporaryDir dir;
    const VerbListFile::Result none = VerbListFile::load(dir.filePath(u"verblist.csv"_s));
    EXPECT_EQ(none.status, VerbListFile::Status::Missing);
    EXPECT_FALSE(none.reason.isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"verblist.csv"_s));
    const VerbListFile::Result folder = VerbListFile::load(dir.filePath(u"verblist.csv"_s));
    EXPECT_EQ(folder.status, VerbListFile::Status::Missing);
    EXPECT_NE(folder.reason, none.reason);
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
    const struct
    {
        QString path;
        VerbListFile::Status status;
    } failures[] = {
        {dir.filePath(u"gone.csv"_s), VerbListFile::Status::Missing},
        {dir.filePath(u"folder"_s), VerbListFile::Status::Missing},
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
