#include "DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace mrk {

QString DataFile::besideProgram(const char16_t *fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf16(fileName));
}

DataFile::Contents DataFile::read(const QString &path)
{
    Contents contents;
    const QFileInfo info(path);
    if (!info.exists()) {
        contents.reason = qt_error_string(ENOENT);
        return contents;
    }
    if (info.isDir()) {
        contents.reason = qt_error_string(EISDIR);
        return contents;
    }
    if (!info.isFile()) {
        contents.reason = QCoreApplication::translate("DataFile", "Not an ordinary file");
        return contents;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.status = Status::Unreadable;
        contents.reason = file.errorString();
        return contents;
    }
    contents.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.bytes = QByteArray();
        contents.status = Status::Unreadable;
        contents.reason = file.errorString();
        return contents;
    }
    contents.status = Status::Loaded;
    return contents;
}

} // namespace mrk
