/*
 * Finds the verb list file and reads it whole, either into a new list (load) or over one in use
 * (reload). Both go through readBytes, which settles the status and the reason first; bytes are
 * parsed only when it says Loaded.
 */
#include "VerbListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace mrk {

QString VerbListFile::defaultPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(FileName));
}

VerbListFile::Result VerbListFile::load(const QString &path)
{
    QByteArray bytes;
    Result result = readBytes(path, bytes);
    if (result.status == Status::Loaded)
        result.list = VerbList::read(bytes);
    return result;
}

// On success the fields go into list and the result's own list stays empty. On failure list keeps
// its fields.
VerbListFile::Result VerbListFile::reload(const QString &path, VerbList &list)
{
    list.dropIndex();
    QByteArray bytes;
    Result result = readBytes(path, bytes);
    if (result.status != Status::Loaded) {
        list.buildIndex(); // the bytes it kept give the same list again
        return result;
    }
    // The old fields go before the new ones are parsed, so the two lists are not held together;
    // from here the old list cannot be restored.
    list = VerbList();
    list = VerbList::read(bytes);
    return result;
}

VerbListFile::Result VerbListFile::readBytes(const QString &path, QByteArray &bytes)
{
    Result result;
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing is Missing too.
    if (!info.exists()) {
        result.status = Status::Missing;
        result.reason = qt_error_string(ENOENT);
        return result;
    }
    if (info.isDir()) {
        result.status = Status::Missing;
        result.reason = qt_error_string(EISDIR);
        return result;
    }
    if (!info.isFile()) {
        // A pipe or a device is not a list; opening one could block the program.
        result.status = Status::Missing;
        result.reason = QCoreApplication::translate("VerbListFile", "Not an ordinary file");
        return result;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    bytes = file.readAll();
    // readAll() has no failure value of its own: an empty array may be an empty file, which is
    // Loaded, or an error. Part of a file is dropped, never parsed as a shorter list.
    if (file.error() != QFileDevice::NoError) {
        bytes = QByteArray();
        result.status = Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    result.status = Status::Loaded;
    return result;
}

} // namespace mrk
