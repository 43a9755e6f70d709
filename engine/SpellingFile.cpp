/*
 * Reads a spelling table from a path into a Result: the path is checked first, then the whole file
 * is read and its bytes go to readSpellingTable(). Each failure returns early with a reason. A
 * path that names no ordinary file leaves the status at its initial value, while a failed open or
 * read sets Unreadable.
 */
#include "SpellingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace mrk {

QString SpellingFile::defaultPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(FileName));
}

SpellingFile::Result SpellingFile::load(const QString &path)
{
    Result result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.reason = qt_error_string(ENOENT);
        return result;
    }
    if (info.isDir()) {
        result.reason = qt_error_string(EISDIR);
        return result;
    }
    if (!info.isFile()) {
        // A pipe or a device is no spelling file; opening one could block the program.
        result.reason = QCoreApplication::translate("SpellingFile", "Not an ordinary file");
        return result;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got even when a read fails, so without this check a truncated
    // table would count as Loaded.
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    result.status = Status::Loaded;
    result.table = readSpellingTable(bytes);
    return result;
}

} // namespace mrk
