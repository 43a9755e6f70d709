// The runner in-process, on devices that stand for a pipe: when answers are written
// against when input is read, and the order of records and error lines.
#include "CliRunner.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Everything written to standard output and standard error, write by write, in order.
struct WriteLog
{
    QList<QByteArray> writes; // each prefixed with "out:" or "err:"

    QByteArray output() const
    {
        QByteArray all;
        for (const QByteArray &write : writes) {
            if (write.startsWith("out:"))
                all += write.mid(4);
        }
        return all;
    }
};

class LoggedOutput : public QIODevice
{
public:
    LoggedOutput(WriteLog &log, QByteArray tag)
        : m_log(log)
        , m_tag(std::move(tag))
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override
    {
        return -1;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_log.writes.append(m_tag + QByteArray(data, size));
        return size;
    }

private:
    WriteLog &m_log;
    QByteArray m_tag;
};

// A disk that fills or a pipe whose reader goes: each write is logged; the first few
// bytes are taken, as a pipe takes what its reader read before it went, and every write
// after them fails with a reason.
class FailingOutput : public QIODevice
{
public:
    FailingOutput(WriteLog &log, QByteArray tag, qint64 taken)
        : m_log(log)
        , m_tag(std::move(tag))
        , m_taken(taken)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override
    {
        return -1;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_log.writes.append(m_tag + QByteArray(data, size));
        if (m_taken > 0) {
            const qint64 taken = std::min(size, m_taken);
            m_taken -= taken;
            return taken;
        }
        setErrorString(u"No space left on device"_s);
        return -1;
    }

private:
    WriteLog &m_log;
    QByteArray m_tag;
    qint64 m_taken;
};

// Standard input as a pipe hands it over: each read returns the next chunk that was
// written to it, however much was asked for. It notes how many writes had been made
// before each read.
class ChunkedInput : public QIODevice
{
public:
    ChunkedInput(const WriteLog &log, QList<QByteArray> chunks)
        : m_log(log)
        , m_chunks(std::move(chunks))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override
    {
        return true;
    }

    QList<qsizetype> writesBeforeRead;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        writesBeforeRead.append(m_log.writes.size());
        if (m_chunks.isEmpty())
            return 0;
        const QByteArray chunk = m_chunks.takeFirst();
        EXPECT_LE(chunk.size(), maxSize);
        std::copy(chunk.begin(), chunk.end(), data);
        return chunk.size();
    }
    qint64 writeData(const char *, qint64) override
    {
        return -1;
    }

private:
    const WriteLog &m_log;
    QList<QByteArray> m_chunks;
};

class CliRunnerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(u"list.csv"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kardan,kon\r\nzadan,zan\r\n");
    }

    // Runs with the inputs on standard input, in these chunks; the exit status.
    int run(const QList<QByteArray> &chunks, const QStringList &options = {u"--json"_s})
    {
        input = std::make_unique<ChunkedInput>(log, chunks);
        LoggedOutput out(log, "out:");
        LoggedOutput err(log, "err:");
        return mrk::CliRunner(input.get(), &out, &err)
            .run(QStringList{u"morvelka-cli"_s, u"--verblist"_s, dir.filePath(u"list.csv"_s)}
                 + options);
    }

    // The same with standard output or standard error failing as FailingOutput fails.
    int runFailing(const QList<QByteArray> &chunks, bool failingOut, qint64 taken,
                   const QStringList &options = {u"--json"_s})
    {
        input = std::make_unique<ChunkedInput>(log, chunks);
        LoggedOutput out(log, "out:");
        LoggedOutput err(log, "err:");
        FailingOutput failing(log, failingOut ? "out:" : "err:", taken);
        QIODevice *failed = &failing;
        return mrk::CliRunner(input.get(), failingOut ? failed : &out, failingOut ? &err : failed)
            .run(QStringList{u"morvelka-cli"_s, u"--verblist"_s, dir.filePath(u"list.csv"_s)}
                 + options);
    }

    // The first line of the record of each accepted input.
    static QByteArray record(const char *input)
    {
        return "out:{\"input\":\""_ba + input + "\",";
    }

    QTemporaryDir dir;
    WriteLog log;
    std::unique_ptr<ChunkedInput> input;
};

TEST_F(CliRunnerTest, EachLineIsAnsweredBeforeTheNextIsRead)
{
    EXPECT_EQ(run({"kardan\n", "zadan\n"}), 0);
    ASSERT_EQ(log.writes.size(), 2);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_TRUE(log.writes[1].startsWith(record("zadan")));
    // Read 1 brought kardan, read 2 zadan, read 3 the end: each after the answer before.
    EXPECT_EQ(input->writesBeforeRead, (QList<qsizetype>{0, 1, 2}));
}

TEST_F(CliRunnerTest, LinesThatArrivedTogetherAreAnsweredInOneWrite)
{
    EXPECT_EQ(run({"kardan\nzadan\r\nkardan\n"}), 0);
    ASSERT_EQ(log.writes.size(), 1);
    EXPECT_EQ(log.writes[0].count('\n'), 3);
    EXPECT_EQ(input->writesBeforeRead, (QList<qsizetype>{0, 1}));
}

TEST_F(CliRunnerTest, ALineSplitAcrossReadsIsAnsweredOnceWhole)
{
    // The CR of a CR LF in one read, its LF in the next; the last line has no end.
    EXPECT_EQ(run({"kar", "dan\r", "\nza", "dan"}), 0);
    ASSERT_EQ(log.writes.size(), 2);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_TRUE(log.writes[1].startsWith(record("zadan")));
    EXPECT_EQ(input->writesBeforeRead, (QList<qsizetype>{0, 0, 0, 1, 1}));
}

