#pragma once

#include "VerbList.h"

#include <QString>

namespace mrk {

// The verb list file beside the program, read whole.
class VerbListFile
{
public:
    enum class Status {
        Loaded,
        Missing,    // no ordinary file at the path (nothing there, a folder, a device...)
        Unreadable, // an ordinary file that could not be opened or read
    };

    struct Result
    {
        Status status = Status::Missing;
        VerbList list;
        QString reason; // the system's reason when not loaded
    };

    static constexpr const char16_t *FileName = u"verblist.csv";

    // "verblist.csv" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    static Result load(const QString &path);
};

} // namespace mrk
