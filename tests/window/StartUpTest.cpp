// The real program started as a user starts it, from a folder of its own: what it shows
// and how it ends when its verb list is missing or cannot be read. Message boxes and
// windows are reported on stderr and closed by the MessageBoxCloser plugin, so nothing
// waits for a user.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void withTheListTheWindowOpens();
    void missingListEndsBeforeAnyWindow();
    void unreadableListEndsWithItsReason();

private:
    struct Run
    {
        int exitCode = -1;
        QStringList observed; // "box|icon|title|text|buttons" or "window|name|title"
        QString stderrText;
    };

    // Copies the program into a fresh folder, lets `prepare` fill the folder, runs it.
    template <typename Prepare>
    Run runProgram(Prepare prepare);
};

template <typename Prepare>
StartUpTest::Run StartUpTest::runProgram(Prepare prepare)
{
    Run run;
    QTemporaryDir folder;
    const QString program = QDir(folder.path()).filePath(u"morvelka"_s);
    if (!QFile::copy(QString::fromUtf8(MORVELKA_PROGRAM), program)) {
        qWarning("cannot copy the program");
        return run;
    }
    prepare(QDir(folder.path()));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_PLUGIN_PATH"_s, QString::fromUtf8(MORVELKA_TEST_PLUGIN_PATH));
    env.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"morvelkaclosemessageboxes"_s);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::tempPath()); // not the program's folder
    process.start(program, QStringList());
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("the program did not end");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.stderrText = QString::fromUtf8(process.readAllStandardError());
    for (const QString &line : run.stderrText.split(u'\n')) {
        if (line.startsWith(u"observed|"_s))
            run.observed.append(line.mid(9));
    }
    return run;
}

void StartUpTest::withTheListTheWindowOpens()
{
    // Shows that the watch sees windows: with its list the program opens its main window,
    // whose object name is "Form1", and ends normally once the window is closed.
    const Run run = runProgram([](const QDir &folder) {
        QFile list(folder.filePath(u"verblist.csv"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("raftan,row\r\n");
    });
    QCOMPARE(run.observed, QStringList{u"window|Form1|Morvelka (MRK)"_s});
    QCOMPARE(run.exitCode, 0);
}

void StartUpTest::missingListEndsBeforeAnyWindow()
{
    const Run run = runProgram([](const QDir &) {});
    const QString box =
        u"box|%1|Verblist not found|Verblist not found. Program will now terminate.|%2"_s
            .arg(int(QMessageBox::Critical))
            .arg(int(QMessageBox::Ok));
    QVERIFY2(run.observed == QStringList{box}, qPrintable(run.stderrText));
    QCOMPARE(run.exitCode, 1);
}

void StartUpTest::unreadableListEndsWithItsReason()
{
    // Reading /proc/self/mem from its start fails with an I/O error, for root too.
    const Run run = runProgram([](const QDir &folder) {
        QVERIFY(QFile::link(u"/proc/self/mem"_s, folder.filePath(u"verblist.csv"_s)));
    });
    QCOMPARE(run.observed.size(), 1);
    const QStringList fields = run.observed.first().split(u'|');
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields.at(0), u"box"_s);
    QCOMPARE(fields.at(1).toInt(), int(QMessageBox::Critical));
    QCOMPARE(fields.at(2), u"Verblist not readable"_s);
    QVERIFY2(fields.at(3).contains(u"Input/output error"_s), qPrintable(fields.at(3)));
    QVERIFY2(fields.at(3).contains(u"Program will now terminate."_s), qPrintable(fields.at(3)));
    QCOMPARE(fields.at(4).toInt(), int(QMessageBox::Ok));
    QCOMPARE(run.exitCode, 1);
}

} // namespace mrk

QTEST_GUILESS_MAIN(mrk::StartUpTest)
#include "StartUpTest.moc"
