// The window's commands as a user drives them: Conjugate, the input check, the status
// line, Reload Verblist and the footer links.
#include "WindowFixture.h"

#include "Conjugation.h"
#include "ListBox.h"
#include "QtDesktopShell.h"
#include "VerbList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The system's own words for an errno value, as the window's messages give them.
QString systemReason(int error)
{
    // strerror gives its text in the locale's 8-bit encoding, so it is decoded as such. Taking the
    // words from the system keeps the expected reasons right in whatever language the C library
    // answers.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row. Around each of these runs
// come init and cleanup, so every row starts with a newly started window and its own recorded
// boxes, opened links and end requests.
class MainWindowCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void conjugateFillsTheListsFromTheTypedVerb_data();
    void conjugateFillsTheListsFromTheTypedVerb();
    void secondConjugateReplacesTheFirst();
    void inputBoxHasNoLengthLimit();
    void rejectedInputShowsItsMessageAndChangesNothing_data();
    void rejectedInputShowsItsMessageAndChangesNothing();
    void focusReturnsToTheInputBoxAfterAnAcceptedCheck();
    void completionMessageClearsAfter1500ms();
    void secondMessageStartsTheCountdownAfresh();
    void directCaptionLeavesTheTimerAlone();
    void reloadTakesInTheEditedList();
    void reloadWithTheListGoneEndsTheProgram();
    void startUpWithNoOrdinaryListEndsTheProgram_data();
    void startUpWithNoOrdinaryListEndsTheProgram();
    void reloadOfAnUnreadableListKeepsTheListInMemory_data();
    void reloadOfAnUnreadableListKeepsTheListInMemory();
    void footerLinksOpenTheirTargets_data();
    void footerLinksOpenTheirTargets();
    void linkShortcutsOpenTheirTargets_data();
    void linkShortcutsOpenTheirTargets();
    void linkThatCannotOpenSaysWhy_data();
    void linkThatCannotOpenSaysWhy();
    void separatorsAndCreditOpenNothing();
    void helpTargetsResolveAgainstTheCurrentFolderAtTheClick();

private:
    // Lives from init to cleanup of one run. Tests may therefore delete the verb list or change
    // the window without putting it back.
    std::unique_ptr<WindowFixture> f;
};

// If the start fails, the QVERIFY here marks the test as failed and Qt Test does not run its body,
// so the tests can rely on a window with the standard list loaded.
void MainWindowCommandsTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

void MainWindowCommandsTest::cleanup()
{
    // Without this the old fixture would still be alive while make_unique in init builds the next
    // one, since the assignment drops the old only afterwards.
    f.reset();
}

void MainWindowCommandsTest::conjugateFillsTheListsFromTheTypedVerb_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("verb");       // what the keys type
    QTest::addColumn<QString>("simplePast"); // "I went", "I read"...: lstTense(0), row 0
    QTest::addColumn<QString>("present");    // "I go", "I read"...: lstTense(8), row 0

    QTest::newRow("suffix rule") << u"x1ndan"_s << u"x\u00e2ndan"_s << u"x\u00e2ndam"_s
                                 << u"mix\u00e2nam"_s;
    QTest::newRow("from the verb list")
        << u"raftan"_s << u"raftan"_s << u"raftam"_s << u"miravam"_s;
    QTest::newRow("compound verb") << u"dust d12tan"_s << u"dust d\u00e2\u0161tan"_s
                                   << u"dust d\u00e2\u0161tam"_s << u"dust mid\u00e2ram"_s;
    // The standard list has no present stem for this verb. The past is still formed, while the
    // present shows "-".
    QTest::newRow("no present stem") << u"goftan"_s << u"goftan"_s << u"goftam"_s << u"-"_s;
    // The box keeps the spaces and the capital, but the forms come out as for plain "raftan".
    QTest::newRow("capitals and spaces")
        << u"  Raftan"_s << u"  Raftan"_s << u"raftam"_s << u"miravam"_s;
}

