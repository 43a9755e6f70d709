// The Read window (frmReader), opened from the Forms window's cmdRead over the shipped verb
// list and spellings, and the reader.txt copied beside this test: the verbs of a pasted or
// opened text underlined, listed and read, and each shown in the Forms window's table.
#include "ReaderWindow.h"
#include "FormIndex.h"
#include "FormsTableModel.h"
#include "FormsWindow.h"
#include "GrammarFile.h"
#include "ProductTexts.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"
#include "SpellingFile.h"
#include "VerbListFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolTip>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// Checks the reader against real grammar data by acting as a user would, with clicks, keys and
// hover events on widgets found by object name. initTestCase() redirects the settings and builds
// one FormIndex for all tests; init() then makes a new FormsWindow on that index and clicks
// cmdRead, so every test begins with the reader open. Most tests paste the same sentence and
// follow its three verbs through the underlined text, the list and the tooltips, or back into the
// Forms window's table. File dialogs are answered from the recording object, so none waits for a
// user.
class ReaderWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readOpensFromTheFormsWindow();
    void everyVerbIsUnderlinedListedAndRead();
    void choosingAVerbShowsItsCellInItsTable();
    void theKeyboardGoesFromVerbToVerb();
    void hoveringAVerbShowsItsReadings();
    void anOpenedFileIsRead();
    void aTextWithoutVerbsSaysSo();

private:
    // Looked up afresh on each call, because init() replaces the Forms window and its reader with
    // it. The result is null until the reader has been opened.
    ReaderWindow *reader() const
    {
        return forms->findChild<ReaderWindow *>(u"frmReader"_s);
    }
    QListWidget *verbList() const
    {
        return reader()->findChild<QListWidget *>(u"lstVerbs"_s);
    }
    QTextBrowser *reading() const
    {
        return reader()->findChild<QTextBrowser *>(u"txtReading"_s);
    }
    // Replaces the whole text and presses the read button. It uses the reader without a null
    // check, so it relies on init() having opened it.
    void paste(const QString &text)
    {
        reader()->findChild<QPlainTextEdit *>(u"txtText"_s)->setPlainText(text);
        QTest::mouseClick(reader()->findChild<QPushButton *>(u"cmdReadText"_s), Qt::LeftButton);
    }

    QTemporaryDir m_settings;
    // Members are destroyed in reverse order, so the index, boxes and dialogs declared before the
    // window outlive it. Keep forms last, since it is handed all three.
    std::unique_ptr<FormIndex> index;
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    std::unique_ptr<FormsWindow> forms;
};

const QString Sentence = u"فردا نامه را امضا نخواهم کرد، ولی تا جایی که بتوانم به تو کمک "
                         u"می\u200cکنم."_s;

void ReaderWindowTest::initTestCase()
{
    // QSettings builds its location from these two names, so they are set before init() makes a
    // default QSettings.
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QVERIFY(m_settings.isValid());
    // Sends user settings to the temporary folder, so the clear() in init() does not wipe the real
    // ones on Unix. It has to come before the first QSettings object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    VerbListFile::Result list = VerbListFile::load(QStringLiteral(MORVELKA_VERBLIST));
    SpellingFile::Result spellings = SpellingFile::load(QStringLiteral(MORVELKA_SPELLING));
    GrammarFile::Result grammar = GrammarFile::load(QStringLiteral(MORVELKA_GRAMMAR));
    QCOMPARE(list.status, VerbListFile::Status::Loaded);
    index = std::make_unique<FormIndex>(list.list, spellings.table, grammar.table);
}

void ReaderWindowTest::init()
{
    // Cleared before the window is built, so it cannot pick up settings from an earlier test.
    QSettings().clear();
    forms = std::make_unique<FormsWindow>(boxes, dialogs);
    // Set before the click on cmdRead below, which the tests rely on to open the reader.
    forms->setReader([window = forms.get()] { window->openReader(); });
    forms->setFormIndex(index.get());
    // None of the texts contains raftan, so when input() later names another verb, the reader must
    // have changed it.
    forms->setForms(index->forms(u"raftan"_s));
    forms->show();
    QTest::mouseClick(forms->findChild<QAbstractButton *>(u"cmdRead"_s), Qt::LeftButton);
}

