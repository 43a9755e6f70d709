// The Persian spellings the window reads with its verb list: at start-up and on Reload
// Verblist, from spelling.txt beside the list, and never a reason to stop or to ask.
#include "WindowFixture.h"

#include "Conjugation.h"
#include "FormsWindow.h"
#include "MoreForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::Script;

namespace mrk {

// init() puts a one-entry spelling file beside the list but does not start the window. Each test
// calls start() itself, so it can first remove or replace the file and so choose what start-up
// finds.
class MainWindowSpellingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpReadsTheSpellingsBesideTheList();
    void reloadTakesInTheEditedSpellings();
    void aMissingSpellingFileStopsNothingAndLeavesEveryGuess();
    void anUnreadableSpellingFileKeepsTheSpellingsReadBefore();
    void problemsWithTheFileAreToldWithoutAMessageBox_data();
    void problemsWithTheFileAreToldWithoutAMessageBox();

private:
    void writeSpellings(const QByteArray &bytes) const;
    QString spellingPath() const
    {
        return QDir(f->folder()).filePath(u"spelling.txt"_s);
    }
    // The Simple Past, 1st person singular, as the window's list and spellings give it.
    QString persianSimplePast(const QString &input) const
    {
        // The verb list is read afresh from the fixture's standard text; only the spellings come
        // from the running window. A changed result therefore points to what the window loaded.
        const VerbList list = readVerbList(WindowFixture::standardVerbList());
        return Conjugation(input, list, f->window().spellings())
            .text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian);
    }

    // Rebuilt for every test, so no window or loaded spellings carry over to the next one.
    std::unique_ptr<WindowFixture> f;
};

void MainWindowSpellingTest::init()
{
    f = std::make_unique<WindowFixture>();
    writeSpellings("verb\traftan\tرفتن\tرو\n");
}

void MainWindowSpellingTest::cleanup()
{
    f.reset();
}

void MainWindowSpellingTest::writeSpellings(const QByteArray &bytes) const
{
    // WriteOnly empties an existing file, so each call replaces the whole content and earlier
    // entries must be given again to be kept. The file is closed when this returns, so the bytes
    // are there for the start or Reload that follows.
    QFile file(spellingPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void MainWindowSpellingTest::startUpReadsTheSpellingsBesideTheList()
{
    QVERIFY(f->start());
    QCOMPARE(f->window().spellings().verbCount(), 1);
    QCOMPARE(persianSimplePast(u"raftan"_s), u"رفتم"_s);
    QVERIFY(f->boxes.shown.isEmpty());
}

void MainWindowSpellingTest::reloadTakesInTheEditedSpellings()
{
    QVERIFY(f->start());
    // Not in the file: guessed letter by letter, x as خ.
    QVERIFY(Conjugation(u"xâstan"_s, VerbList(), f->window().spellings()).spellingGuessed());

    // Both entries are written because the old content is lost: raftan again and xâstan new, which
    // makes the count of 2 below.
    writeSpellings("verb\traftan\tرفتن\tرو\nverb\txâstan\tخواستن\tخواه\n");
    f->click(u"cmdReload"_s);

    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(f->window().spellings().verbCount(), 2);
    // A new Conjugation is built from the spellings as they stand after Reload. The empty VerbList
    // leaves the spelling file as the only source that changed between the guessed and the known
    // form.
    const Conjugation xastan(u"xâstan"_s, VerbList(), f->window().spellings());
    QVERIFY(!xastan.spellingGuessed());
    QCOMPARE(xastan.text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian),
             u"خواستم"_s);
}

void MainWindowSpellingTest::aMissingSpellingFileStopsNothingAndLeavesEveryGuess()
{
    // Removed before start(), so start-up itself meets the missing file; the second removal
    // further down tests the same for Reload.
    QVERIFY(QFile::remove(spellingPath()));
    QVERIFY(f->start());
    QVERIFY(f->window().spellings().isEmpty());
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());

    writeSpellings("verb\traftan\tرفتن\tرو\n");
    f->click(u"cmdReload"_s);
    QCOMPARE(f->window().spellings().verbCount(), 1);

    // Gone again: the spellings go with it, and the window goes on.
    QVERIFY(QFile::remove(spellingPath()));
    f->click(u"cmdReload"_s);
    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->window().spellings().isEmpty());
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());
    QVERIFY(f->conjugate(u"raftan"_s));
}

