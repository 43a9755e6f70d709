// Export…: which file a choice in the save dialog writes, and the file written whole or
// not at all.
#include "FormsExport.h"
#include "ExportFile.h"
#include "KardanForms.h"
#include "PageText.h"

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
using mrk::ExportFile;
using mrk::FormsExport;
using mrk::tests::entries;
using mrk::tests::systemReason;
using mrk::tests::writeFile;
using Format = mrk::FormsExport::Format;

namespace {

// The order is a rule for the tests below as well: they take filters().at(0) as the CSV file type
// and filters().at(1) as the HTML one.
TEST(FormsExport, DialogOffersCsvThenHtml)
{
    const QStringList filters = FormsExport::filters();
    // ASSERT ends the test here on a shorter list, before at(1) would reach past its end.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters.at(0).contains(u"(*.csv)"_s));
    EXPECT_TRUE(filters.at(1).contains(u"*.html"_s));
}

// Each case runs the two calls in the order a save needs them: formatFor picks the format from
// path and file type, then completedPath adds a suffix where the path has none that is known. So
// "/tmp/kardan.HTML" with the CSV type gives Html and stays as typed, while "/tmp/kardan.txt" with
// the same type gives Csv and becomes "/tmp/kardan.txt.csv".
TEST(FormsExport, SuffixChoosesTheFormatBeforeTheFileType)
{
    const QString csv = FormsExport::filters().at(0);
    const QString html = FormsExport::filters().at(1);
    // The first three paths have a suffix that contradicts the file type, and the suffix wins,
    // whatever its case. The others have none that counts, so the file type decides; with a null
    // one the format falls back to CSV.
    const struct
    {
        QString path;
        QString filter;
        Format format;
        QString written;
    } cases[] = {
        {u"/tmp/kardan.csv"_s, html, Format::Csv, u"/tmp/kardan.csv"_s},
        {u"/tmp/kardan.HTML"_s, csv, Format::Html, u"/tmp/kardan.HTML"_s},
        {u"/tmp/kardan.htm"_s, csv, Format::Html, u"/tmp/kardan.htm"_s},
        {u"/tmp/kardan"_s, html, Format::Html, u"/tmp/kardan.html"_s},
        {u"/tmp/kardan"_s, csv, Format::Csv, u"/tmp/kardan.csv"_s},
        {u"/tmp/kardan.txt"_s, csv, Format::Csv, u"/tmp/kardan.txt.csv"_s},
        {u"/tmp/dust dâštan"_s, QString(), Format::Csv, u"/tmp/dust dâštan.csv"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Format format = FormsExport::formatFor(c.path, c.filter);
        EXPECT_EQ(format, c.format);
        // Takes the format just returned, not the expected one, so the two calls are tested as a
        // chain.
        EXPECT_EQ(FormsExport::completedPath(c.path, format), c.written);
    }
}

// The verb has to become one plain file name: leading spaces go, a slash turns into a space so
// that "sub/kardan" cannot point into a folder, and an empty verb gives "forms".
TEST(FormsExport, SuggestedNameIsTheVerb)
{
    EXPECT_EQ(FormsExport::suggestedName(u"dust dâštan"_s, Format::Csv), u"dust dâštan.csv"_s);
    EXPECT_EQ(FormsExport::suggestedName(u"  kardan"_s, Format::Html), u"kardan.html"_s);
    EXPECT_EQ(FormsExport::suggestedName(u"sub/kardan"_s, Format::Csv), u"sub kardan.csv"_s);
    EXPECT_EQ(FormsExport::suggestedName(QString(), Format::Csv), u"forms.csv"_s);
}

// Each test gets a new temporary folder, removed with the fixture, so entries(folder()) shows just
// what the test and the save left there.
class ExportFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would
        // otherwise build its paths on an empty folder name.
        ASSERT_TRUE(m_folder.isValid());
    }
    QString folder() const
    {
        return m_folder.path();
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(ExportFileTest, WritesTheFileAndReplacesAnOlderOneWhole)
{
    const QString path = folder() + u"/kardan.csv"_s;
    // Were the save to append to these bytes, or to leave a tail of them, the file would differ
    // from csv below.
    writeFile(path, QByteArray(10000, 'x'));
    const QByteArray csv = FormsExport::build(kardan::forms(), Format::Csv);

    const ExportFile::Result r = ExportFile::save(path, csv);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(pagetext::readFile(path), csv);
    EXPECT_EQ(entries(folder()), QStringList{u"kardan.csv"_s});
}

// A path below a regular file fails for root too.
TEST_F(ExportFileTest, FolderThatIsAFileIsReportedWithTheSystemsReason)
{
    const QString plain = folder() + u"/plain"_s;
    writeFile(plain, "plain text"_ba);

    const ExportFile::Result r = ExportFile::save(plain + u"/kardan.csv"_s, "x"_ba);
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.message.contains(u"\"" + plain + u"/kardan.csv\""_s)) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(systemReason(ENOTDIR))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(plain), "plain text"_ba);
    EXPECT_EQ(entries(folder()), QStringList{u"plain"_s});
}

TEST_F(ExportFileTest, ReadOnlyFolderKeepsTheOlderFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; FileSizeLimitKeepsTheOlderFile "
                        "covers a failing write for root";
    const QString path = folder() + u"/kardan.html"_s;
    writeFile(path, "older"_ba);
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));

    const ExportFile::Result r = ExportFile::save(path, "newer"_ba);
    // The right to write comes back before the checks, because the temporary folder cannot be
    // emptied without it.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.message.contains(systemReason(EACCES))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(path), "older"_ba);
    EXPECT_EQ(entries(folder()), QStringList{u"kardan.html"_s});
}

// A file size limit binds root too, and fails the write part way as a full disk does.
TEST_F(ExportFileTest, FileSizeLimitKeepsTheOlderFile)
{
    const QString path = folder() + u"/kardan.html"_s;
    writeFile(path, "older"_ba);
    const QByteArray page = FormsExport::build(kardan::forms(), Format::Html);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered: a process without privileges could not raise the hard one
    // again.
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    // A page of 1024 bytes or less would fit under the limit, and the save would have no failure
    // to report.
    ASSERT_LT(limited.rlim_cur, rlim_t(page.size()));
    // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with EFBIG instead, so this has to come before the limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ExportFile::Result r = ExportFile::save(path, page);
    // The limit holds for the whole process, so it is lifted before the checks write any report.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.message.contains(systemReason(EFBIG))) << r.message.toStdString();
    EXPECT_EQ(pagetext::readFile(path), "older"_ba);
    EXPECT_EQ(entries(folder()), QStringList{u"kardan.html"_s});
}

} // namespace