void ReaderWindowTest::cleanup()
{
    forms.reset();
    // The dialogs object outlives each window. Without this, the count of one question in
    // anOpenedFileIsRead() could include calls from another test.
    dialogs.asked.clear();
    dialogs.openAnswer.reset();
}

void ReaderWindowTest::readOpensFromTheFormsWindow()
{
    QVERIFY(reader());
    QVERIFY(reader()->isVisible());
    // The reader is a child of the Forms window, which is how reader() finds it, yet still a
    // top-level window of its own.
    QVERIFY(reader()->isWindow());
    QCOMPARE(reading()->layoutDirection(), Qt::RightToLeft);
    // A second Read a Text… shows the same window.
    QTest::mouseClick(forms->findChild<QAbstractButton *>(u"cmdRead"_s), Qt::LeftButton);
    QCOMPARE(forms->findChildren<ReaderWindow *>().size(), 1);
}

void ReaderWindowTest::everyVerbIsUnderlinedListedAndRead()
{
    paste(Sentence);
    // Whole verbs in text order: a compound keeps its noun part, as in the first and third, while
    // the words between verbs stay out.
    const QStringList verbs{u"امضا نخواهم کرد"_s, u"بتوانم"_s, u"کمک می\u200cکنم"_s};
    QCOMPARE(verbList()->count(), verbs.size());
    QStringList underlined;
    // A fragment is a run of text with one character format, so a verb of several words must carry
    // the same link format throughout to come out here as one string.
    for (QTextBlock block = reading()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor() && format.fontUnderline())
                underlined << fragment.fragment().text();
        }
    }
    QCOMPARE(underlined, verbs);
    const QStringList readings{u"emzâ kardan (امضا کردن), Simple Future, 1st person singular, "
                               u"negative"_s,
                               u"tavânestan (توانستن), Present Subjunctive, 1st person singular, "
                               u"affirmative"_s,
                               u"komak kardan (کمک کردن), Present-Future, 1st person singular, "
                               u"affirmative"_s};
    for (int row = 0; row < verbs.size(); ++row) {
        QListWidgetItem *item = verbList()->item(row);
        // The spoken text is the verb, a colon and the reading. Only its start is compared, so
        // further readings may follow.
        const QString spoken = item->data(Qt::AccessibleTextRole).toString();
        QVERIFY2(spoken.startsWith(verbs[row] + u": "_s + readings[row]), qPrintable(spoken));
        // The hover shows the same reading, and the others after it.
        QVERIFY(item->toolTip().contains(readings[row]));
    }
    QCOMPARE(reader()->findChild<QLabel *>(u"lblReadStatus"_s)->text(), u"3 verb forms"_s);
}

void ReaderWindowTest::choosingAVerbShowsItsCellInItsTable()
{
    paste(Sentence);
    auto *table = forms->findChild<QTableView *>(u"grdForms"_s);
    // Enter on the first verb: emzâ kardan's negative table, its Simple Future 1st singular.
    verbList()->setCurrentRow(0);
    QTest::keyClick(verbList(), Qt::Key_Return);
    QCOMPARE(forms->forms().input(), u"emzâ kardan"_s);
    QVERIFY(forms->findChild<QAbstractButton *>(u"optNegative"_s)->isChecked());
    QVERIFY(forms->findChild<QAbstractButton *>(u"optWritten"_s)->isChecked());
    QVERIFY(forms->findChild<QAbstractButton *>(u"optActive"_s)->isChecked());
    // The table has one row per tense in TenseId order, and column 0 is the 1st person singular.
    QCOMPARE(table->currentIndex().row(), int(TenseId::SimpleFuture));
    QCOMPARE(table->currentIndex().column(), 0);
    // A click on the last verb's underline: komak kardan, affirmative, Present-Future.
    const QList<ReaderWindow::Found> &found = reader()->verbs();
    QCOMPARE(found.size(), 3);
    // The index counts from 0 in verbs(), so 2 is the third verb.
    reader()->chooseVerb(2);
    QCOMPARE(forms->forms().input(), u"komak kardan"_s);
    // The first verb left the window on negative, so this shows that choosing a verb also switches
    // back.
    QVERIFY(forms->findChild<QAbstractButton *>(u"optAffirmative"_s)->isChecked());
    QCOMPARE(table->currentIndex().row(), int(TenseId::PresentFuture));
    QCOMPARE(table->currentIndex().column(), 0);
}

