// The page's file: named after the input text as typed, in the given folder only,
// replaced whole or left whole.
#include "PageFile.h"
#include "PageText.h"

#include "Conjugation.h"
#include "HtmlPage.h"
#include "PersonTables.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using mrk::PageFile;
using mrk::tests::entries;
using mrk::tests::systemReason;
using mrk::tests::writeFile;

namespace {

// Titles the page with the same text that is conjugated. The verb list is left empty, so the forms
// come from the text alone.
QByteArray pageFor(const QString &text)
{
    return mrk::HtmlPage::build(text, mrk::Conjugation(text, {}).grid(),
                                mrk::PersonTables::standard().pronouns);
}

// A temporary root holding the program's folder, so that a page written anywhere but
// into that folder shows up.
class PageFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a root
        // or a program folder that could not be made.
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkdir(u"program"_s));
        m_folder = m_root.filePath(u"program"_s);
    }

    QString root() const
    {
        return m_root.path();
    }
    const QString &folder() const
    {
        return m_folder;
    }

private:
    // Deleted with everything in it when the fixture goes away, so each test starts from an empty
    // folder and leaves nothing behind.
    QTemporaryDir m_root;
    QString m_folder;
};

// --- Names the page is saved under -------------------------------------------------

struct AcceptedName
{
    // Shown through PrintTo when a case fails. The suite has no name generator, so the tests
    // themselves are only numbered.
    const char *name;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would dump the raw bytes of the parameter.
void PrintTo(const AcceptedName &c, std::ostream *os)
{
    *os << c.name;
}

class PageFileNames : public PageFileTest, public testing::WithParamInterface<AcceptedName>
{};

TEST_P(PageFileNames, SavesUnderTheTextAsTypedInTheFolder)
{
    const QString &text = GetParam().text;
    const QString fileName = text + u".htm"_s;
    // The same page goes under each name, so its content says nothing about the name and the two
    // are checked apart.
    const QByteArray page = pageFor(u"xândan"_s);

    EXPECT_TRUE(PageFile::isAcceptableName(text));
    EXPECT_EQ(PageFile::fileNameFor(text), fileName);
    const PageFile::Result r = PageFile::save(folder(), text, page);
    EXPECT_EQ(r.status, PageFile::Status::Saved) << r.message.toStdString();
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.path, folder() + u'/' + fileName);
    // The listing has to match exactly: a temporary file left over from saving fails here, and a
    // page that landed one level up fails in the root's listing below. The text ".." is expected
    // as the single file "...htm".
    EXPECT_EQ(entries(folder()), QStringList{fileName});
    EXPECT_EQ(entries(root()), QStringList{u"program"_s});
    EXPECT_EQ(pagetext::readFile(r.path), page);
}

// "." and ".." only name folders on their own; with ".htm" they are ordinary names.
INSTANTIATE_TEST_SUITE_P(
    Names, PageFileNames,
    testing::Values(AcceptedName{"Verb", u"xândan"_s},
                    AcceptedName{"CompoundVerb", u"dust dâštan"_s},
                    AcceptedName{"CapitalsAndLeadingSpaces", u"  Dust Dâštan"_s},
                    AcceptedName{"Dot", u"."_s}, AcceptedName{"DotDot", u".."_s},
                    AcceptedName{"Backslash", u"a\\b"_s}, AcceptedName{"Markup", u"<i>"_s},
                    AcceptedName{"ArabicLetter", u"ش"_s}, AcceptedName{"LeadingHyphen", u"-x"_s}));

