#include "QtDesktopShell.h"

#include <QDesktopServices>
#include <QDir>

namespace mrk {

void QtDesktopShell::openDocument(const QString &relativePath)
{
    QDesktopServices::openUrl(documentUrl(relativePath));
}

void QtDesktopShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QUrl QtDesktopShell::documentUrl(const QString &relativePath)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(relativePath));
}

} // namespace mrk
