/*
 * Turns the bytes of a device into lines through one buffer, in which m_start marks the first byte
 * not handed over and m_searched how far the search for an LF has gone. readLine() searches what
 * is buffered first and reads more only when no LF is there. After a line over the limit, the next
 * call first drops the rest of it.
 */
#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace mrk {

namespace {

QByteArrayView withoutCarriageReturn(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

LineReader::LineReader(QIODevice *device)
    : m_device(device)
{}

LineReader::Result LineReader::readLine(QByteArrayView &line)
{
    if (m_skipping && !skipRestOfLine())
        return Result::End;
    for (;;) {
        const qsizetype newline = nextNewline();
        const qsizetype end = newline >= 0 ? newline : m_buffer.size();
        const QByteArrayView pending(m_buffer.constData() + m_start, end - m_start);
        if (newline >= 0 || m_atEnd) {
            // Nothing left after the last LF is the end, not an empty line: "a\n" gives one line,
            // while "a" without an LF still gives one.
            if (newline < 0 && pending.isEmpty())
                return Result::End;
            m_start = newline >= 0 ? newline + 1 : end;
            m_searched = m_start;
            line = withoutCarriageReturn(pending);
            if (line.size() <= MaxLineBytes)
                return Result::Line;
            line = line.first(MaxLineBytes);
            return Result::TooLong;
        }
        // Without its end the line is already too long once it holds more than the
        // limit and a CR that may belong to a CR LF.
        if (pending.size() > MaxLineBytes + 1
            || (pending.size() == MaxLineBytes + 1 && !pending.endsWith('\r'))) {
            line = pending.first(MaxLineBytes);
            // Moving the marks leaves the bytes in place, so the view just set stays good until
            // the next call reads more.
            m_start = m_searched = m_buffer.size();
            m_skipping = true;
            return Result::TooLong;
        }
        if (!readMore())
            m_atEnd = true;
    }
}

bool LineReader::hasCompleteLine() const
{
    return !m_skipping && nextNewline() >= 0;
}

qsizetype LineReader::nextNewline() const
{
    const auto *from = m_buffer.constData() + m_searched;
    const auto *found = static_cast<const char *>(
        std::memchr(from, '\n', std::size_t(m_buffer.size() - m_searched)));
    // Kept at the LF found, so that asking again costs nothing.
    m_searched = found ? found - m_buffer.constData() : m_buffer.size();
    return found ? m_searched : -1;
}

bool LineReader::readMore()
{
    // Moves the buffered bytes, so views handed out earlier end here; m_searched shifts by the
    // same amount to keep its place.
    m_buffer.remove(0, m_start);
    m_searched -= m_start;
    m_start = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + ChunkSize);
    const qint64 read = m_device->read(m_buffer.data() + kept, ChunkSize);
    // A failed read returns -1, which counts as no bytes.
    m_buffer.resize(kept + std::max<qint64>(read, 0));
    return read > 0;
}

bool LineReader::skipRestOfLine()
{
    for (;;) {
        const qsizetype newline = nextNewline();
        if (newline >= 0) {
            m_start = m_searched = newline + 1;
            m_skipping = false;
            return true;
        }
        // Gives up all that is buffered before each read, so a long rest does not pile up.
        m_start = m_buffer.size();
        if (m_atEnd || !readMore()) {
            m_atEnd = true;
            m_skipping = false;
            return false;
        }
    }
}

} // namespace mrk