void MainWindowCommandsTest::conjugateFillsTheListsFromTheTypedVerb()
{
    QFETCH(QString, keys);
    QFETCH(QString, verb);
    QFETCH(QString, simplePast);
    QFETCH(QString, present);

    f->type(keys);
    // Checked before the click, so that a fault in the typing is not mistaken for one in the
    // conjugation.
    QCOMPARE(f->txtIn()->text(), verb);
    f->click(u"cmdConjugate"_s);

    // The lists show the engine's grid of the text as typed, person 1 at the top.
    const VerbList list = readVerbList(WindowFixture::standardVerbList());
    // The expected grid is worked out here from the same list bytes. It proves that the window
    // shows what the engine makes, not that the engine is right; the literal forms in the next two
    // checks pin that for one past and one present row.
    QCOMPARE(f->shown(), mrk::Conjugation(verb, list).grid());
    QCOMPARE(f->tenseList(0)->rowText(0), simplePast);
    QCOMPARE(f->tenseList(8)->rowText(0), present);
    QCOMPARE(f->status(), u"Conjugating finished! "_s);
    QVERIFY(f->timer1()->isActive());
    QCOMPARE(f->txtIn()->text(), verb); // the box keeps the text as typed
    QVERIFY(f->boxes.shown.isEmpty());
}

void MainWindowCommandsTest::secondConjugateReplacesTheFirst()
{
    QVERIFY(f->conjugate(u"dust d12tan"_s));
    QVERIFY(f->conjugate(u"x1ndan"_s));
    // The expected grid uses an empty verb list: this verb goes by the suffix rule and needs no
    // entry. Comparing the whole grid also shows that no row of the compound verb is left over.
    QCOMPARE(f->shown(), mrk::Conjugation(u"x\u00e2ndan"_s, VerbList{}).grid());
}

void MainWindowCommandsTest::inputBoxHasNoLengthLimit()
{
    // Longer than QLineEdit's own default limit of 32767 characters.
    const QString verb = QString(99998, u'x') + u"an"_s;
    // Set in one go, not typed: 99998 times x and "an" make 100000 characters.
    f->txtIn()->setText(verb);
    // QLineEdit cuts a text that is longer than its limit without any error, so the length has to
    // be compared.
    QCOMPARE(f->txtIn()->text().size(), verb.size());
    f->click(u"cmdConjugate"_s);
    QVERIFY(f->boxes.shown.isEmpty());
    // Dropping "an" and adding "am" gives the first person, so the whole text went through the
    // engine and not just its beginning.
    QCOMPARE(f->tenseList(0)->rowText(0), verb.chopped(2) + u"am"_s);
}

// Each row gives a text the check refuses and the exact message for it. Which message appears
// depends on the text, and the hint about Find is added only in the two rows that carry it.
void MainWindowCommandsTest::rejectedInputShowsItsMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QString() << u"The input box is empty."_s;
    QTest::newRow("four characters ending in an")
        << u"xxan"_s << u"What you have entered is not a verb."_s;
    QTest::newRow("one to four spaces") << u"    "_s << u"What you have entered is not a verb."_s;
    // A form Find knows, or a text in Persian script, is pointed to Find on a line of its own.
    QTest::newRow("a conjugated form")
        << u"raftam"_s
        << u"Please insert infinitive form\nUse More Forms \u2192 Find to look up a form"_s;
    QTest::newRow("an infinitive in Persian script")
        << u"\u06a9\u0631\u062f\u0646"_s
        << u"What you have entered is not a verb.\nUse More Forms \u2192 Find to look up a form"_s;
    QTest::newRow("a word that is no form") << u"ketâbhâ"_s << u"Please insert infinitive form"_s;
    // Spaces count at the end though not at the start: "  Raftan" is accepted in the conjugation
    // test, while here the text no longer ends in "an".
    QTest::newRow("trailing space") << u"zadan "_s << u"Please insert infinitive form"_s;
    // The ending is compared with regard to case. A capital elsewhere, as in "Raftan", does no
    // harm.
    QTest::newRow("capital ending") << u"ZADAN"_s << u"Please insert infinitive form"_s;
}

