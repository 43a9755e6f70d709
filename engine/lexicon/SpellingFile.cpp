/*
 * Loads the spelling file into a table and words the outcome for the user. load() reports failure
 * through status and reason, lack of memory included, and problems() combines those with the
 * table's skipped lines.
 */
#include "SpellingFile.h"

#include <QStringList>

#include <cerrno>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString SpellingFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

SpellingFile::Result SpellingFile::load(const QString &path, const DataFile::AfterRead &afterRead)
{
    Result result;
    try {
        const DataFile::Contents contents = DataFile::read(path, MaxBytes, afterRead);
        result.status = contents.status;
        result.reason = contents.reason;
        if (contents.status == Status::Loaded)
            result.table = readSpellingTable(contents.bytes);
    } catch (const std::bad_alloc &) {
        // Status may already be Loaded when parsing runs out of memory, so everything filled in so
        // far is dropped first.
        result = Result();
        result.status = Status::Unreadable;
        result.reason = qt_error_string(ENOMEM);
    }
    return result;
}

QString SpellingFile::problems(const Result &result)
{
    return DataFile::problems(QString::fromUtf16(FileName), result.status, result.reason,
                              result.table.skippedLines());
}

} // namespace mrk
