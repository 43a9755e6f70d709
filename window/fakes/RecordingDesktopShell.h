#pragma once

#include "DesktopShell.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace mrk {

// Records what the window hands to the desktop shell, in order.
class RecordingDesktopShell final : public DesktopShell
{
public:
    void openDocument(const QString &relativePath) override { documents.append(relativePath); }
    void openUrl(const QUrl &url) override { urls.append(url); }

    QList<QString> documents;
    QList<QUrl> urls;
};

} // namespace mrk