void MainWindowCommandsTest::rejectedInputShowsItsMessageAndChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    // Fills the lists first. With empty lists, the check that nothing changed could not tell a
    // kept grid from a cleared one.
    QVERIFY(f->conjugate(u"x1ndan"_s));
    const ConjugationGrid before = f->shown();
    const QString statusBefore = f->status();
    // Set directly, so the check gets exactly this text, without the rewriting that typed keys go
    // through.
    f->txtIn()->setText(text);

    f->click(u"cmdConjugate"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Error"_s);
    QCOMPARE(f->boxes.shown.first().text, message);
    QCOMPARE(f->shown(), before);
    QCOMPARE(f->status(), statusBefore);
    QCOMPARE(f->txtIn()->text(), text);
    // The box has the focus again after the message, so the user can correct the text at once.
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
}

void MainWindowCommandsTest::focusReturnsToTheInputBoxAfterAnAcceptedCheck()
{
    f->type(u"zadan"_s);
    f->button(u"cmdConjugate"_s)->setFocus(); // as a click or Tab would leave it
    // Space presses the button that has the focus, so the focus really is on the button when the
    // command starts.
    QTest::keyClick(f->button(u"cmdConjugate"_s), Qt::Key_Space);
    // Six rows, one for each person, show that the key press did run the command.
    QCOMPARE(f->tenseList(0)->rowCount(), 6);
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
}

void MainWindowCommandsTest::completionMessageClearsAfter1500ms()
{
    QVERIFY(f->conjugate(u"x1ndan"_s));
    QCOMPARE(f->status(), u"Conjugating finished! "_s);
    QVERIFY(f->timer1()->isActive());
    QCOMPARE(f->timer1()->interval(), 1500);
    // To the millisecond: a coarse timer would allow 1425 to 1575 ms.
    QCOMPARE(f->timer1()->timerType(), Qt::PreciseTimer);

    QVERIFY(f->fireStatusTimer());
    QCOMPARE(f->status(), QString());
    // The timer must not go on by itself, or it would wipe a later message before its time.
    QVERIFY(!f->timer1()->isActive()); // one countdown, one event
}

void MainWindowCommandsTest::secondMessageStartsTheCountdownAfresh()
{
    // Called on the window directly, as this test is about the countdown and not about any
    // command.
    f->window().showStatus(u"first"_s);
    // No events are processed while it sleeps: the first countdown cannot end meanwhile.
    QTest::qSleep(600);
    // By now at least 600 of the first 1500 ms are gone. A countdown merely left running would
    // have at most 1500 - 600 = 900 ms to go, a restarted one close to 1500, which is why the
    // limit below is 900. An inactive timer reports -1 and fails the check too.
    f->window().showStatus(u"second"_s);
    QCOMPARE(f->status(), u"second"_s);
    // Not what was left of the first countdown, at most 900 ms, but a new 1500.
    QVERIFY2(f->timer1()->remainingTime() > 900,
             qPrintable(QString::number(f->timer1()->remainingTime())));

    QVERIFY(f->fireStatusTimer());
    QCOMPARE(f->status(), QString());
    QVERIFY(!f->timer1()->isActive());
}

void MainWindowCommandsTest::directCaptionLeavesTheTimerAlone()
{
    // The timer has to be idle before the click, so that whatever it does afterwards comes from
    // Reload.
    QVERIFY(f->fireStatusTimer()); // the load's countdown is over
    QVERIFY(!f->timer1()->isActive());
    // Reload writes "Reloading... " directly; only its showStatus arms the timer, once.
    f->click(u"cmdReload"_s);
    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QCOMPARE(f->timer1()->interval(), 1500);
    QVERIFY(f->fireStatusTimer());
    QCOMPARE(f->status(), QString());
    QVERIFY(!f->timer1()->isActive());
}

