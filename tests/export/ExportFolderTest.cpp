// The folder the export dialogs open in, and the question asked before a file is replaced.
#include "ExportFolder.h"
#include "ExportFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using mrk::ExportFile;
using mrk::ExportFolder;
using mrk::tests::writeFile;

namespace {

// A home folder of the test's own, without a documents folder or a user-dirs.dirs that
// would name one, for the desktop's folders are looked up there.
class ExportFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + u"/.config"_s).toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    QString home() const
    {
        return m_home.path();
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

TEST_F(ExportFolderTest, RememberedFolderThenDocumentsThenHome)
{
    const QString kept = home() + u"/decks"_s;
    const QString documents = home() + u"/Documents"_s;
    ASSERT_TRUE(QDir().mkpath(kept));

    // No documents folder: the home folder, not a path that is not there.
    EXPECT_EQ(ExportFolder::chosen(QString()), home());
    EXPECT_EQ(ExportFolder::chosen(home() + u"/gone"_s), home());
    EXPECT_EQ(ExportFolder::chosen(kept), kept);

    ASSERT_TRUE(QDir().mkpath(documents));
    const struct
    {
        QString remembered;
        QString chosen;
    } cases[] = {
        {kept, kept},
        {kept + u"/"_s, kept},
        {QString(), documents},
        {home() + u"/gone"_s, documents},  // removed since the last export
        {u"decks"_s, documents},           // relative: never the program's own folder
        {home() + u"/plain"_s, documents}, // a file, not a folder
    };
    writeFile(home() + u"/plain"_s, "x"_ba);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remembered.toStdString());
        const QString chosen = ExportFolder::chosen(c.remembered);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_TRUE(QDir::isAbsolutePath(chosen));
    }
}

class ReplaceQuestionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
    }
    QString path(const QString &name) const
    {
        return m_folder.filePath(name);
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(ReplaceQuestionTest, AskedOnlyWhenAFileIsThere)
{
    EXPECT_EQ(ExportFile::replaceQuestion(path(u"kardan.csv"_s)), std::nullopt);
    writeFile(path(u"kardan.csv"_s), "older"_ba);
    EXPECT_EQ(ExportFile::replaceQuestion(path(u"kardan.csv"_s)),
              u"\"%1\" already exists. Do you want to replace it?"_s.arg(path(u"kardan.csv"_s)));
}

// QSaveFile replaces the file a link points to, through every link on the way: the
// question names that file.
TEST_F(ReplaceQuestionTest, LinkIsNamedWithTheFileItPointsTo)
{
    ASSERT_TRUE(QDir().mkpath(path(u"real"_s)));
    writeFile(path(u"real/notes.csv"_s), "older"_ba);
    ASSERT_TRUE(QFile::link(path(u"real/notes.csv"_s), path(u"first.csv"_s)));
    ASSERT_TRUE(QFile::link(path(u"first.csv"_s), path(u"kardan.csv"_s)));
    ASSERT_TRUE(QFile::link(path(u"real/missing.csv"_s), path(u"dangling.csv"_s)));

    const QString question = u"\"%1\" is a link to \"%2\". Do you want to replace \"%2\"?"_s;
    EXPECT_EQ(ExportFile::replaceQuestion(path(u"kardan.csv"_s)),
              question.arg(path(u"kardan.csv"_s), path(u"real/notes.csv"_s)));
    EXPECT_EQ(ExportFile::replaceQuestion(path(u"dangling.csv"_s)),
              question.arg(path(u"dangling.csv"_s), path(u"real/missing.csv"_s)));
}

} // namespace
