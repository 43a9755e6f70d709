#include "SpellingFile.h"

namespace mrk {

QString SpellingFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

SpellingFile::Result SpellingFile::load(const QString &path)
{
    const DataFile::Contents contents = DataFile::read(path);
    Result result;
    result.status = contents.status;
    result.reason = contents.reason;
    if (contents.status == Status::Loaded)
        result.table = readSpellingTable(contents.bytes);
    return result;
}

} // namespace mrk
