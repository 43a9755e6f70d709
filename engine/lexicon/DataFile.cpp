#include "DataFile.h"

#include "FileDescriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

DataFile::Contents failure(DataFile::Status status, const QString &reason)
{
    DataFile::Contents contents;
    contents.status = status;
    contents.reason = reason;
    return contents;
}

// Reads from the file's start into the whole of buffer, or up to the file's end; the count
// read, or -1 with errno set.
qsizetype readAt(int fd, QByteArray &buffer)
{
    qsizetype got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::pread(fd, buffer.data() + got, size_t(buffer.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Whether the file holds these bytes from its start, as many and no more, read a chunk at
// a time into room of its own rather than into a second copy of the file: 1 when it does,
// 0 when not, -1 with errno set when it cannot be read.
int holdsAgain(int fd, QByteArrayView bytes)
{
    constexpr qsizetype Chunk = qsizetype(64) << 10;
    QByteArray chunk(Chunk, Qt::Uninitialized);
    qsizetype at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, chunk.data(), size_t(Chunk), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            return at == bytes.size() ? 1 : 0;
        if (at + n > bytes.size()
            || std::memcmp(chunk.constData(), bytes.data() + at, size_t(n)) != 0)
            return 0;
        at += n;
    }
}

QString tooLarge(qint64 maxBytes)
{
    return QCoreApplication::translate("DataFile", "Larger than the limit of %1")
        .arg(DataFile::sizeText(maxBytes));
}

} // namespace

QString DataFile::besideProgram(const char16_t *fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(fileName));
}

QString DataFile::sizeText(qint64 bytes)
{
    constexpr qint64 Mebibyte = qint64(1) << 20;
    constexpr qint64 Kibibyte = qint64(1) << 10;
    if (bytes >= Mebibyte && bytes % Mebibyte == 0)
        return u"%1 MiB"_s.arg(bytes / Mebibyte);
    if (bytes >= Kibibyte && bytes % Kibibyte == 0)
        return u"%1 KiB"_s.arg(bytes / Kibibyte);
    return u"%1 bytes"_s.arg(bytes);
}

DataFile::Contents DataFile::read(const QString &path, qint64 maxBytes, const AfterRead &afterRead)
{
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 1; attempt <= ReadAttempts; ++attempt) {
        // Without waiting: a pipe with no writer would block the open itself.
        const FileDescriptor file(
            ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (file.fd() < 0) {
            const int error = errno;
            // A dangling link, or a folder on the way that is not there, names nothing.
            const bool missing = error == ENOENT || error == ENOTDIR;
            return failure(missing ? Status::Missing : Status::Unreadable, qt_error_string(error));
        }
        struct stat before
        {};
        if (::fstat(file.fd(), &before) != 0)
            return failure(Status::Unreadable, qt_error_string(errno));
        if (S_ISDIR(before.st_mode))
            return failure(Status::NotOrdinary, qt_error_string(EISDIR));
        if (!S_ISREG(before.st_mode)) {
            return failure(Status::NotOrdinary,
                           QCoreApplication::translate("DataFile", "Not an ordinary file"));
        }
        if (before.st_size > maxBytes)
            return failure(Status::Unreadable, tooLarge(maxBytes));

        Contents contents;
        try {
            // One byte more than the size says: a file that grew shows as changed.
            contents.bytes.resize(qsizetype(before.st_size) + 1);
        } catch (const std::bad_alloc &) {
            return failure(Status::Unreadable, qt_error_string(ENOMEM));
        }
        const qsizetype got = readAt(file.fd(), contents.bytes);
        if (got < 0)
            return failure(Status::Unreadable, qt_error_string(errno));
        if (afterRead)
            afterRead(attempt);
        // Read a second time from its start: a write already under way when the first
        // reading began may leave the size and the times as they were (they change at the
        // clock's coarse ticks), but not the bytes of both readings alike.
        const int same = holdsAgain(file.fd(), QByteArrayView(contents.bytes.constData(), got));
        if (same < 0)
            return failure(Status::Unreadable, qt_error_string(errno));
        struct stat after
        {};
        if (::fstat(file.fd(), &after) != 0)
            return failure(Status::Unreadable, qt_error_string(errno));
        if (got == qsizetype(before.st_size) && same == 1 && sameFile(before, after)) {
            contents.bytes.resize(got);
            contents.status = Status::Loaded;
            return contents;
        }
        // Changed while it was read: the bytes may be half of one version and half of
        // another. Read it again, as it is now.
    }
    return failure(Status::Unreadable, QCoreApplication::translate(
                                           "DataFile", "The file kept changing while it was read"));
}

QString DataFile::problems(const QString &fileName, Status status, const QString &reason,
                           const QList<qsizetype> &skippedLines)
{
    switch (status) {
    case Status::Missing: return QString();
    case Status::NotOrdinary:
    case Status::Unreadable: return u"%1 could not be read (%2)."_s.arg(fileName, reason);
    case Status::Loaded: break;
    }
    if (skippedLines.isEmpty())
        return QString();
    constexpr qsizetype MaxNamed = 10;
    QStringList numbers;
    for (const qsizetype line : skippedLines.first(qMin(skippedLines.size(), MaxNamed)))
        numbers.append(QString::number(line));
    if (skippedLines.size() > MaxNamed)
        numbers.append(u"\u2026"_s);
    const QString lines = skippedLines.size() == 1 ? u"1 line"_s
                                                   : u"%1 lines"_s.arg(skippedLines.size());
    return u"%1: %2 skipped, not an entry: %3"_s.arg(fileName, lines, numbers.join(u", "_s));
}

} // namespace mrk
