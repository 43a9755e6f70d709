#include "ExportFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mrk {

namespace {

// The folder as an absolute path, or nothing when it is not a folder that is there.
QString existingFolder(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo folder(path);
    return folder.isDir() ? QDir::cleanPath(folder.absoluteFilePath()) : QString();
}

} // namespace

QString ExportFolder::chosen(const QString &remembered)
{
    // A remembered folder is absolute; one that is not came from elsewhere and is left.
    if (QDir::isAbsolutePath(remembered)) {
        if (const QString folder = existingFolder(remembered); !folder.isEmpty())
            return folder;
    }
    // The documents folder is named even where it was never made.
    const QString documents = existingFolder(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!documents.isEmpty())
        return documents;
    const QString home = existingFolder(QDir::homePath());
    return home.isEmpty() ? QDir::rootPath() : home;
}

} // namespace mrk
