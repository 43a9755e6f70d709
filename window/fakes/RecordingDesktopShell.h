#pragma once

#include "DesktopShell.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace mrk {

// Records what the window hands to the desktop shell, in order. With a failure set, every
// target fails for that reason, as a shell without a program for it would.
class RecordingDesktopShell final : public DesktopShell
{
public:
    void openDocument(const QString &relativePath) override
    {
        documents.append(relativePath);
        if (!failure.isEmpty())
            reportFailure(relativePath, failure);
    }

    void openUrl(const QUrl &url) override
    {
        urls.append(url);
        if (!failure.isEmpty())
            reportFailure(url.toString(), failure);
    }

    QList<QString> documents;
    QList<QUrl> urls;
    QString failure;
};

} // namespace mrk
