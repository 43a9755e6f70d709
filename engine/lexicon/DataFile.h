#pragma once

#include <QByteArray>
#include <QString>

namespace mrk {

// A data file that lies beside the program (the verb list, the spellings), read whole.
class DataFile
{
public:
    enum class Status {
        Loaded,
        Missing,    // no ordinary file at the path (nothing there, a folder, a device...)
        Unreadable, // an ordinary file that could not be opened or read
    };

    struct Contents
    {
        Status status = Status::Missing;
        QByteArray bytes; // empty unless loaded
        QString reason;   // the system's reason when not loaded
    };

    // The file of that name in the folder of the running executable (links resolved),
    // never the current folder. Needs a QCoreApplication.
    static QString besideProgram(const char16_t *fileName);

    // Reads an ordinary file whole. A pipe or a device is no data file: opening one could
    // block the program, so it counts as missing.
    static Contents read(const QString &path);
};

} // namespace mrk