void MainWindowCommandsTest::reloadTakesInTheEditedList()
{
    QVERIFY(f->conjugate(u"goftan"_s));
    // List 11 depends on the present stem, so its first row tells whether the list in memory has
    // one for this verb.
    QCOMPARE(f->tenseList(11)->rowText(0), u"-"_s); // no present stem known yet
    const ConjugationGrid before = f->shown();

    // The added line gives the verb the present stem it lacks in the standard list.
    const QByteArray edited = WindowFixture::standardVerbList() + "goftan,gu\r\n";
    f->writeVerbList(edited);
    f->click(u"cmdReload"_s);

    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->timer1()->isActive());
    QCOMPARE(f->shown(), before); // the lists stay as they were made
    QVERIFY(f->boxes.shown.isEmpty());

    // The box still holds "goftan", since Conjugate leaves the text alone. The click alone
    // therefore conjugates the same verb with the new list.
    f->click(u"cmdConjugate"_s);
    const ConjugationGrid after = mrk::Conjugation(u"goftan"_s, readVerbList(edited)).grid();
    QCOMPARE(f->shown(), after);
    // Guards the comparison above: if the added line were not understood, both grids could agree
    // and still show "-".
    QVERIFY(f->tenseList(11)->rowText(0) != u"-"_s);

    // A removed entry is gone just as well.
    f->writeVerbList(QByteArray());
    f->click(u"cmdReload"_s);
    f->click(u"cmdConjugate"_s);
    // An empty file is taken as a list with no entries. The stem is unknown again, just as it was
    // with the standard list, so the first grid returns.
    QCOMPARE(f->shown(), before);
}

void MainWindowCommandsTest::reloadWithTheListGoneEndsTheProgram()
{
    QVERIFY(f->conjugate(u"x1ndan"_s));
    QVERIFY(QFile::remove(f->verbListPath()));

    f->click(u"cmdReload"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Verblist not found"_s);
    QCOMPARE(f->boxes.shown.first().text, u"Verblist not found. Program will now terminate."_s);
    // Exactly one request to end, with the value 1. The request is recorded by the fixture, so the
    // test itself can go on and check it.
    QCOMPARE(f->endRequests, QList<int>{1});
}

void MainWindowCommandsTest::startUpWithNoOrdinaryListEndsTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << u"pipe"_s;
    QTest::newRow("folder") << u"folder"_s;
}

void MainWindowCommandsTest::startUpWithNoOrdinaryListEndsTheProgram()
{
    // At start-up only an ordinary file is the verb list, as it has always been; a pipe in
    // its place does not hold the start-up up.
    QFETCH(QString, kind);
    // The fixture from init has already started with a good list, so the start-up needs a second
    // one whose list is replaced before start() is called.
    WindowFixture fresh;
    const QString path = fresh.verbListPath();
    // The file must go first, because mkfifo and mkdir both fail when the name is already taken.
    QVERIFY(QFile::remove(path));
    if (kind == u"pipe"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(path));

    // start() reports false here, whereas init demands true of it.
    QVERIFY(!fresh.start());

    QCOMPARE(fresh.boxes.shown.size(), 1);
    QCOMPARE(fresh.boxes.shown.first().title, u"Verblist not found"_s);
    QCOMPARE(fresh.boxes.shown.first().text, u"Verblist not found. Program will now terminate."_s);
    QCOMPARE(fresh.endRequests, QList<int>{1});
}

