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

} // namespace
