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
        const qsizetype newline = m_buffer.indexOf('\n', m_start);
        if (newline >= 0) {
            line = withoutCarriageReturn(
                QByteArrayView(m_buffer.constData() + m_start, newline - m_start));
            m_start = newline + 1;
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
    return m_buffer.indexOf('\n', m_start) >= 0;
}

} // namespace mrk
