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

    // "spelling.txt" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    static Result load(const QString &path);
};

} // namespace mrk