// The typed text goes unaltered into both the file name and the title, while the conjugation works
// on a tidied copy of it. The two leading spaces and the capitals must therefore survive in the
// first two and be gone from the forms.
TEST_F(PageFileTest, CompoundVerbKeepsCapitalsAndLeadingSpacesInNameAndTitle)
{
    const QString typed = u"  Dust Dâštan"_s;
    const PageFile::Result r = PageFile::save(folder(), typed, pageFor(typed));
    ASSERT_EQ(r.status, PageFile::Status::Saved) << r.message.toStdString();
    EXPECT_EQ(entries(folder()), QStringList{u"  Dust Dâštan.htm"_s});

    const QStringList lines = pagetext::lines(pagetext::readFile(r.path));
    // Fatal, because at() below must not be called with an index past the end of a shorter list.
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(lines.at(4), u"<title>  Dust Dâštan</title>"_s);
    // The forms are those of the trimmed, lower-cased verb.
    EXPECT_EQ(pagetext::cells(lines.at(10)).value(1), u"dust dâštam"_s);
}

TEST_F(PageFileTest, SavingAgainReplacesThePageWholeAndAnotherVerbAddsOne)
{
    const QByteArray first = pageFor(u"xândan"_s);
    // The same name with a shorter page: no byte of the first may be left behind.
    const QByteArray second = mrk::HtmlPage::build(u"xândan"_s,
                                                   mrk::Conjugation(u"kardan"_s, {}).grid(),
                                                   mrk::PersonTables::standard().pronouns);
    // If the second page were not shorter, it would cover every byte of the first, and a save that
    // forgot to truncate would go unnoticed.
    ASSERT_LT(second.size(), first.size());

    ASSERT_EQ(PageFile::save(folder(), u"xândan"_s, first).status, PageFile::Status::Saved);
    const PageFile::Result r = PageFile::save(folder(), u"xândan"_s, second);
    ASSERT_EQ(r.status, PageFile::Status::Saved) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(r.path), second);
    EXPECT_EQ(entries(folder()), QStringList{u"xândan.htm"_s});

    const QByteArray other = pageFor(u"kardan"_s);
    ASSERT_EQ(PageFile::save(folder(), u"kardan"_s, other).status, PageFile::Status::Saved);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    EXPECT_EQ(entries(folder()), (QStringList{u"kardan.htm"_s, u"xândan.htm"_s}));
    EXPECT_EQ(pagetext::readFile(r.path), second);
    EXPECT_EQ(pagetext::readFile(folder() + u"/kardan.htm"_s), other);
}

// --- Names that are refused --------------------------------------------------------

struct RefusedName
{
    const char *name;
    QString text;   // "@ROOT@" stands for the temporary root's path
    QString reason; // what the message says is wrong with it
};

void PrintTo(const RefusedName &c, std::ostream *os)
{
    *os << c.name;
}

class PageFileRefusedNames : public PageFileTest, public testing::WithParamInterface<RefusedName>
{};

TEST_P(PageFileRefusedNames, RefusedWithAMessageAndNothingWritten)
{
    // The subfolder really exists, so "sub/xândan" would be a path that can be written. Only the
    // refusal of the name keeps a page out of it, not a missing folder.
    ASSERT_TRUE(QDir(folder()).mkdir(u"sub"_s));
    // The absolute path can be filled in only here: the cases are built before any fixture has
    // made its temporary root. replace() changes the string in place, hence the copy of the
    // constant parameter.
    const QString text = QString(GetParam().text).replace(u"@ROOT@"_s, root());

    EXPECT_FALSE(PageFile::isAcceptableName(text));
    const PageFile::Result r = PageFile::save(folder(), text, pageFor(u"xândan"_s));
    EXPECT_EQ(r.status, PageFile::Status::InvalidName);
    EXPECT_TRUE(r.message.contains(u"cannot be saved"_s)) << r.message.toStdString();
    // The name is shown as typed, a null character as "\0" so the message is not cut short.
    const QString shown = QString(text).replace(QChar(u'\0'), u"\\0"_s);
    // The quoted name includes the extension, so for the empty text the message has to show ".htm"
    // in quotes.
    EXPECT_TRUE(r.message.contains(u'"' + shown + u".htm\""_s)) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains(QChar(u'\0')));
    EXPECT_TRUE(r.message.contains(GetParam().reason)) << r.message.toStdString();
    // refusal() sees the text alone, without folder or page, and has to give word for word the
    // message that save() returns.
    EXPECT_EQ(PageFile::refusal(text), r.message);

    // Each place a bad name could lead to is listed: "../xândan" and the absolute path would show
    // up in the root, "sub/xândan" in the subfolder.
    EXPECT_EQ(entries(root()), QStringList{u"program"_s});
    EXPECT_EQ(entries(folder()), QStringList{u"sub"_s});
    EXPECT_TRUE(entries(folder() + u"/sub"_s).isEmpty());
}

