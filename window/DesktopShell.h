#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

namespace mrk {

// The desktop shell's open operation, behind which the footer links open their targets.
// Neither call waits for the opened program. A target that cannot be opened is told to the
// failure handler, at once or once the shell has learnt it.
class DesktopShell
{
public:
    // The target as it was handed over (a relative path or a URL) and why it did not open.
    using FailureHandler = std::function<void(const QString &target, const QString &reason)>;

    virtual ~DesktopShell() = default;

    void setFailureHandler(FailureHandler handler)
    {
        m_failureHandler = std::move(handler);
    }

    // A document given as a path relative to the current folder at the moment of the call.
    virtual void openDocument(const QString &relativePath) = 0;

    // A URL such as a mailto: link.
    virtual void openUrl(const QUrl &url) = 0;

protected:
    void reportFailure(const QString &target, const QString &reason) const
    {
        if (m_failureHandler)
            m_failureHandler(target, reason);
    }

private:
    FailureHandler m_failureHandler;
};

} // namespace mrk
