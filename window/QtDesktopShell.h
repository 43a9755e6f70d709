#pragma once

#include "DesktopShell.h"

namespace mrk {

// Opens documents and URLs with the desktop's registered programs (QDesktopServices).
class QtDesktopShell final : public DesktopShell
{
public:
    void openDocument(const QString &relativePath) override;
    void openUrl(const QUrl &url) override;

    // The file URL of a relative path, resolved against the current folder as it is now:
    // the program never changes it, so it is the folder the program was started in.
    static QUrl documentUrl(const QString &relativePath);
};

} // namespace mrk
