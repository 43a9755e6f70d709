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
    Result result;
    const QFileInfo info(path);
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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    result.status = Status::Loaded;
    result.list = readVerbList(bytes);
    return result;
}

} // namespace mrk
