// The real desktop shell with stand-in openers: what it hands over, the help pages'
// fallback to the program folder, and the reasons it gives when a target does not open.
#include "QtDesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// Drives QtDesktopShell with small shell scripts in place of the system opener. Every test starts
// from the two empty folders that init() makes; those that build a shell give it the program
// folder and an opener path and collect what its failure handler receives in m_failures. What
// reached the opener is read back from the file "opened", which the script writes. The opener is a
// separate process, so results that depend on it are polled with QTRY_COMPARE, while failures
// found before it starts are checked straight after the call. The exit-code wording is tested on
// its own through failureReason(), with no process at all.
class QtDesktopShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpPageOpensFromTheCurrentFolderFirst();
    void missingHelpPageFallsBackToTheProgramFolder();
    void helpPageInNeitherFolderFails();
    void missingOpenerIsNamed();
    void failingOpenerIsReportedWithItsComplaint();
    void failureReasons_data();
    void failureReasons();

private:
    // A shell script standing in for xdg-open; it writes its argument to "opened".
    QString writeOpener(const QByteArray &body) const;
    void writeFile(const QString &path) const;
    QString opened() const;

    struct Failure
    {
        QString target;
        QString reason;
    };

    QTemporaryDir m_work;
    QString m_current; // the current folder at the click
    QString m_program; // the program's folder
    // Saved by init() and restored by cleanup(), because the current folder belongs to the whole
    // process.
    QString m_startFolder;
    // Filled by the handlers the tests install. One test object serves all test functions, so
    // init() has to empty it.
    QList<Failure> m_failures;
};

void QtDesktopShellTest::init()
{
    m_failures.clear();
    m_current = m_work.filePath(u"current"_s);
    m_program = m_work.filePath(u"program"_s);
    // removeRecursively() also succeeds when the folder does not exist, so the first test passes
    // here as later ones do.
    QVERIFY(QDir(m_current).removeRecursively() && QDir().mkpath(m_current));
    QVERIFY(QDir(m_program).removeRecursively() && QDir().mkpath(m_program));
    // A leftover from the previous test could pass for this one's result. The return value is not
    // checked, because the file is often absent.
    QFile::remove(m_work.filePath(u"opened"_s));
    m_startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_current));
}

void QtDesktopShellTest::cleanup()
{
    QVERIFY(QDir::setCurrent(m_startFolder));
}

