// Save Conjugation from the window: its checks, the page beside the program, and what a
// refused name or a failed write leaves behind.
#include "WindowFixture.h"

#include "Conjugation.h"
#include "HtmlPage.h"
#include "PersonTables.h"
#include "VerbList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class MainWindowSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savingBeforeAnyConjugationAsksForOne();
    void emptyInputIsCheckedFirst_data();
    void emptyInputIsCheckedFirst();
    void savedPageHoldsTheListsUnderTheInputText_data();
    void savedPageHoldsTheListsUnderTheInputText();
    void nameWithASlashIsRefused();
    void failedWriteKeepsTheStatusLine_data();
    void failedWriteKeepsTheStatusLine();
    void folderThatCannotTakeThePageOffersAnother_data();
    void folderThatCannotTakeThePageOffersAnother();

private:
    QStringList filesBesideTheProgram() const;

    std::unique_ptr<WindowFixture> f;
};

void MainWindowSaveTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

void MainWindowSaveTest::cleanup()
{
    f.reset();
}

QStringList MainWindowSaveTest::filesBesideTheProgram() const
{
    return QDir(f->folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void MainWindowSaveTest::savingBeforeAnyConjugationAsksForOne()
{
    f->type(u"x1ndan"_s);
    const QString statusBefore = f->status();

    f->click(u"cmdSave"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Morvelka"_s);
    QCOMPARE(f->boxes.shown.first().text,
             u"Please first hit Conjugate button to have your verb conjugated."_s);
    QCOMPARE(filesBesideTheProgram(), QStringList{u"verblist.csv"_s});
    QCOMPARE(f->status(), statusBefore);
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
}

void MainWindowSaveTest::emptyInputIsCheckedFirst_data()
{
    QTest::addColumn<bool>("conjugated");
    QTest::newRow("with a conjugation shown") << true;
    QTest::newRow("without one") << false;
}

void MainWindowSaveTest::emptyInputIsCheckedFirst()
{
    QFETCH(bool, conjugated);
    if (conjugated)
        QVERIFY(f->conjugate(u"x1ndan"_s));
    f->txtIn()->clear();
    const QString statusBefore = f->status();

    f->click(u"cmdSave"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Error"_s);
    QCOMPARE(f->boxes.shown.first().text, u"The input box is empty."_s);
    QCOMPARE(filesBesideTheProgram(), QStringList{u"verblist.csv"_s});
    QCOMPARE(f->status(), statusBefore);
}

void MainWindowSaveTest::savedPageHoldsTheListsUnderTheInputText_data()
{
    QTest::addColumn<QString>("conjugated"); // keys typed before Conjugate
    QTest::addColumn<QString>("saved");      // the input box's text when saving
    QTest::addColumn<QString>("verb");       // what was conjugated

    QTest::newRow("as conjugated") << u"x1ndan"_s << u"x\u00e2ndan"_s << u"x\u00e2ndan"_s;
    QTest::newRow("compound verb")
        << u"dust d12tan"_s << u"dust d\u00e2\u0161tan"_s << u"dust d\u00e2\u0161tan"_s;
    // The page is named and titled after the verb whose forms the lists show, not after a
    // text typed into the box since without Conjugate.
    QTest::newRow("input changed after conjugating")
        << u"x1ndan"_s << u" Raftan"_s << u"x\u00e2ndan"_s;
}

void MainWindowSaveTest::savedPageHoldsTheListsUnderTheInputText()
{
    QFETCH(QString, conjugated);
    QFETCH(QString, saved);
    QFETCH(QString, verb);

    QVERIFY(f->conjugate(conjugated));
    f->txtIn()->setText(saved);
    f->click(u"cmdSave"_s);

    QVERIFY(f->boxes.shown.isEmpty());
    QFile page(QDir(f->folder()).filePath(verb + u".htm"_s));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    QCOMPARE(filesBesideTheProgram().size(), 2);
    QVERIFY(filesBesideTheProgram().contains(verb + u".htm"_s));
    const VerbList list = readVerbList(WindowFixture::standardVerbList());
    const ConjugationGrid grid = mrk::Conjugation(verb, list).grid();
    QCOMPARE(page.readAll(), HtmlPage::build(verb, grid, PersonTables::standard().pronouns));
    QCOMPARE(f->status(), u"Saving finished!"_s);
    QVERIFY(f->timer1()->isActive());
    // Where the page went, for those who cannot see the folder: the status line's
    // accessible description holds its full path.
    QCOMPARE(f->label(u"lblStatus"_s)->accessibleDescription(),
             u"Saved as "_s + QDir(f->folder()).filePath(verb + u".htm"_s));
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
    // The line cleared, its description goes with it.
    QVERIFY(f->fireStatusTimer());
    QCOMPARE(f->status(), QString());
    QCOMPARE(f->label(u"lblStatus"_s)->accessibleDescription(), QString());
}

void MainWindowSaveTest::nameWithASlashIsRefused()
{
    QVERIFY(QDir(f->folder()).mkdir(u"sub"_s));
    f->txtIn()->setText(u"sub/x\u00e2ndan"_s); // passes the input check
    f->click(u"cmdConjugate"_s);
    const QString statusBefore = f->status();

    f->click(u"cmdSave"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Morvelka"_s);
    QVERIFY2(f->boxes.shown.first().text.contains(u"cannot be saved"_s),
             qPrintable(f->boxes.shown.first().text));
    QCOMPARE(filesBesideTheProgram(), (QStringList{u"sub"_s, u"verblist.csv"_s}));
    QVERIFY(QDir(QDir(f->folder()).filePath(u"sub"_s)).isEmpty());
    QCOMPARE(f->status(), statusBefore);
}

void MainWindowSaveTest::failedWriteKeepsTheStatusLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("folderGone");

    // Both fail for root as well: a name longer than a file system allows, and a program
    // folder that has disappeared.
    QTest::newRow("name too long") << QString(300, u'x') + u"an"_s << false;
    QTest::newRow("folder gone") << u"x\u00e2ndan"_s << true;
}

void MainWindowSaveTest::failedWriteKeepsTheStatusLine()
{
    QFETCH(QString, text);
    QFETCH(bool, folderGone);

    f->txtIn()->setText(text);
    f->click(u"cmdConjugate"_s);
    if (folderGone)
        QVERIFY(QDir(f->folder()).removeRecursively());
    const QString statusBefore = f->status();
    QCOMPARE(statusBefore, u"Conjugating finished! "_s);

    f->click(u"cmdSave"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Morvelka"_s);
    QVERIFY(!f->boxes.shown.first().text.isEmpty());
    QCOMPARE(f->fileDialogs.asked.size(), 1); // another place was offered, and declined
    QCOMPARE(f->status(), statusBefore);
    if (!folderGone)
        QCOMPARE(filesBesideTheProgram(), QStringList{u"verblist.csv"_s});
    else
        QVERIFY(!QDir(f->folder()).exists());
}

void MainWindowSaveTest::folderThatCannotTakeThePageOffersAnother_data()
{
    QTest::addColumn<bool>("readOnly");
    // As a program installed for every user: its folder is not the user's to write in.
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder gone") << false;
}

void MainWindowSaveTest::folderThatCannotTakeThePageOffersAnother()
{
    QFETCH(bool, readOnly);
    if (readOnly && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder; the folder gone row covers the path");

    QVERIFY(f->conjugate(u"x1ndan"_s));
    const QString text = f->txtIn()->text();
    QCOMPARE(text, u"xândan"_s);
    const QByteArray page = HtmlPage::build(text, f->shown(), PersonTables::standard().pronouns);
    const QString folder = f->folder();
    if (readOnly)
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    else
        QVERIFY(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(u"my xândan.htm"_s);
    f->fileDialogs.answer = FileDialogs::Choice{chosen, u"Web page (*.htm)"_s};

    f->click(u"cmdSave"_s);
    if (readOnly)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);

    // The message names the folder, and says what comes next.
    QCOMPARE(f->boxes.shown.size(), 1);
    const QString message = f->boxes.shown.first().text;
    QVERIFY2(message.startsWith(
                 u"The page \"xândan.htm\" could not be saved in the folder \"%1\": "_s.arg(
                     QDir::toNativeSeparators(folder))),
             qPrintable(message));
    QVERIFY2(message.endsWith(u"\n\nChoose another folder to save the page in."_s),
             qPrintable(message));

    // The dialog suggests the same name in a folder of the user's own.
    QCOMPARE(f->fileDialogs.asked.size(), 1);
    const RecordingFileDialogs::Asked asked = f->fileDialogs.asked.first();
    QCOMPARE(asked.caption, u"Save Conjugation"_s);
    QVERIFY2(QDir::isAbsolutePath(asked.suggestedPath), qPrintable(asked.suggestedPath));
    QCOMPARE(QFileInfo(asked.suggestedPath).fileName(), u"xândan.htm"_s);
    QVERIFY(!asked.suggestedPath.startsWith(folder));
    QCOMPARE(asked.filters, QStringList{u"Web page (*.htm)"_s});

    // The same page, byte for byte, where the user chose.
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), page);
    QCOMPARE(f->status(), u"Saving finished!"_s);
    QCOMPARE(f->label(u"lblStatus"_s)->accessibleDescription(),
             u"Saved as "_s + QDir::toNativeSeparators(chosen));

    // A Reload with nothing to tell about the data files leaves that where it is.
    QVERIFY(QDir().mkpath(folder));
    f->writeVerbList(WindowFixture::standardVerbList());
    f->click(u"cmdReload"_s);
    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QCOMPARE(f->label(u"lblStatus"_s)->accessibleDescription(),
             u"Saved as "_s + QDir::toNativeSeparators(chosen));
}

} // namespace mrk

QTEST_MAIN(mrk::MainWindowSaveTest)
#include "MainWindowSaveTest.moc"
