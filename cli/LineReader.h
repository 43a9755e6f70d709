#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace mrk {

// Splits a device's bytes into lines ended by LF or CR LF; a last line without an end
// counts too. It asks the device for more only when no whole line is left, and takes
// whatever the device has by then, so a terminal or a pipe is answered line by line.
//
// Each byte is looked at once for a line end, however the line arrives. A line longer
// than MaxLineBytes is not kept: the reader hands over its beginning, then drops the
// rest of it as it is read, so memory stays bounded by the limit and one read.
class LineReader
{
public:
    // The longest line, in bytes without its LF or CR LF, that readLine() hands over.
    static constexpr qsizetype MaxLineBytes = 64 * 1024;

    enum class Result {
        Line,    // a whole line
        TooLong, // the first MaxLineBytes bytes of a longer line, whose rest is skipped
        End,     // no more input
    };

    explicit LineReader(QIODevice *device);

    // The next line without its LF or CR LF, or the beginning of a line too long to take;
    // the view is valid until the next call. A read error ends the input.
    Result readLine(QByteArrayView &line);

    // True when a whole line has already been read from the device, so that the next
    // readLine() does not wait for it.
    bool hasCompleteLine() const;

private:
    static constexpr qsizetype ChunkSize = 64 * 1024;

    // Where the next LF from m_start is in m_buffer, or -1 when none has been read yet.
    qsizetype nextNewline() const;
    // Appends what the device has, up to ChunkSize, after dropping the lines already
    // handed over; false at the end of the input.
    bool readMore();
    // Drops the rest of a line too long to take, up to and with its LF.
    bool skipRestOfLine();

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_start = 0; // where the unread part of m_buffer begins
    // m_buffer holds no LF from m_start up to here, so a search goes on from here.
    mutable qsizetype m_searched = 0;
    bool m_atEnd = false;
    bool m_skipping = false; // the line being read is too long, and its rest is dropped
};

} // namespace mrk