// The slash and the null character are the two characters a Unix file name cannot hold. With the
// extension added, "sub/" would become the hidden file ".htm" inside sub, and "/" would become
// "/.htm" at the top of the file system.
INSTANTIATE_TEST_SUITE_P(
    Names, PageFileRefusedNames,
    testing::Values(RefusedName{"IntoASubfolder", u"sub/xândan"_s, u"\"/\""_s},
                    RefusedName{"UpOneFolder", u"../xândan"_s, u"\"/\""_s},
                    RefusedName{"AbsolutePath", u"@ROOT@/xândan"_s, u"\"/\""_s},
                    RefusedName{"TrailingSlash", u"sub/"_s, u"\"/\""_s},
                    RefusedName{"SlashAlone", u"/"_s, u"\"/\""_s},
                    RefusedName{"NullCharacter", u"xân"_s + QChar(u'\0') + u"dan"_s,
                                u"null character"_s},
                    RefusedName{"Empty", QString(), u"empty"_s}));

// --- Writes that fail --------------------------------------------------------------

TEST_F(PageFileTest, ReadOnlyFolderKeepsTheOlderPage)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; FileSizeLimitKeepsTheOlderPage "
                        "covers a failing write for root";

    // The forms of kardan are stored under the name xândan, so reading the file back tells the
    // older page from the one whose save fails.
    const QByteArray older = pageFor(u"kardan"_s);
    ASSERT_EQ(PageFile::save(folder(), u"xândan"_s, older).status, PageFile::Status::Saved);
    // Only the folder loses its write permission, which bars creating, renaming and removing
    // entries in it. The page file keeps its own permissions, yet the save is still expected to
    // fail.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));

    const PageFile::Result r = PageFile::save(folder(), u"xândan"_s, pageFor(u"xândan"_s));
    // Restored before the checks, since the temporary root can remove the page at the end only if
    // its folder is writable again.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
    // The path is filled in even when the write fails, and the older page is read back through it
    // below.
    EXPECT_EQ(r.path, folder() + u"/xândan.htm"_s);
    EXPECT_TRUE(r.message.contains(u"\"xândan.htm\""_s)) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(systemReason(EACCES))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(r.path), older);
    EXPECT_EQ(entries(folder()), QStringList{u"xândan.htm"_s});
}

// A file size limit binds root too, and fails the write part way as a full disk does.
TEST_F(PageFileTest, FileSizeLimitKeepsTheOlderPage)
{
    const QByteArray older = "<html>older</html>\r\n"_ba;
    writeFile(folder() + u"/xândan.htm"_s, older);
    const QByteArray page = pageFor(u"xândan"_s);

    rlimit saved{};
    // The limit holds for the whole process, so the present one is kept to be put back after the
    // single save under test.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // privileges could not raise it again.
    limited.rlim_cur = 1024;
    // A page of 1024 bytes or fewer would fit under the limit and the save would not fail at all.
    ASSERT_LT(limited.rlim_cur, rlim_t(page.size()));
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns the error EFBIG instead, the reason expected in the message.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const PageFile::Result r = PageFile::save(folder(), u"xândan"_s, page);
    // Limit and handler are put back before the checks, so that nothing else the test program
    // writes is cut off.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
    EXPECT_TRUE(r.message.contains(u"\"xândan.htm\""_s)) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(systemReason(EFBIG))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(r.path), older);
    // The part that was written before the limit struck must not stay behind as a second file.
    EXPECT_EQ(entries(folder()), QStringList{u"xândan.htm"_s});
}

