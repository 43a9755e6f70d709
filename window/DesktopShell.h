#pragma once

#include <QString>
#include <QUrl>

namespace mrk {

// The desktop shell's open operation, behind which the footer links open their targets.
// Neither call waits for the opened program, and neither reports a failure.
class DesktopShell
{
public:
    virtual ~DesktopShell() = default;

    // A document given as a path relative to the current folder at the moment of the call.
    virtual void openDocument(const QString &relativePath) = 0;

    // A URL such as a mailto: link.
    virtual void openUrl(const QUrl &url) = 0;
};

} // namespace mrk