void ReaderWindowTest::theKeyboardGoesFromVerbToVerb()
{
    paste(Sentence);
    reading()->setFocus();
    // Without this flag, Tab would not move between the links in a QTextBrowser.
    QVERIFY(reading()->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    // Tab reaches the verbs' links one after another; lstVerbs follows.
    QTest::keyClick(reading(), Qt::Key_Tab);
    // QTextBrowser selects the link it moves to, so the selection tells which verb has the focus.
    QCOMPARE(reading()->textCursor().selectedText(), u"امضا نخواهم کرد"_s);
    QTest::keyClick(reading(), Qt::Key_Tab);
    QCOMPARE(reading()->textCursor().selectedText(), u"بتوانم"_s);
    // The list's current row follows the link reached in the text.
    QCOMPARE(verbList()->currentRow(), 1);
    // Enter opens the one reached.
    QTest::keyClick(reading(), Qt::Key_Return);
    QCOMPARE(forms->forms().input(), u"tavânestan"_s);
    // The arrows walk the list.
    verbList()->setFocus();
    // Back to row 0, because tabbing had moved the list to row 1 and Down would then go past it.
    verbList()->setCurrentRow(0);
    QTest::keyClick(verbList(), Qt::Key_Down);
    QCOMPARE(verbList()->currentRow(), 1);
}

void ReaderWindowTest::hoveringAVerbShowsItsReadings()
{
    paste(Sentence);
    // The middle of the second verb's underline, then of the third's.
    QWidget *viewport = reading()->viewport();
    // Sends a tooltip event to the middle of a character in the word and returns the tip shown.
    // The reading view keeps the text unchanged, so an index in Sentence is also a document
    // position: بتوانم starts at 45, and adding 2 gives 47, inside the word.
    const auto hoverOver = [&](const QString &word) {
        QTextCursor cursor(reading()->document());
        cursor.setPosition(int(Sentence.indexOf(word)) + 2);
        const QPoint on = reading()->cursorRect(cursor).center();
        QHelpEvent hover(QEvent::ToolTip, on, viewport->mapToGlobal(on));
        QApplication::sendEvent(viewport, &hover);
        return QToolTip::text();
    };
    QString tip = hoverOver(u"بتوانم"_s);
    QVERIFY2(tip.contains(u"tavânestan (توانستن), Present Subjunctive"_s), qPrintable(tip));
    tip = hoverOver(u"کمک"_s);
    // Hovering over the noun part alone gives the whole compound: the verb on the first line, its
    // reading on the next.
    QVERIFY2(tip.startsWith(u"کمک می\u200cکنم\nkomak kardan (کمک کردن), Present-Future"_s),
             qPrintable(tip));
}

void ReaderWindowTest::anOpenedFileIsRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(u"text.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(u"او کار کرد.\nمن خسته\u200cام.\n"_s.toUtf8());
    file.close();
    // The answer the recording dialog will give when cmdOpen asks for a file.
    dialogs.openAnswer = file.fileName();
    QTest::mouseClick(reader()->findChild<QPushButton *>(u"cmdOpen"_s), Qt::LeftButton);
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(verbList()->count(), 2);
    QCOMPARE(reader()->verbs().at(0).line, 1);
    QCOMPARE(reader()->verbs().at(0).verb.text, u"کار کرد"_s);
    QCOMPARE(reader()->verbs().at(1).line, 2);
    QCOMPARE(reader()->verbs().at(1).verb.text, u"خسته\u200cام"_s);
    // Cancelled, the text stays.
    dialogs.openAnswer.reset();
    QTest::mouseClick(reader()->findChild<QPushButton *>(u"cmdOpen"_s), Qt::LeftButton);
    QCOMPARE(verbList()->count(), 2);
}

void ReaderWindowTest::aTextWithoutVerbsSaysSo()
{
    paste(u"کتاب خوب و ارزان"_s);
    QCOMPARE(verbList()->count(), 0);
    QCOMPARE(reader()->findChild<QLabel *>(u"lblReadStatus"_s)->text(), u"0 verb forms"_s);
    // A text without verbs is still shown, unchanged.
    QCOMPARE(reading()->toPlainText(), u"کتاب خوب و ارزان"_s);
}

} // namespace mrk

// Widgets need a full QApplication, so this runs with a GUI, unlike a guiless test.
QTEST_MAIN(mrk::ReaderWindowTest)
#include "ReaderWindowTest.moc"