TEST_F(CliRunnerTest, ARejectedLineIsToldBetweenTheRecordsAroundIt)
{
    EXPECT_EQ(run({"kardan\nraft\nzadan\n"}), 1);
    ASSERT_EQ(log.writes.size(), 3);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_EQ(log.writes[1], "err:morvelka-cli: \"raft\": What you have entered is not a verb.\n");
    EXPECT_TRUE(log.writes[2].startsWith(record("zadan")));
}

TEST_F(CliRunnerTest, TablesFromStandardInputStandABlankLineApart)
{
    EXPECT_EQ(run({"kardan\n", "zadan\n"}, {}), 0);
    const QList<QByteArray> tables = log.output().split('\n');
    ASSERT_EQ(tables.size(), 2 * 33 + 1 + 1);
    EXPECT_EQ(tables[0], "kardan");
    EXPECT_EQ(tables[33], "");
    EXPECT_EQ(tables[34], "zadan");
    EXPECT_TRUE(tables[35].isEmpty() && tables.last().isEmpty());
}

TEST_F(CliRunnerTest, AFailedWriteStopsTheRunWithItsReason)
{
    // A write that takes nothing fails at once. One that takes part of a record is no
    // failure yet: the rest is sent again, and that write gives the reason.
    for (const qint64 taken : {0, 10}) {
        SCOPED_TRACE(taken);
        log = {};
        EXPECT_EQ(runFailing({"kardan\n", "zadan\n", "kardan\n"}, true, taken), 3);
        ASSERT_EQ(log.writes.size(), taken == 0 ? 2 : 3);
        EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
        if (taken > 0) {
            EXPECT_EQ(log.writes[1].mid(4), log.writes[0].mid(4 + taken));
        }
        EXPECT_EQ(log.writes.last(), "err:morvelka-cli: write error: No space left on device\n");
        // No line is read after the one whose answer could not be written.
        EXPECT_EQ(input->writesBeforeRead, (QList<qsizetype>{0}));
    }

    // The inputs on the command line stop at the first record that cannot be written.
    log = {};
    EXPECT_EQ(runFailing({}, true, 0, {u"--json"_s, u"kardan"_s, u"zadan"_s}), 3);
    ASSERT_EQ(log.writes.size(), 2);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_EQ(log.writes[1], "err:morvelka-cli: write error: No space left on device\n");
}

TEST_F(CliRunnerTest, AMessageThatCannotBeWrittenStopsTheRunToo)
{
    EXPECT_EQ(runFailing({"raft\n", "kardan\n"}, false, 0), 3);
    // The rejection, then the attempt to say why; kardan is never read nor answered.
    ASSERT_EQ(log.writes.size(), 2);
    EXPECT_TRUE(log.writes[0].startsWith("err:morvelka-cli: \"raft\""));
    EXPECT_EQ(log.writes[1], "err:morvelka-cli: write error: No space left on device\n");
    EXPECT_EQ(input->writesBeforeRead, (QList<qsizetype>{0}));
}

TEST_F(CliRunnerTest, BlankLinesAreSkipped)
{
    EXPECT_EQ(run({"\nkardan\n\n", "   \n\t \r\n\r\nzadan\n\n"}), 0);
    ASSERT_EQ(log.writes.size(), 2);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_TRUE(log.writes[1].startsWith(record("zadan")));
    EXPECT_EQ(log.output().count('\n'), 2);

    // A line with a letter in it is no blank line, and is checked as an input.
    log = {};
    EXPECT_EQ(run({"  x \n"}), 1);
    EXPECT_EQ(
        log.writes,
        (QList<QByteArray>{"err:morvelka-cli: \"  x \": What you have entered is not a verb.\n"}));
}

TEST_F(CliRunnerTest, ATooLongLineIsRejectedByItsBeginningAndTheRestSkipped)
{
    // Over a megabyte of one line, read as a pipe hands it over, then a line to answer.
    const QByteArray longLine = QByteArray(100, 'x') + QByteArray(1 << 20, 'k') + "an\n";
    QList<QByteArray> chunks{"kardan\n"};
    for (qsizetype i = 0; i < longLine.size(); i += 60000)
        chunks.append(longLine.mid(i, 60000));
    chunks.append("zadan\n");
    EXPECT_EQ(run(chunks), 1);
    ASSERT_EQ(log.writes.size(), 3);
    EXPECT_TRUE(log.writes[0].startsWith(record("kardan")));
    EXPECT_EQ(log.writes[1], "err:morvelka-cli: \"" + QByteArray(80, 'x')
                                 + "\u2026\": line longer than 65536 bytes, skipped\n");
    EXPECT_TRUE(log.writes[2].startsWith(record("zadan")));
}

TEST_F(CliRunnerTest, ARejectedInputIsQuotedShortAndEscaped)
{
    // Not an infinitive: 100 letters, with ESC and BEL among the first 80.
    const QString input = u"\u001b[2J"_s + QString(93, u'k') + u"\u0007ar"_s;
    EXPECT_EQ(run({}, {u"--json"_s, input}), 1);
    EXPECT_EQ(log.writes,
              (QList<QByteArray>{u"err:morvelka-cli: \"\\u001b[2J"_s.toUtf8() + QByteArray(76, 'k')
                                 + "\u2026\": Please insert infinitive form\n"}));
}

} // namespace
