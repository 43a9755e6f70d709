#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace mrk {

// Splits a device's bytes into lines ended by LF or CR LF; a last line without an end
// counts too. It asks the device for more only when no whole line is left, and takes
// whatever the device has by then, so a terminal or a pipe is answered line by line.
class LineReader
{
public:
    explicit LineReader(QIODevice *device);

    // The next line without its LF or CR LF, valid until the next call; false at the end
    // of the input. A read error ends the input.
    bool readLine(QByteArrayView &line);

    // True when a whole line has already been read from the device, so that the next
    // readLine() does not wait for it.
    bool hasCompleteLine() const;

private:
    static constexpr qsizetype ChunkSize = 64 * 1024;
    static constexpr qsizetype Unknown = -2;

    // Where the next LF from m_start is in m_buffer, or -1 when none has been read yet.
    qsizetype nextNewline() const;

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_start = 0;                 // where the unread part of m_buffer begins
    mutable qsizetype m_newline = Unknown; // nextNewline(), once found
    bool m_atEnd = false;
};

} // namespace mrk
