#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace mrk {

// A data file that lies beside the program (the verb list, the spellings), read whole.
class DataFile
{
public:
    enum class Status {
        Loaded,
        Missing,     // nothing at the path, or a link that leads nowhere
        NotOrdinary, // something there that is no ordinary file: a folder, a pipe, a device
        Unreadable,  // an ordinary file that could not be opened or read, or one too large
    };

    struct Contents
    {
        Status status = Status::Missing;
        QByteArray bytes; // empty unless loaded
        QString reason;   // the system's reason when not loaded
    };

    // The longest field a data file may hold, far longer than any word or form: a field of
    // the verb list between two separators, a field of a spelling line between two tabs.
    static constexpr qsizetype MaxFieldBytes = qsizetype(4) << 20;

    // How often a file that changes while it is read is read again before it counts as
    // unreadable.
    static constexpr int ReadAttempts = 4;

    // Called after each first reading of the file and before the program looks at it again, with
    // the attempt's number from 1: where tests change the file under the reader.
    using AfterRead = std::function<void(int attempt)>;

    // The file of that name in the folder of the running executable (links resolved),
    // never the current folder. Needs a QCoreApplication.
    static QString besideProgram(const char16_t *fileName);

    // Reads an ordinary file whole, of at most maxBytes bytes. What the path is, is decided
    // from the one file opened, never from a look at the path before: a file replaced in
    // between cannot give two answers. A pipe or a device is opened without waiting and not
    // read. The file is read twice from its start; a file whose bytes differ between the
    // two readings, whose size or times change while it is read, or that ends early, is
    // read again from a fresh open, up to ReadAttempts times: never half of one version
    // and half of another.
    static Contents read(const QString &path, qint64 maxBytes, const AfterRead &afterRead = {});

    // What the user of an optional data file should know after it was read, in one line:
    // that it could not be read, and why, or which of its lines were skipped; empty for a
    // file read whole or missing.
    static QString problems(const QString &fileName, Status status, const QString &reason,
                            const QList<qsizetype> &skippedLines);

    // "256 MiB": a limit in the words of the messages that report it.
    static QString sizeText(qint64 bytes);
};

} // namespace mrk
