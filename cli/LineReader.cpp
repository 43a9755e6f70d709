#include "LineReader.h"

#include <QIODevice>

#include <algorithm>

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

bool LineReader::readLine(QByteArrayView &line)
{
    for (;;) {
        const qsizetype newline = nextNewline();
        if (newline >= 0) {
            line = withoutCarriageReturn(
                QByteArrayView(m_buffer.constData() + m_start, newline - m_start));
            m_start = newline + 1;
            m_newline = Unknown;
            return true;
        }
        if (m_atEnd) {
            if (m_start == m_buffer.size())
                return false;
            line = withoutCarriageReturn(QByteArrayView(m_buffer).sliced(m_start));
            m_start = m_buffer.size();
            return true;
        }
        m_buffer.remove(0, m_start);
        m_start = 0;
        m_newline = Unknown;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + ChunkSize);
        const qint64 read = m_device->read(m_buffer.data() + kept, ChunkSize);
        m_buffer.resize(kept + std::max<qint64>(read, 0));
        if (read <= 0)
            m_atEnd = true;
    }
}

bool LineReader::hasCompleteLine() const
{
    return nextNewline() >= 0;
}

qsizetype LineReader::nextNewline() const
{
    // Found once for both hasCompleteLine() and the readLine() after it.
    if (m_newline == Unknown)
        m_newline = m_buffer.indexOf('\n', m_start);
    return m_newline;
}

} // namespace mrk