void MainWindowCommandsTest::reloadOfAnUnreadableListKeepsTheListInMemory_data()
{
    QTest::addColumn<QString>("kind");
    // What the message must give in brackets. Two reasons are the system's own words, while the
    // one for the pipe is the window's.
    QTest::addColumn<QString>("reason");

    // Reading /proc/self/mem from its start fails with an I/O error, for root too.
    QTest::newRow("read error") << u"link to /proc/self/mem"_s << systemReason(EIO);
    // A pipe with no writer would block a plain open or read: the window must go on.
    QTest::newRow("pipe") << u"pipe"_s << u"Not an ordinary file"_s;
    QTest::newRow("folder") << u"folder"_s << systemReason(EISDIR);
}

void MainWindowCommandsTest::reloadOfAnUnreadableListKeepsTheListInMemory()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const QString path = f->verbListPath();
    // The standard list was already read when init started the window. Only the file is swapped
    // here, so the old entries can survive in memory alone.
    QVERIFY(QFile::remove(path));
    if (kind == u"pipe"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(u"/proc/self/mem"_s, path));

    f->click(u"cmdReload"_s);

    QCOMPARE(f->boxes.shown.size(), 1);
    const QString text = f->boxes.shown.first().text;
    QCOMPARE(f->boxes.shown.first().title, u"Verblist not readable"_s);
    QCOMPARE(text,
             u"Verblist could not be read (%1). The verb list read before is kept."_s.arg(reason));
    // Unlike a missing list, an unreadable one does not end the program.
    QVERIFY(f->endRequests.isEmpty());

    // The list read at start-up still gives raftan its present stem.
    QVERIFY(f->conjugate(u"raftan"_s));
    const VerbList startUpList = readVerbList(WindowFixture::standardVerbList());
    // A lost list would show here, because the present stem of this verb comes from its entry and
    // not from the suffix rule.
    QCOMPARE(f->shown(), mrk::Conjugation(u"raftan"_s, startUpList).grid());
}

// The index is the number in the label's name. Each row fills either the document or the url, and
// the one left empty means that nothing of that kind may be opened.
void MainWindowCommandsTest::footerLinksOpenTheirTargets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QUrl>("url");

    // Adjacent literals are joined into one, and the last of them carries the _s for the whole,
    // since a suffix cannot be attached to a macro's name.
    QTest::newRow("author") << 0 << QString() << QUrl(u"mailto:" MORVELKA_CONTACT ""_s);
    QTest::newRow("help") << 1 << u"help/help.htm"_s << QUrl();
    QTest::newRow("transliteration key") << 2 << u"help/transliteration key.htm"_s << QUrl();
}

void MainWindowCommandsTest::footerLinksOpenTheirTargets()
{
    QFETCH(int, index);
    QFETCH(QString, document);
    QFETCH(QUrl, url);

    QTest::mouseClick(f->label(u"lblNote(%1)"_s.arg(index)), Qt::LeftButton);

    // Whole lists are compared, so a link opened twice, or also opened as the other kind, fails as
    // well.
    QCOMPARE(f->shell.documents, document.isEmpty() ? QList<QString>{} : QList<QString>{document});
    QCOMPARE(f->shell.urls, url.isEmpty() ? QList<QUrl>{} : QList<QUrl>{url});
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(f->status(), QString());
}

void MainWindowCommandsTest::linkShortcutsOpenTheirTargets_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QUrl>("url");

    // Three places for the focus times three shortcuts give nine rows. An input box, a list and a
    // button each treat keys in their own way, and none may swallow a shortcut.
    for (const QString &focused : {u"txtIn"_s, u"lstTense(0)"_s, u"cmdReload"_s}) {
        const QByteArray where = focused.toUtf8();
        QTest::addRow("Ctrl+M in %s", where.constData())
            << focused << QKeySequence(u"Ctrl+M"_s) << QString()
            << QUrl(u"mailto:" MORVELKA_CONTACT ""_s);
        QTest::addRow("F1 in %s", where.constData())
            << focused << QKeySequence(u"F1"_s) << u"help/help.htm"_s << QUrl();
        QTest::addRow("Shift+F1 in %s", where.constData())
            << focused << QKeySequence(u"Shift+F1"_s) << u"help/transliteration key.htm"_s
            << QUrl();
    }
}

