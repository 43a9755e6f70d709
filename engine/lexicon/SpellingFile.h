#pragma once

#include "DataFile.h"

#include "SpellingTable.h"

#include <QString>

namespace mrk {

// The spelling file beside the program, read whole. Unlike the verb list it may be
// missing: every Persian spelling is then guessed from the Latin letters.
class SpellingFile
{
public:
    using Status = DataFile::Status;

    struct Result
    {
        Status status = Status::Missing;
        SpellingTable table; // empty unless loaded
        QString reason;      // the system's reason when not loaded
    };

    static constexpr const char16_t *FileName = u"spelling.txt";

    // The largest spelling file read, many times one spelling every Persian verb; a larger
    // file is unreadable and its reason names the limit.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    // "spelling.txt" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    static Result load(const QString &path, const DataFile::AfterRead &afterRead = {});

    // What a user of the window should know about the file read: the lines it skipped, or
    // why it was not read at all and the spellings are guessed. Empty when it was read
    // whole, and when there is no file, which is no fault.
    static QString problems(const Result &result);
};

} // namespace mrk
