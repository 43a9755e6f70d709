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
        result = Result();
        result.status = Status::Unreadable;
        result.reason = qt_error_string(ENOMEM);
    }
    return result;
}

QString SpellingFile::problems(const Result &result)
{
    const QString file = QString::fromUtf16(FileName);
    switch (result.status) {
    case Status::Missing: return QString();
    case Status::NotOrdinary:
    case Status::Unreadable: return u"%1 could not be read (%2)."_s.arg(file, result.reason);
    case Status::Loaded: break;
    }
    const QList<qsizetype> &skipped = result.table.skippedLines();
    if (skipped.isEmpty())
        return QString();
    constexpr qsizetype MaxNamed = 10;
    QStringList numbers;
    for (const qsizetype line : skipped.first(qMin(skipped.size(), MaxNamed)))
        numbers.append(QString::number(line));
    if (skipped.size() > MaxNamed)
        numbers.append(u"\u2026"_s);
    const QString lines = skipped.size() == 1 ? u"1 line"_s : u"%1 lines"_s.arg(skipped.size());
    return u"%1: %2 skipped, not an entry: %3"_s.arg(file, lines, numbers.join(u", "_s));
}

} // namespace mrk