void MainWindowCommandsTest::linkShortcutsOpenTheirTargets()
{
    QFETCH(QString, focused);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, document);
    QFETCH(QUrl, url);

    // Gives the box a text, so that a shortcut wrongly taken as editing would show as a change to
    // it.
    f->type(u"x1ndan"_s);
    auto *target = f->window().findChild<QWidget *>(focused);
    target->setFocus();
    QTest::keySequence(target, keys);

    QCOMPARE(f->shell.documents, document.isEmpty() ? QList<QString>{} : QList<QString>{document});
    QCOMPARE(f->shell.urls, url.isEmpty() ? QList<QUrl>{} : QList<QUrl>{url});
    QCOMPARE(f->txtIn()->text(), u"x\u00e2ndan"_s); // nothing typed, nothing deleted
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(f->boxes.shown.isEmpty());
}

// The target is written as the message quotes it, so the mail link includes its "mailto:".
void MainWindowCommandsTest::linkThatCannotOpenSaysWhy_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("target");

    QTest::newRow("author") << 0 << u"mailto:" MORVELKA_CONTACT ""_s;
    QTest::newRow("help") << 1 << u"help/help.htm"_s;
    QTest::newRow("transliteration key") << 2 << u"help/transliteration key.htm"_s;
}

void MainWindowCommandsTest::linkThatCannotOpenSaysWhy()
{
    QFETCH(int, index);
    QFETCH(QString, target);
    // Set before the click: the fixture's shell then reports this reason, and the window puts it
    // into its message with a full stop after it.
    f->shell.failure = u"no program is set up to open it"_s;

    QTest::mouseClick(f->label(u"lblNote(%1)"_s.arg(index)), Qt::LeftButton);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Morvelka"_s);
    QCOMPARE(f->boxes.shown.first().text,
             u"\"%1\" could not be opened: no program is set up to open it."_s.arg(target));
    QCOMPARE(f->status(), QString());
    // A link that fails is reported and nothing more; the program goes on.
    QVERIFY(f->endRequests.isEmpty());
}

void MainWindowCommandsTest::separatorsAndCreditOpenNothing()
{
    // These labels are clicked in the same way as the footer links, and the shell must be asked
    // for neither a document nor a url.
    for (const QString &name : {u"lblTense(15)"_s, u"lblTense(16)"_s, u"lblTense(17)"_s})
        QTest::mouseClick(f->label(name), Qt::LeftButton);
    QVERIFY(f->shell.documents.isEmpty());
    QVERIFY(f->shell.urls.isEmpty());
}

void MainWindowCommandsTest::helpTargetsResolveAgainstTheCurrentFolderAtTheClick()
{
    // The current folder belongs to the whole process, so it is kept here to be put back for the
    // tests that follow.
    const QString startFolder = QDir::currentPath();
    QTemporaryDir first;
    QTemporaryDir second;
    const QString target = u"help/transliteration key.htm"_s;

    QVERIFY(QDir::setCurrent(first.path()));
    // The same relative target is resolved once in each folder. An address worked out once and
    // remembered would give the first folder both times.
    const QUrl fromFirst = QtDesktopShell::documentUrl(target);
    QVERIFY(QDir::setCurrent(second.path()));
    const QUrl fromSecond = QtDesktopShell::documentUrl(target);
    // Put back before the comparisons, because a failing QCOMPARE leaves the function at once, and
    // the temporary folders are deleted when it ends.
    QVERIFY(QDir::setCurrent(startFolder));

    QCOMPARE(fromFirst.toLocalFile(), first.path() + u"/help/transliteration key.htm"_s);
    QCOMPARE(fromSecond.toLocalFile(), second.path() + u"/help/transliteration key.htm"_s);
}

} // namespace mrk

// Creates the application object that widgets need and runs the class's tests. The .moc file is
// included after it because a Q_OBJECT class declared in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(mrk::MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
