/*
 * Hands documents and URLs to an external opener program without waiting for it. A document's path
 * is first resolved to an existing file, while a URL goes straight on; both then meet in launch,
 * which starts one Launch per request. That object owns the process and its error file, lives as a
 * child of m_launches and deletes itself once the process has ended or failed to start. Failures
 * found before the start are reported at once, the others from the process's signals.
 */
#include "QtDesktopShell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// One run of the opener. Its standard error goes to a file rather than a pipe: the program
// it starts may outlive this one and inherit the stream, and a pipe with no reader would
// end it with SIGPIPE.
class Launch : public QObject
{
public:
    Launch(QObject *parent, QString target)
        : QObject(parent)
        , target(std::move(target))
    {}

    QString target;
    QProcess process;
    QTemporaryFile errors;
};

QString foundOpener(const QString &opener)
{
    // An absolute path is checked as it stands; a bare name is searched for in PATH. Either way an
    // empty result means there is no usable opener.
    if (QFileInfo(opener).isAbsolute())
        return QFileInfo(opener).isExecutable() ? opener : QString();
    return QStandardPaths::findExecutable(opener);
}

} // namespace

QtDesktopShell::QtDesktopShell(QString programFolder, QString opener)
    : m_programFolder(std::move(programFolder))
    , m_opener(std::move(opener))
{}

QtDesktopShell::~QtDesktopShell()
{
    // An opener still running waits for the program it started (xdg-open does so on some
    // desktops). Ending the opener leaves that program running.
    for (QObject *child : m_launches.children()) {
        // The cast holds because launch puts nothing but Launch objects under m_launches.
        auto *launch = static_cast<Launch *>(child);
        // Must come before kill: the killed process would otherwise count as a crash, and the
        // handler would report a failure through an object that is being destroyed.
        launch->process.disconnect();
        launch->process.kill();
        launch->process.waitForFinished(1000);
    }
}

void QtDesktopShell::openDocument(const QString &relativePath)
{
    const QString path = documentPath(relativePath, m_programFolder);
    if (path.isEmpty()) {
        reportFailure(relativePath, u"there is no such file, neither %1 nor %2"_s.arg(
                                        QDir::current().absoluteFilePath(relativePath),
                                        QDir(m_programFolder).absoluteFilePath(relativePath)));
        return;
    }
    launch(relativePath, path);
}

void QtDesktopShell::openUrl(const QUrl &url)
{
    // The readable form is for messages, the fully encoded one for the opener.
    launch(url.toString(), url.toString(QUrl::FullyEncoded));
}

QUrl QtDesktopShell::documentUrl(const QString &relativePath)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(relativePath));
}

QString QtDesktopShell::documentPath(const QString &relativePath, const QString &programFolder)
{
    for (const QString &path : {documentUrl(relativePath).toLocalFile(),
                                QDir(programFolder).absoluteFilePath(relativePath)}) {
        // A folder of that name does not count, so the search goes on to the program folder.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString QtDesktopShell::failureReason(const QString &opener, int exitCode, const QByteArray &errors)
{
    // xdg-open's exit statuses.
    QString reason;
    switch (exitCode) {
    case 1: reason = u"%1 did not understand the request"_s.arg(opener); break;
    case 2: reason = u"the file does not exist"_s; break;
    case 3: reason = u"no program is set up to open it"_s; break;
    case 4: reason = u"the program that was to open it failed"_s; break;
    case 5: reason = u"it may not be read"_s; break;
    default: reason = u"%1 ended with exit status %2"_s.arg(opener).arg(exitCode); break;
    }
    // Its last line of complaint, if it gave one, says more.
    const QStringList lines = QString::fromLocal8Bit(errors).split(u'\n', Qt::SkipEmptyParts);
    // Searches from the end, skipping blank lines and usage hints. With exit code 3 and the lines
    // "no handler" and "Try --help", the second is passed over and the result is "no program is
    // set up to open it (no handler)".
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (!line.startsWith(u"Try "_s) && !line.isEmpty())
            return reason + u" (" + line + u')';
    }
    return reason;
}

void QtDesktopShell::launch(const QString &target, const QString &argument)
{
    const QString opener = foundOpener(m_opener);
    if (opener.isEmpty()) {
        reportFailure(target,
                      u"%1, which hands files and links to the desktop's programs, is "
                      u"not installed (it comes with the package xdg-utils)"_s.arg(m_opener));
        return;
    }

    auto *run = new Launch(&m_launches, target);
    run->process.setProgram(opener);
    run->process.setArguments({argument});
    run->process.setStandardInputFile(QProcess::nullDevice());
    run->process.setStandardOutputFile(QProcess::nullDevice());
    if (run->errors.open())
        run->process.setStandardErrorFile(run->errors.fileName());
    else
        run->process.setStandardErrorFile(QProcess::nullDevice());

    const QString name = QFileInfo(m_opener).fileName();
    // Both handlers are connected before start, so that an immediate failure is not missed.
    QObject::connect(&run->process, &QProcess::errorOccurred, run,
                     [this, run](QProcess::ProcessError error) {
                         // After FailedToStart no finished signal comes, so this handler has to
                         // report and delete the run itself. A crash raises errorOccurred too, but
                         // finished follows it; acting here as well would report it twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         reportFailure(run->target, run->process.errorString());
                         run->deleteLater();
                     });
    QObject::connect(&run->process, &QProcess::finished, run,
                     [this, run, name](int exitCode, QProcess::ExitStatus status) {
                         if (status == QProcess::CrashExit)
                             reportFailure(run->target, u"%1 ended abnormally"_s.arg(name));
                         else if (exitCode != 0)
                             reportFailure(run->target,
                                           failureReason(name, exitCode, run->errors.readAll()));
                         // Deferred, because the process emitting this signal is a member of the
                         // run.
                         run->deleteLater();
                     });
    run->process.start();
}

} // namespace mrk