void MainWindowSpellingTest::anUnreadableSpellingFileKeepsTheSpellingsReadBefore()
{
    QVERIFY(f->start());
    // Reading /proc/self/mem from its start fails with an I/O error, for root too.
    QVERIFY(QFile::remove(spellingPath()));
    // The link gives the path something that exists but fails when read. That differs from a
    // missing file, after which Reload leaves no spellings: here the one entry from start-up must
    // survive.
    QVERIFY(QFile::link(u"/proc/self/mem"_s, spellingPath()));

    f->click(u"cmdReload"_s);

    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(persianSimplePast(u"raftan"_s), u"رفتم"_s);
    QCOMPARE(f->window().spellings().verbCount(), 1);
}

// The kind column selects what is put at the spelling path; told is the exact text expected both
// in the status line's accessible description and in the Forms window's note.
void MainWindowSpellingTest::problemsWithTheFileAreToldWithoutAMessageBox_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");

    QTest::newRow("skipped lines")
        << u"lines"_s << u"spelling.txt: 2 lines skipped, not an entry: 2, 4"_s;
    QTest::newRow("a bidi control")
        << u"bidi"_s << u"spelling.txt: 1 line skipped, not an entry: 2"_s;
    // The reason is taken from strerror, so the expected text follows the wording of the system
    // the test runs on.
    QTest::newRow("a folder") << u"folder"_s
                              << u"spelling.txt could not be read (%1)."_s.arg(
                                     QString::fromLocal8Bit(std::strerror(EISDIR)));
    // Opening a pipe for reading normally waits for a writer, and there is none here. The row thus
    // also shows that start-up does not hang on it.
    QTest::newRow("a pipe") << u"pipe"_s
                            << u"spelling.txt could not be read (Not an ordinary file)."_s;
    QTest::newRow("a link loop") << u"loop"_s
                                 << u"spelling.txt could not be read (%1)."_s.arg(
                                        QString::fromLocal8Bit(std::strerror(ELOOP)));
}

void MainWindowSpellingTest::problemsWithTheFileAreToldWithoutAMessageBox()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);

    const QString path = spellingPath();
    if (kind == u"lines"_s) {
        writeSpellings("verb\traftan\tرفتن\tرو\nverb\tx\n# a comment\nword\tdust\n"_ba);
    } else if (kind == u"bidi"_s) {
        writeSpellings("verb\traftan\tرفتن\tرو\nword\tdust\t\u202Eدوست\n"_ba);
    } else {
        // The name must be free first, since a folder, pipe or link cannot be made where a file
        // already stands. The last kind links the path to itself, which gives the ELOOP row.
        QVERIFY(QFile::remove(path));
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"pipe"_s)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(path, path));
    }
    QVERIFY(f->start());
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(f->status(), QString()); // the status line's text stays as it always was
    const QLabel *status = f->label(u"lblStatus"_s);
    QCOMPARE(status->accessibleDescription(), told);

    // The Forms window, made after the load, shows it on its note line.
    QVERIFY(f->conjugate(u"raftan"_s));
    f->click(u"cmdForms"_s);
    FormsWindow *forms = f->window().moreForms().window();
    QVERIFY(forms);
    auto *note = forms->findChild<QLabel *>(u"lblDataNote"_s);
    QVERIFY(note);
    QCOMPARE(note->text(), told);
    // A widget counts as visible only when its window is shown too, so this also proves that the
    // Forms window is open.
    QVERIFY(note->isVisible());

    // Put right and reloaded: nothing more to tell, in either place, and still no box.
    if (QFileInfo(path).isDir())
        QVERIFY(QDir(path).removeRecursively());
    else
        QFile::remove(path);
    // The folder, pipe or link had to go before this: a pipe opened for writing would wait for a
    // reader, and a link to itself cannot be opened at all. The Forms window stays open, so Reload
    // has to update the existing note.
    writeSpellings("verb\traftan\tرفتن\tرو\n");
    f->click(u"cmdReload"_s);
    QCOMPARE(status->accessibleDescription(), QString());
    QVERIFY(!note->isVisible());
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());
}

} // namespace mrk

QTEST_MAIN(mrk::MainWindowSpellingTest)
#include "MainWindowSpellingTest.moc"
