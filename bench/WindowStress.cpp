// The window under load: a verb list of 1,000,000 entries, an input of 100,000 characters
// and 1,000 Conjugate commands in a row. Prints its figures, one a line.
#include "ListBox.h"
#include "MainWindow.h"
#include "RecordingDesktopShell.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the second field of statm, the resident pages, times the page size in KiB: 25,000 pages of
// 4096 bytes give 100,000. The result is -1 when the file cannot be opened or holds fewer than two
// fields.
long residentKiB()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void report(const char *name, double value, const char *unit)
{
    std::printf("%-44s %12.1f %s\n", name, value, unit);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString listPath = QDir(folder.path()).filePath(u"verblist.csv"_s);
    {
        // The block ends the life of the QFile, which flushes and closes it, so that the window
        // later reads the whole list from disk.
        QFile list(listPath);
        if (!list.open(QIODevice::WriteOnly))
            return 2;
        QByteArray bytes;
        // 999,999 made-up verbs, such as verb0000042an with the stem stem42. The entry added after
        // the loop makes 1,000,000 and stands last, so that zzkardan tests the far end of the
        // list.
        for (int i = 0; i < 999999; ++i)
            bytes += "verb" + QByteArray::number(i).rightJustified(7, '0') + "an,stem"
                     + QByteArray::number(i) + "\r\n";
        bytes += "zzkardan,kon\r\n";
        list.write(bytes);
        report("verb list size", double(bytes.size()) / 1e6, "MB");
    }

    mrk::RecordingMessageBoxes boxes;
    mrk::RecordingDesktopShell shell;
    // A save that fails offers a file dialog; here it is answered with no choice, so that
    // the run never waits for a person.
    mrk::RecordingFileDialogs dialogs;
    mrk::MainWindow window(boxes, shell, listPath, folder.path());
    window.setFileDialogs(dialogs);
    QElapsedTimer clock;
    clock.start();
    if (!window.load())
        return 1;
    window.show();
    report("load with 1,000,000 entries", double(clock.nsecsElapsed()) / 1e6, "ms");

    // The widgets are found by object name, so these names must match the ones the window gives
    // them.
    auto *txtIn = window.findChild<QLineEdit *>(u"txtIn"_s);
    auto *conjugate = window.findChild<QPushButton *>(u"cmdConjugate"_s);
    auto *save = window.findChild<QPushButton *>(u"cmdSave"_s);
    auto *reload = window.findChild<QPushButton *>(u"cmdReload"_s);
    auto *present = window.findChild<mrk::ListBox *>(u"lstTense(8)"_s);

    clock.restart();
    reload->click();
    report("Reload Verblist with 1,000,000 entries", double(clock.nsecsElapsed()) / 1e6, "ms");

    txtIn->setText(u"zzkardan"_s);
    clock.restart();
    conjugate->click();
    report("Conjugate, stem in the last entry", double(clock.nsecsElapsed()) / 1e6, "ms");
    // Six rows that begin with mikonam show that the stem kon was read from the last entry.
    const bool found = present->rowCount() == 6 && present->rowText(0) == u"mikonam"_s;
    std::printf("%-44s %12s\n", "last entry found", found ? "yes" : "NO");

    txtIn->setText(QString(99998, u'x') + u"an"_s);
    clock.restart();
    conjugate->click();
    report("Conjugate, input of 100,000 characters", double(clock.nsecsElapsed()) / 1e6, "ms");
    clock.restart();
    save->click();
    report("Save, input of 100,000 characters", double(clock.nsecsElapsed()) / 1e6, "ms");
    const QString said = boxes.shown.isEmpty()
                             ? QString()
                             : boxes.shown.last().title + u": "_s + boxes.shown.last().text;
    std::printf("%-44s %s\n", "Save says", qPrintable(said.left(160)));
    // The verb list is itself one file in this folder, so a count of 1 means that Save added none.
    const bool nothingWritten = QDir(folder.path()).entryList(QDir::Files).size() == 1;
    std::printf("%-44s %12s\n", "no page written", nothingWritten ? "yes" : "NO");

    // One Conjugate and its events run before the first memory reading, so that what this input
    // needs only once is not counted as growth over the 1,000.
    txtIn->setText(u"dust zzkardan"_s);
    conjugate->click();
    QCoreApplication::processEvents();
    const long before = residentKiB();
    clock.restart();
    for (int i = 0; i < 1000; ++i) {
        conjugate->click();
        QCoreApplication::processEvents();
    }
    // Nanoseconds to microseconds, then shared among the 1,000 commands: 250,000,000 ns in all
    // give 250 us each, event handling included.
    const double each = double(clock.nsecsElapsed()) / 1e3 / 1000;
    const long after = residentKiB();
    report("1,000 Conjugates, each", each, "us");
    report("resident memory before the 1,000", double(before) / 1024, "MiB");
    report("resident memory after the 1,000", double(after) / 1024, "MiB");
    // The two checks alone decide this status; the times and memory figures are only printed.
    return found && nothingWritten ? 0 : 1;
}