// Gives back the script's path, or an empty string if it cannot be written. The body comes after
// the line that records the argument, so even an opener that fails leaves its argument behind, and
// the body's exit decides the status.
QString QtDesktopShellTest::writeOpener(const QByteArray &body) const
{
    const QString path = m_work.filePath(u"opener"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // "$1" is quoted so that a path with a space stays one argument, and printf adds no newline,
    // so opened() can be compared exactly.
    file.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + m_work.filePath(u"opened"_s).toUtf8() + "'\n"
               + body);
    // Closed before anyone runs it: this flushes the text, and Linux refuses to execute a file
    // that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void QtDesktopShellTest::writeFile(const QString &path) const
{
    // Opening a file for writing does not create its parent, here the "help" folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html>\n");
}

// An opener that has not written yet reads as an empty string, which lets QTRY_COMPARE keep
// polling.
QString QtDesktopShellTest::opened() const
{
    QFile file(m_work.filePath(u"opened"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void QtDesktopShellTest::helpPageOpensFromTheCurrentFolderFirst()
{
    // The space in the name checks that the path arrives as one argument.
    const QString page = u"help/transliteration key.htm"_s;
    writeFile(QDir(m_current).filePath(page));
    // The page exists in both folders, so only the search order decides which one opens.
    writeFile(QDir(m_program).filePath(page));
    QtDesktopShell shell(m_program, writeOpener("exit 0\n"));
    shell.setFailureHandler([this](const QString &t, const QString &r) {
        m_failures.append({t, r});
    });

    shell.openDocument(page);

    QTRY_COMPARE(opened(), QDir(m_current).filePath(page));
    QVERIFY(m_failures.isEmpty());
}

void QtDesktopShellTest::missingHelpPageFallsBackToTheProgramFolder()
{
    writeFile(QDir(m_program).filePath(u"help/help.htm"_s));
    QtDesktopShell shell(m_program, writeOpener("exit 0\n"));
    shell.setFailureHandler([this](const QString &t, const QString &r) {
        m_failures.append({t, r});
    });

    shell.openDocument(u"help/help.htm"_s);

    QTRY_COMPARE(opened(), QDir(m_program).filePath(u"help/help.htm"_s));
    QVERIFY(m_failures.isEmpty());
}

void QtDesktopShellTest::helpPageInNeitherFolderFails()
{
    // This opener would succeed, so a failure can only come from the missing page.
    QtDesktopShell shell(m_program, writeOpener("exit 0\n"));
    shell.setFailureHandler([this](const QString &t, const QString &r) {
        m_failures.append({t, r});
    });

    shell.openDocument(u"help/help.htm"_s);

    QCOMPARE(m_failures.size(), 1); // at once: there is nothing to start
    // The target is reported as the caller gave it, not as one of the full paths tried.
    QCOMPARE(m_failures.first().target, u"help/help.htm"_s);
    QCOMPARE(m_failures.first().reason,
             u"there is no such file, neither %1/help/help.htm nor %2/help/help.htm"_s.arg(
                 m_current, m_program));
}

void QtDesktopShellTest::missingOpenerIsNamed()
{
    QtDesktopShell shell(m_program, m_work.filePath(u"no-such-opener"_s));
    shell.setFailureHandler([this](const QString &t, const QString &r) {
        m_failures.append({t, r});
    });

    shell.openUrl(QUrl(u"mailto:morvelka@example.org"_s));

    // Compared without polling: an opener that cannot be started is reported before openUrl()
    // returns.
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().target, u"mailto:morvelka@example.org"_s);
    QVERIFY2(m_failures.first().reason.contains(
                 u"is not installed (it comes with the package xdg-utils)"_s),
             qPrintable(m_failures.first().reason));
}

// The shell expands $1 inside the echo, so the complaint on stderr names the address, and exit
// status 3 selects the wording in front of it.
void QtDesktopShellTest::failingOpenerIsReportedWithItsComplaint()
{
    // What xdg-open says and does on a desktop with no mail program.
    QtDesktopShell shell(
        m_program,
        writeOpener("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"));
    shell.setFailureHandler([this](const QString &t, const QString &r) {
        m_failures.append({t, r});
    });

    shell.openUrl(QUrl(u"mailto:morvelka@example.org"_s));
    QVERIFY(m_failures.isEmpty()); // the call does not wait for the opener

    // Polling runs the event loop, through which the end of the opener is noticed.
    QTRY_COMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().target, u"mailto:morvelka@example.org"_s);
    QCOMPARE(m_failures.first().reason,
             u"no program is set up to open it (xdg-open: no method available for opening "
             u"'mailto:morvelka@example.org')"_s);
    // No polling needed: the script wrote this file before it exited, and the exit has already
    // been reported.
    QCOMPARE(opened(), u"mailto:morvelka@example.org"_s);
}

// Each row pairs an exit status and the opener's stderr with the full sentence expected. Where
// stderr has text, its first line follows in brackets without the newline; where it is empty,
// there are no brackets.
void QtDesktopShellTest::failureReasons_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<QString>("reason");

    QTest::newRow("file missing")
        << 2 << QByteArray("xdg-open: file '/x' does not exist\n")
        << u"the file does not exist (xdg-open: file '/x' does not exist)"_s;
    QTest::newRow("action failed, silently")
        << 4 << QByteArray() << u"the program that was to open it failed"_s;
    // Of the two stderr lines only the first is kept.
    QTest::newRow("syntax, help hint skipped")
        << 1
        << QByteArray(
               "xdg-open: unexpected argument 'b'\nTry 'xdg-open --help' for more information.\n")
        << u"xdg-open did not understand the request (xdg-open: unexpected argument 'b')"_s;
    QTest::newRow("no read permission") << 5 << QByteArray() << u"it may not be read"_s;
    // A status without wording of its own is given as a number.
    QTest::newRow("anything else")
        << 127 << QByteArray() << u"xdg-open ended with exit status 127"_s;
}

void QtDesktopShellTest::failureReasons()
{
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errors);
    QFETCH(QString, reason);
    QCOMPARE(QtDesktopShell::failureReason(u"xdg-open"_s, exitCode, errors), reason);
}

} // namespace mrk

// No widgets are used, so a core application is enough; it still supplies the event loop that the
// polling needs.
QTEST_GUILESS_MAIN(mrk::QtDesktopShellTest)
#include "QtDesktopShellTest.moc"