TEST_F(PageFileTest, FolderThatIsAFileIsReportedAndLeftAlone)
{
    const QString notAFolder = root() + u"/plain"_s;
    writeFile(notAFolder, "plain text"_ba);

    const PageFile::Result r = PageFile::save(notAFolder, u"xândan"_s, pageFor(u"xândan"_s));
    EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
    EXPECT_TRUE(r.message.contains(u"\"xândan.htm\""_s)) << r.message.toStdString();
    // The path runs on through a regular file as if it were a folder, which the system reports as
    // ENOTDIR.
    EXPECT_TRUE(r.message.contains(systemReason(ENOTDIR))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(notAFolder), "plain text"_ba);
    EXPECT_EQ(entries(root()), (QStringList{u"plain"_s, u"program"_s}));
}

// File names are limited to 255 bytes of UTF-8, not 255 characters.
TEST_F(PageFileTest, NameTooLongForTheFileSystemIsReported)
{
    // With ".htm" the first name has 304 bytes. The second has only 134 characters, but its letter
    // takes two bytes in UTF-8, so it comes to 2 × 130 + 4 = 264 bytes and is too long as well.
    const QStringList tooLong{QString(300, u'a'), QString(130, u'ش')};
    for (const QString &text : tooLong) {
        SCOPED_TRACE(text.toUtf8().size());
        const PageFile::Result r = PageFile::save(folder(), text, pageFor(u"xândan"_s));
        // Length does not make a name invalid: the save is tried, and the file system's own error
        // is reported.
        EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
        EXPECT_TRUE(r.message.contains(u"could not be saved"_s)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(systemReason(ENAMETOOLONG))) << r.message.toStdString();
        EXPECT_TRUE(entries(folder()).isEmpty());
    }
}

// A name of any length gives a message short enough to read, cut in the middle.
TEST_F(PageFileTest, VeryLongNameIsCutInTheMessage)
{
    const QString text = u"dust "_s + QString(100000, u'x') + u"an"_s;
    const PageFile::Result r = PageFile::save(folder(), text, pageFor(u"xândan"_s));
    EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
    EXPECT_LT(r.message.size(), 200) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(u"\"dust xxx"_s)) << r.message.toStdString();
    // The ellipsis has to stand directly before the last 19 characters of the file name: 13 x and
    // "an.htm". The end stays readable, extension included.
    EXPECT_TRUE(r.message.contains(u"…"_s + QString(13, u'x') + u"an.htm\""_s))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(systemReason(ENAMETOOLONG))) << r.message.toStdString();
    EXPECT_TRUE(entries(folder()).isEmpty());
}

// A name just short enough for the file system: the first page is saved; replacing it
// either succeeds whole or fails with a reason the user can read, the older page whole.
TEST_F(PageFileTest, LongestNamesAreReplacedWholeOrLeftWhole)
{
    const QString text(251, u'a'); // 255 bytes with ".htm"
    const QByteArray older = pageFor(u"kardan"_s);
    const QByteArray newer = pageFor(u"xândan"_s);
    ASSERT_EQ(PageFile::save(folder(), text, older).status, PageFile::Status::Saved);

    const PageFile::Result r = PageFile::save(folder(), text, newer);
    // Either outcome passes, but the file must hold exactly the page that the status implies.
    if (r.status == PageFile::Status::Saved) {
        EXPECT_EQ(pagetext::readFile(r.path), newer);
    } else {
        EXPECT_EQ(r.status, PageFile::Status::WriteFailed);
        // A QFile that has done nothing gives Qt's text for an unknown error. A message ending in
        // it would tell the user no reason.
        EXPECT_FALSE(r.message.endsWith(QFile().errorString())) << r.message.toStdString();
        EXPECT_EQ(pagetext::readFile(r.path), older);
    }
    EXPECT_EQ(entries(folder()), QStringList{text + u".htm"_s});
}

} // namespace
