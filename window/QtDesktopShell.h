#pragma once

#include "DesktopShell.h"

#include <QByteArray>
#include <QObject>

namespace mrk {

// Opens documents and URLs with the desktop's programs through xdg-open, and tells the
// failure handler when it cannot: no xdg-open, no such document, or xdg-open's own failure,
// which comes once it has ended. A help page missing below the current folder is looked for
// below the program's folder before that counts as a failure.
class QtDesktopShell final : public DesktopShell
{
public:
    // opener: the program that opens a file or URL given as its one argument.
    explicit QtDesktopShell(QString programFolder, QString opener = QStringLiteral("xdg-open"));
    ~QtDesktopShell() override;

    void openDocument(const QString &relativePath) override;
    void openUrl(const QUrl &url) override;

    // The file URL of a relative path, resolved against the current folder as it is now:
    // the program never changes it, so it is the folder the program was started in.
    static QUrl documentUrl(const QString &relativePath);

    // The file a relative path opens: below the current folder if it is there, otherwise
    // below the program folder; empty when neither holds it.
    static QString documentPath(const QString &relativePath, const QString &programFolder);

    // Why the opener failed, in words, from its exit status and what it wrote on stderr.
    static QString failureReason(const QString &opener, int exitCode, const QByteArray &errors);

private:
    void launch(const QString &target, const QString &argument);

    QString m_programFolder;
    QString m_opener;
    QObject m_launches; // parent of the openers still running
};

} // namespace mrk
