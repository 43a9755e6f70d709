/*
 * Reads the lexicon and the frequency file from the same folder into one Result, and puts both
 * outcomes into words for the user. DataFile does the reading and supplies status and reason; only
 * bytes it reports as Loaded are parsed. load() merges the ranks into the lexicon, while loadFor()
 * parses just what the given infinitives need.
 */
#include "LexiconFile.h"

#include <QDir>
#include <QFileInfo>

namespace mrk {

QString LexiconFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

LexiconFile::Result LexiconFile::load(const QString &path)
{
    Result result;
    const DataFile::Contents contents = DataFile::read(path, MaxBytes);
    result.status = contents.status;
    result.reason = contents.reason;
    // Without a lexicon the frequency file is not tried, so frequencyStatus keeps its default,
    // Missing.
    if (contents.status != Status::Loaded)
        return result;
    result.lexicon = readLexicon(contents.bytes);
    const QString frequencyPath = QFileInfo(path).dir().filePath(
        QString::fromUtf16(FrequencyFileName));
    const DataFile::Contents frequency = DataFile::read(frequencyPath, MaxBytes);
    result.frequencyStatus = frequency.status;
    result.frequencyReason = frequency.reason;
    // A failure here leaves result.status at Loaded: the lexicon is still returned, without the
    // added ranks.
    if (frequency.status == Status::Loaded) {
        const Lexicon ranks = readLexicon(frequency.bytes);
        result.lexicon.addRanks(ranks);
        result.frequencySkippedLines = ranks.skippedLines();
    }
    return result;
}

LexiconFile::Result LexiconFile::loadFor(const QString &path, const QStringList &infinitives)
{
    Result result;
    const DataFile::Contents contents = DataFile::read(path, MaxBytes);
    result.status = contents.status;
    result.reason = contents.reason;
    if (contents.status == Status::Loaded)
        result.lexicon = readLexiconOf(contents.bytes, infinitives);
    return result;
}

QString LexiconFile::problems(const Result &result)
{
    QString told = DataFile::problems(QString::fromUtf16(FileName), result.status, result.reason,
                                      result.lexicon.skippedLines());
    const QString frequency = DataFile::problems(QString::fromUtf16(FrequencyFileName),
                                                 result.frequencyStatus, result.frequencyReason,
                                                 result.frequencySkippedLines);
    // The space goes only between two messages, so a frequency message alone has no leading blank.
    if (!frequency.isEmpty())
        told += (told.isEmpty() ? QString() : QStringLiteral(" ")) + frequency;
    return told;
}

} // namespace mrk
