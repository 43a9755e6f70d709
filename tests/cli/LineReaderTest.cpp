// Standard input cut into lines: line ends split across reads, and lines too long to take.
#include "LineReader.h"

#include <QIODevice>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Result = mrk::LineReader::Result;
// The limit counts the bytes of the line without its end: Max letters followed by \r\n still make
// a line that is taken.
constexpr qsizetype Max = mrk::LineReader::MaxLineBytes;

// A pipe's reads: each returns the next chunk written to it, or as much of it as was
// asked for. It keeps count of the bytes handed over.
class PipeInput : public QIODevice
{
public:
    // No chunk may be empty, since it would give a read of 0 bytes, just as the end of the input
    // does.
    explicit PipeInput(QList<QByteArray> chunks)
        : m_chunks(std::move(chunks))
    {
        // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, which would blur
        // the chunk borders these tests depend on.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override
    {
        return true;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // With the chunks used up, each further read gives 0 bytes, and the tests expect the
        // reader to report End from then on.
        if (m_chunks.isEmpty())
            return 0;
        QByteArray &chunk = m_chunks.first();
        // A chunk larger than the request is handed out in parts: 10 bytes asked for 4 at a time
        // come as 4, 4 and 2. Two chunks are not joined in one call, even when there is room for
        // both.
        const qint64 size = std::min<qint64>(chunk.size(), maxSize);
        std::copy(chunk.begin(), chunk.begin() + size, data);
        chunk.remove(0, size);
        // A chunk left behind empty would make the next read return 0 and hide the chunks after
        // it.
        if (chunk.isEmpty())
            m_chunks.removeFirst();
        return size;
    }
    qint64 writeData(const char *, qint64) override
    {
        return -1;
    }

private:
    QList<QByteArray> m_chunks;
};

// What readLine() gave, in order: "line:" and the line, or "long:" and the size and first
// bytes of the beginning handed over.
QStringList readAll(const QList<QByteArray> &chunks)
{
    PipeInput input(chunks);
    // The reader works through a pointer to the input, so the input is declared first and outlives
    // it.
    mrk::LineReader reader(&input);
    QStringList results;
    QByteArrayView line;
    for (Result result; (result = reader.readLine(line)) != Result::End;) {
        // The view owns no bytes, so its text is copied into the result before the next call. A
        // line may be shorter than 12 bytes and its cut is bounded by its size: "zadan" gives
        // line:zadan/5. The beginning of a long line needs no such bound, being expected to hold
        // Max bytes.
        if (result == Result::Line)
            results.append(u"line:"_s
                           + QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), 12)))
                           + u'/' + QString::number(line.size()));
        else
            results.append(u"long:"_s + QString::fromUtf8(line.first(12)) + u'/'
                           + QString::number(line.size()));
        // Stops after eleven results, more than any case expects, so a reader that never reaches
        // End fails the comparison instead of looping on.
        if (results.size() > 10)
            break;
    }
    return results;
}

// The size must be at least 4, or putting "abcd" at the front would make the result longer than
// asked. That front shows whether the bytes handed over are the start of the line or a later part
// of it.
QByteArray letters(qsizetype size)
{
    QByteArray bytes(size, 'k');
    bytes.replace(0, 4, "abcd");
    return bytes;
}

struct LineCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    QList<QByteArray> chunks;
    QStringList expected;
};

class LineReaderCases : public testing::TestWithParam<LineCase>
{};

TEST_P(LineReaderCases, GivesEachLineOrTheBeginningOfOneTooLong)
{
    EXPECT_EQ(readAll(GetParam().chunks), GetParam().expected);
}

const QString MaxLine = u"line:abcdkkkkkkkk/%1"_s.arg(Max);
// The size is Max here too: however long the line, only its first Max bytes are handed over and
// the rest is skipped.
const QString TooLong = u"long:abcdkkkkkkkk/%1"_s.arg(Max);

// In the first case \r ends one read and \n starts the next; taken as two ends they would give an
// empty line between kardan and zadan. In the case of many reads, 40 chunks of Max bytes and "kk"
// form a single line, reported once. A long last line without an end is followed by End, not by an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    LineReader, LineReaderCases,
    testing::Values(
        LineCase{"EndsSplitAcrossReads",
                 {"kar", "dan\r", "\nza", "dan"},
                 {u"line:kardan/6"_s, u"line:zadan/5"_s}},
        LineCase{
            "EmptyLinesAreLines", {"\n\r\n", "a"}, {u"line:/0"_s, u"line:/0"_s, u"line:a/1"_s}},
        LineCase{
            "TheLongestLineIsTaken", {letters(Max) + "\nzadan\n"}, {MaxLine, u"line:zadan/5"_s}},
        LineCase{"TheLongestLineEndedByCrLfIsTaken",
                 {letters(Max) + "\r", "\nzadan"},
                 {MaxLine, u"line:zadan/5"_s}},
        LineCase{"TheLongestLineWithoutEndIsTaken", {letters(Max)}, {MaxLine}},
        LineCase{
            "OneByteMoreIsTooLong", {letters(Max + 1) + "\nzadan\n"}, {TooLong, u"line:zadan/5"_s}},
        LineCase{"OneByteMoreBeforeCrLfIsTooLong",
                 {letters(Max + 1) + "\r", "\n", "zadan\n"},
                 {TooLong, u"line:zadan/5"_s}},
        LineCase{"ALineOfManyReadsIsSkippedToItsEnd",
                 QList<QByteArray>(40, letters(Max)) + QList<QByteArray>{"kk\r\nzadan\r\n"},
                 {TooLong, u"line:zadan/5"_s}},
        LineCase{"ALongLastLineEndsTheInput", {letters(3 * Max), letters(Max)}, {TooLong}},
        LineCase{"TwoLongLinesInARow",
                 {"kardan\n" + letters(Max + 10) + "\n" + letters(2 * Max) + "\nzadan"},
                 {u"line:kardan/6"_s, TooLong, TooLong, u"line:zadan/5"_s}}),
    [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

TEST(LineReader, AWholeLineWaitingIsToldApartFromOneStillArriving)
{
    PipeInput input({"kardan\nza", "dan\n"});
    mrk::LineReader reader(&input);
    QByteArrayView line;
    // An assertion that stops the test, because the view means nothing for the later checks unless
    // a line was given.
    ASSERT_EQ(reader.readLine(line), Result::Line);
    EXPECT_FALSE(reader.hasCompleteLine()); // "za" waits for the rest of its line
    ASSERT_EQ(reader.readLine(line), Result::Line);
    EXPECT_EQ(line, "zadan");
    EXPECT_FALSE(reader.hasCompleteLine());
    EXPECT_EQ(reader.readLine(line), Result::End);
    // Asking again after the end has to give End again.
    EXPECT_EQ(reader.readLine(line), Result::End);
}

} // namespace
