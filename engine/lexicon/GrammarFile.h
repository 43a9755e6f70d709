#pragma once

#include "DataFile.h"

#include "GrammarTable.h"

#include <QString>

namespace mrk {

// The grammar file beside the program, read whole. Unlike the verb list it may be missing:
// every verb then follows the general rules alone (transitive, a "have" compound with
// dâštan, a spoken stem as written), as a verb the file does not name does.
class GrammarFile
{
public:
    using Status = DataFile::Status;

    struct Result
    {
        Status status = Status::Missing;
        GrammarTable table; // empty unless loaded
        QString reason;     // the system's reason when not loaded
    };

    static constexpr const char16_t *FileName = u"grammar.txt";
    // The largest grammar file read, like the spelling file's limit: far above any real one.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    // "grammar.txt" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    // afterRead: see DataFile::read.
    static Result load(const QString &path, const DataFile::AfterRead &afterRead = {});

    // What the window's user should know about the file just read (see DataFile::problems).
    static QString problems(const Result &result);
};

} // namespace mrk
