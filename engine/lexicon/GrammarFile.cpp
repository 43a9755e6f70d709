/*
 * Reads the grammar file from disk and hands its bytes to readGrammarTable, passing the read's
 * status and reason on to the caller.
 */
#include "GrammarFile.h"

namespace mrk {

QString GrammarFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

GrammarFile::Result GrammarFile::load(const QString &path, const DataFile::AfterRead &afterRead)
{
    const DataFile::Contents contents = DataFile::read(path, MaxBytes, afterRead);
    Result result;
    result.status = contents.status;
    result.reason = contents.reason;
    // Otherwise the table stays empty, and problems() reports from the status and reason alone.
    if (contents.status == Status::Loaded)
        result.table = readGrammarTable(contents.bytes);
    return result;
}

QString GrammarFile::problems(const Result &result)
{
    return DataFile::problems(QString::fromUtf16(FileName), result.status, result.reason,
                              result.table.skippedLines());
}

} // namespace mrk
