// The Forms window: the learner's table of one verb, its switches, copying, Export…, the
// keyboard and screen readers, and its remembered size and place.
#include "FormsWindow.h"
#include "ExportFile.h"
#include "FormsCsv.h"
#include "FormsExport.h"
#include "FormsTableModel.h"
#include "KardanForms.h"
#include "PersianFont.h"
#include "ProductTexts.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormKey;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace mrk {

namespace {

// The row just below the fourteen tense rows, index 14. It is an int because the data tables below
// stream it into int columns, and QTest wants the streamed type to match the column's exactly.
constexpr int Imperative = FormKey::ImperativeRow;

// Gives the operating system's own text for an errno value, so that an expected message follows
// the language of the machine that runs the tests. strerror answers in the locale's encoding,
// hence fromLocal8Bit.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// A test works on a window that init() has just made and reaches its parts by object name. What
// the window would ask or tell the user goes to the two recording objects: a test sets their
// answers first, triggers an action, then reads what they recorded. A slot ending in _data
// supplies the rows for the slot of the same name.
class FormsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls these three by name: initTestCase() once before the tests, init() and cleanup()
    // around each test function and, for a test with data, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void captionNamesTheVerb();
    void rowsAreTheTensesThenTheImperative();
    void columnsAreThePersons();
    void cellShowsLatinOverPersian();
    void switchesChooseThePolarityAndTheScript_data();
    void switchesChooseThePolarityAndTheScript();
    void formsAreNeverCut_data();
    void formsAreNeverCut();
    void smallWindowScrolls();
    void hugeFormIsCutWithTheWholeInItsTooltip();
    void shownPartEndsAfterItsLength_data();
    void shownPartEndsAfterItsLength();
    void guessedSpellingIsMarkedAndExplained();
    void contextMenuHoldsTheFourCopies();
    void copiesPutTheTableOnTheClipboard_data();
    void copiesPutTheTableOnTheClipboard();
    void clickAndCtrlCCopiesOneForm();
    void headerClickAndCtrlCCopiesARowOrAColumn();
    void ctrlACtrlCCopiesEverything();
    void cellsAreNamedByTenseAndPerson();
    void everyControlIsReachedByTab();
    void escapeCloses();
    void sizeAndPlaceAreRemembered();
    void smallestWindowCutsNoSwitch();
    void widensWhenTheTableGrows_data();
    void widensWhenTheTableGrows();
    void windowIsAFrameForScreenReaders();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void cancelledExportWritesNothing();
    void failedExportSaysWhy();
    void exportSuggestsAFolderThatIsThere();
    void exportAsksBeforeReplacingTheFileItWrites_data();
    void exportAsksBeforeReplacingTheFileItWrites();
    void addToDeckAddsTheVerbOnce();
    void addToDeckLeavesAFileThatIsNotADeck();
    void exportWritesTheFormsChosen();
    void replacingADeckSaysWhatItHoldsAndNoLeadsBack();
    void addToDeckRefusesADeckItCannotReadExactly_data();
    void addToDeckRefusesADeckItCannotReadExactly();

private:
    // The lookups here and in option() go by object name and give null when no child bears it.
    // Renaming a widget in the window therefore means changing the name in these tests too.
    QTableView *table() const
    {
        return w->findChild<QTableView *>(u"grdForms"_s);
    }
    // Asked of the table at each use and not kept, so an index is made from the model that the
    // table shows at that moment.
    QAbstractItemModel *model() const
    {
        return table()->model();
    }
    QAbstractButton *option(const QString &name) const
    {
        return w->findChild<QAbstractButton *>(name);
    }
    // An absent value and an empty text both come back as an empty string. Where the difference
    // matters, as for the persons the imperative lacks, columnsAreThePersons() asks the index
    // itself with isValid().
    QString cellData(int row, int person, int role) const
    {
        return model()->index(row, person).data(role).toString();
    }
    // The point is in the coordinates of the table's viewport, so the click has to be sent to
    // table()->viewport(), not to the table: the headers would shift it. The cell must be laid out
    // and in view for a click there to hit it.
    QPoint cellCentre(int row, int person) const
    {
        return table()->visualRect(model()->index(row, person)).center();
    }
    void show();

    // Members are destroyed from last to first, so the window goes before the recorders it was
    // given, and the settings folder, which is deleted with its QTemporaryDir, goes last.
    QTemporaryDir m_settings;
    RecordingMessageBoxes boxes;
    // Plays the user at the file dialogs and questions. The tests set answer, openAnswer,
    // laterAnswers, replace, chosen and cancelChoice, and read asked, questions and choices
    // afterwards.
    RecordingFileDialogs dialogs;
    std::unique_ptr<FormsWindow> w;
};

void FormsWindowTest::initTestCase()
{
    // The program's names, and settings in a folder of the test's own.
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    // Both names must be set before the first QSettings() is made, because its default constructor
    // finds its store by them.
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QVERIFY(m_settings.isValid());
    // Both formats are sent to the temporary folder before any settings object exists, as
    // setPath() does not move one that is already open. init() clears the settings, so without
    // this a run could wipe the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void FormsWindowTest::init()
{
    // The settings are emptied before the window is made: a place, an export folder or a choice
    // remembered from the test before would otherwise change what this window does.
    QSettings().clear();
    boxes.shown.clear();
    dialogs.asked.clear();
    // With no answer set, the file dialog counts as cancelled. cancelledExportWritesNothing()
    // rests on this default, and other tests return to it for an export that should ask but not
    // write.
    dialogs.answer.reset();
    dialogs.openAnswer.reset();
    dialogs.questions.clear();
    // The default answer to a question about replacing a file is No, so a test that expects a file
    // to be overwritten has to say so.
    dialogs.replace = false;
    dialogs.laterAnswers.clear();
    dialogs.choices.clear();
    dialogs.chosen.reset();
    dialogs.cancelChoice = false;
    dialogs.saidNo = false;
    // The window is filled but not shown. A test can thus put in another table first, or look at
    // the title and the model without a visible window; those that need layout, focus or clicks
    // call show() themselves.
    w = std::make_unique<FormsWindow>(boxes, dialogs);
    w->setForms(kardan::forms());
}

// Runs after a failed test as well, so the window of one test is gone before init() makes the next
// and cannot hold the focus or the place on the screen.
void FormsWindowTest::cleanup()
{
    w.reset();
}

// Shows the window and waits until it is the active one. Without that there is no focus widget,
// and key presses and shortcuts would not go where the keyboard tests expect.
void FormsWindowTest::show()
{
    w->show();
    w->activateWindow();
    // QVERIFY returns from the function it stands in, here show(): when the window does not become
    // active the test is marked failed, but its remaining lines still run.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// The caption is checked before and after a second setForms(), since one window is used for verb
// after verb. A table with a name and no cells is enough to change it.
void FormsWindowTest::captionNamesTheVerb()
{
    QCOMPARE(w->windowTitle(), u"Morvelka \u2014 kardan"_s);
    w->setForms(FormTable(u"dust dâštan"_s));
    QCOMPARE(w->windowTitle(), u"Morvelka \u2014 dust dâštan"_s);
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowModality(), Qt::NonModal);
}

void FormsWindowTest::rowsAreTheTensesThenTheImperative()
{
    const QStringList expected{u"Simple Past"_s,         u"Past Imperfect"_s,
                               u"Reported Past"_s,       u"Reported Past Imperfect"_s,
                               u"Pluperfect"_s,          u"Reported Pluperfect"_s,
                               u"Past Subjunctive"_s,    u"Past Progressive"_s,
                               u"Present-Future"_s,      u"Present Progressive"_s,
                               u"Present Subjunctive"_s, u"Simple Present"_s,
                               u"Simple Future"_s,       u"Future Subjunctive"_s,
                               u"Imperative"_s};
    QStringList rows;
    for (int row = 0; row < model()->rowCount(); ++row)
        rows.append(model()->headerData(row, Qt::Vertical).toString());
    QCOMPARE(rows, expected);
    // Two cells far apart tie the headings to the data: row 7 is Past Progressive and gives
    // "dâštam mikardam", row 13 is Future Subjunctive and gives "mixâhand bekonand". A model whose
    // labels and rows were shifted against each other would pass the list above and fail here.
    QCOMPARE(cellData(7, 0, FormsTableModel::LatinRole), u"dâštam mikardam"_s);
    QCOMPARE(cellData(13, 5, FormsTableModel::LatinRole), u"mixâhand bekonand"_s);
}

void FormsWindowTest::columnsAreThePersons()
{
    QStringList columns;
    for (int person = 0; person < model()->columnCount(); ++person)
        columns.append(model()->headerData(person, Qt::Horizontal).toString());
    QCOMPARE(columns, (QStringList{u"man"_s, u"to"_s, u"u"_s, u"mâ"_s, u"šomâ"_s, u"išân"_s}));

    // The imperative has the 2nd persons only; the other cells cannot even be selected.
    for (int person = 0; person < PersonCount; ++person) {
        // The persons count from 0 in the order of the headings just compared, so 1 is "to" and 4
        // is "šomâ".
        const bool second = person == 1 || person == 4;
        const QModelIndex index = model()->index(Imperative, person);
        // Selectability and data are checked together because copying works from the selection: a
        // blank cell that could be selected would have nothing to copy.
        QCOMPARE(index.flags().testFlag(Qt::ItemIsSelectable), second);
        QCOMPARE(index.data(FormsTableModel::LatinRole).isValid(), second);
    }
    QCOMPARE(cellData(Imperative, 1, FormsTableModel::LatinRole), u"bekon"_s);
    QCOMPARE(cellData(Imperative, 4, FormsTableModel::PersianRole), u"بکنید"_s);
}

void FormsWindowTest::cellShowsLatinOverPersian()
{
    show();
    QCOMPARE(cellData(2, 2, FormsTableModel::LatinRole), u"karde ast"_s);
    // The two scripts are separate roles of one index, not separate rows or columns, so row 2,
    // column 2 gives both lines of "Reported Past, u".
    QCOMPARE(cellData(2, 2, FormsTableModel::PersianRole), u"کرده است"_s);
    // Two lines: the cell is taller than a Latin line and a Persian line together.
    const QFontMetrics latin(table()->font());
    QVERIFY(table()->rowHeight(2) > 2 * latin.height());
}

// A row gives the two switches to click and what the first cell must then show in each script. A
// script that is switched off is expected as an empty text.
void FormsWindowTest::switchesChooseThePolarityAndTheScript_data()
{
    QTest::addColumn<QString>("polarity");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("latin"); // the Simple Past, 1st singular, as shown
    QTest::addColumn<QString>("persian");

    QTest::newRow("affirmative, both")
        << u"optAffirmative"_s << u"optBoth"_s << u"kardam"_s << u"کردم"_s;
    QTest::newRow("negative, both")
        << u"optNegative"_s << u"optBoth"_s << u"nakardam"_s << u"نکردم"_s;
    QTest::newRow("negative, Latin")
        << u"optNegative"_s << u"optLatin"_s << u"nakardam"_s << QString();
    QTest::newRow("affirmative, Persian")
        << u"optAffirmative"_s << u"optPersian"_s << QString() << u"کردم"_s;
}

void FormsWindowTest::switchesChooseThePolarityAndTheScript()
{
    QFETCH(QString, polarity);
    QFETCH(QString, script);
    QFETCH(QString, latin);
    QFETCH(QString, persian);
    show();
    // Away from the defaults first, so that every row changes something.
    QTest::mouseClick(option(u"optNegative"_s), Qt::LeftButton);
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);

    QTest::mouseClick(option(polarity), Qt::LeftButton);
    QTest::mouseClick(option(script), Qt::LeftButton);

    // The button and the model are both checked: a switch that looked chosen without changing the
    // table, or the reverse, fails.
    QVERIFY(option(polarity)->isChecked());
    QVERIFY(option(script)->isChecked());
    QCOMPARE(cellData(0, 0, FormsTableModel::LatinRole), latin);
    QCOMPARE(cellData(0, 0, FormsTableModel::PersianRole), persian);
}

void FormsWindowTest::formsAreNeverCut_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("Latin") << u"optLatin"_s;
    QTest::newRow("Persian") << u"optPersian"_s;
    QTest::newRow("both") << u"optBoth"_s;
}

// Compares the table's real column widths and row heights with what the delegate asks for in every
// cell, once for each choice of script. The two forms put in are extremes: one sets the width by
// its Latin line, the other by its Persian line.
void FormsWindowTest::formsAreNeverCut()
{
    QFETCH(QString, script);
    // The longest verb of the help page, and a Persian form longer than its Latin one.
    FormTable forms = kardan::forms();
    // Row 9, column 5 is the Present Progressive of "išân", the place where this long compound
    // belongs.
    forms.setCell(FormKey(9, 5, {Polarity::Affirmative}),
                  FormCell{u"dârand ejtenâbnâpaziri midârand"_s,
                           u"دارند اجتناب‌ناپذیری می‌دارند"_s});
    // With a single Latin letter over a long Persian word, a column measured by its Latin line
    // alone would be far too narrow.
    forms.setCell(FormKey(0, 0, {Polarity::Affirmative}),
                  FormCell{u"k"_s, u"کردمکردمکردمکردمکردمکردمکردمکردمکردمکردم"_s});
    w->setForms(forms);
    show();
    QTest::mouseClick(option(script), Qt::LeftButton);
    // Lets any layout work still waiting in the event queue run before the sizes are read.
    QCoreApplication::processEvents();

    const QFont latinFont = table()->font();
    // The delegate is asked directly, with the table's own font, so its answer does not depend on
    // the sizes the table has settled on.
    QStyleOptionViewItem style;
    style.font = latinFont;
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int person = 0; person < model()->columnCount(); ++person) {
            const QModelIndex index = model()->index(row, person);
            const QSize needed = table()->itemDelegate()->sizeHint(style, index);
            // A column must suit its widest cell and a row its tallest, so both are checked for
            // each cell; on failure the message is the text of the cell that did not fit.
            QVERIFY2(table()->columnWidth(person) >= needed.width()
                         && table()->rowHeight(row) >= needed.height(),
                     qPrintable(index.data().toString()));
        }
    }
    // Measured apart from the delegate: the long Latin form fits its column.
    if (script != u"optPersian"_s) {
        // The delegate's own measure could be wrong in the same way as the column, so this check
        // uses the font alone. It is left out for Persian alone, where the Latin line is not shown
        // and need not fit.
        QVERIFY(table()->columnWidth(5)
                > QFontMetrics(latinFont).horizontalAdvance(u"dârand ejtenâbnâpaziri midârand"_s));
    }
}

void FormsWindowTest::smallWindowScrolls()
{
    show();
    // The size asked for may be less than the window allows: smallestWindowCutsNoSwitch() makes
    // the same request and expects a width above 300. The window then stops at its minimum, which
    // is still too small for the table.
    w->resize(300, 200);
    QCoreApplication::processEvents();
    // A scroll bar's maximum is 0 when everything fits, so a value above 0 in both directions
    // means that the rest of the table is reached by scrolling.
    QVERIFY(table()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(table()->verticalScrollBar()->maximum() > 0);
}

// A spelling file's field of 100,000 letters: the cell shows and measures its start only,
// so that the window opens at once, and the tooltip gives the form whole.
void FormsWindowTest::hugeFormIsCutWithTheWholeInItsTooltip()
{
    // Built from two letters 50,000 times, which makes the 100,000.
    QString huge;
    for (int i = 0; i < 50000; ++i)
        huge += u"کر"_s;
    FormTable forms = kardan::forms();
    forms.setCell(mrk::FormKey(0, 0, {mrk::Polarity::Affirmative}), FormCell{u"kardam"_s, huge});
    w->setForms(forms);
    show();

    const QFont persian = PersianFont::beside(table()->font());
    // Persian is drawn in a font chosen to go beside the table's Latin font, so the expected width
    // has to be measured in that font and not in the table's.
    const int shownWidth = QFontMetrics(persian).horizontalAdvance(
        FormsTableModel::shownPart(huge));
    // The column's width is held between two bounds. It has room for the whole shown part, and it
    // stays below the width of twice ShownLength letters, which it would pass if the full 100,000
    // were measured.
    QVERIFY(table()->columnWidth(0) >= shownWidth);
    QVERIFY(table()->columnWidth(0)
            < QFontMetrics(persian).horizontalAdvance(huge.left(2 * FormsTableModel::ShownLength)));
    // Only the drawing and measuring are shortened: the role still gives the form whole.
    QCOMPARE(cellData(0, 0, FormsTableModel::PersianRole), huge);
    QCOMPARE(cellData(0, 0, Qt::ToolTipRole), huge);
    QVERIFY(cellData(0, 1, Qt::ToolTipRole).isEmpty()); // a form of its usual length

    // The Latin line is cut alike.
    forms.setCell(mrk::FormKey(0, 0, {mrk::Polarity::Affirmative}),
                  FormCell{QString(100000, u'k'), u"کردم"_s});
    w->setForms(forms);
    QCOMPARE(cellData(0, 0, Qt::ToolTipRole), QString(100000, u'k'));
}

// The rows step over the limit: well below it, exactly at it, one unit above, and a letter that
// lies across it.
void FormsWindowTest::shownPartEndsAfterItsLength_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    const qsizetype length = FormsTableModel::ShownLength;
    const QString ellipsis = u"\u2026"_s;
    QTest::newRow("short") << u"kardam"_s << u"kardam"_s;
    // A line of exactly ShownLength letters is shown as it is; the ellipsis appears from one
    // letter more.
    QTest::newRow("as long as shown") << QString(length, u'k') << QString(length, u'k');
    // The ellipsis comes on top of the length and does not take a letter's place. For a limit n, a
    // line of n + 1 letters gives n letters and the ellipsis.
    QTest::newRow("one more") << QString(length + 1, u'k') << QString(length, u'k') + ellipsis;
    // U+1D400 is two UTF-16 units: never cut between them.
    const QString wide = QString(length - 1, u'k') + QString::fromUcs4(U"\U0001D400") + u"k"_s;
    // For a limit n, the wide letter takes the units at n - 1 and n, counted from 0. Cutting after
    // n units would leave half of it, so the cut moves back by one and n - 1 letters remain before
    // the ellipsis.
    QTest::newRow("letter across the end") << wide << QString(length - 1, u'k') + ellipsis;
}

void FormsWindowTest::shownPartEndsAfterItsLength()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(FormsTableModel::shownPart(line), shown);
}

// A guess belongs to the table as a whole: one text given to setSpellingGuessed() marks the
// Persian forms, becomes their tooltip and fills the note. The test follows it from a table
// without a guess, through one with it, to a script that shows no Persian.
void FormsWindowTest::guessedSpellingIsMarkedAndExplained()
{
    show();
    auto *note = w->findChild<QLabel *>(u"lblSpelling"_s);
    QVERIFY(note->isHidden());
    QVERIFY(cellData(0, 0, Qt::ToolTipRole).isEmpty());

    FormTable forms = kardan::forms();
    const QString why = u"The stem of kardan is not in the spelling list; it was guessed."_s;
    // Row 8 is Present-Future, which needs the present stem; a cell with this status holds "-" in
    // both scripts in place of a form.
    forms.setCell(FormKey(8, 0, {Polarity::Affirmative}),
                  FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem});
    forms.setSpellingGuessed(why);
    w->setForms(forms);

    // The asterisk is part of the text that the Persian role gives, while the Latin role stays as
    // it was, since the guess concerns the Persian spelling alone.
    QCOMPARE(cellData(0, 0, FormsTableModel::PersianRole), u"کردم*"_s);
    QCOMPARE(cellData(0, 0, FormsTableModel::LatinRole), u"kardam"_s);
    QCOMPARE(cellData(0, 0, Qt::ToolTipRole), why);
    // "-" is no form: shown once, and never marked.
    QCOMPARE(cellData(8, 0, FormsTableModel::LatinRole), u"-"_s);
    QVERIFY(cellData(8, 0, FormsTableModel::PersianRole).isEmpty());
    QVERIFY(cellData(8, 0, Qt::ToolTipRole).isEmpty());
    QVERIFY(note->isVisible());
    // The note opens with the same asterisk as the marked cells, which is how a reader connects
    // the two.
    QCOMPARE(note->text(), u"* "_s + why);

    // Latin alone shows nothing guessed.
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    // The note goes with the Persian script, not with the table: the forms are still guessed, but
    // nothing marked is on the screen.
    QVERIFY(note->isHidden());
    QVERIFY(cellData(0, 0, Qt::ToolTipRole).isEmpty());
}

// With this policy Qt builds the menu from the table's own list of actions, in the order they were
// added. Checking that list therefore checks the menu, without opening it; Listen follows the four
// copies.
void FormsWindowTest::contextMenuHoldsTheFourCopies()
{
    QCOMPARE(table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction *action : table()->actions())
        texts.append(action->text());
    QCOMPARE(texts,
             (QStringList{u"Copy"_s, u"Copy Row"_s, u"Copy Column"_s, u"Copy All"_s, u"Listen"_s}));
    QCOMPARE(table()->actions().first()->shortcut(), QKeySequence(QKeySequence::Copy));
}

// A row names the action, the cell it starts from, the script shown and the exact clipboard text.
// Tabs part the columns and line feeds the rows, which is what a spreadsheet takes when pasting.
void FormsWindowTest::copiesPutTheTableOnTheClipboard_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Copy, both scripts")
        << u"mnuCopy"_s << 2 << 2 << u"optBoth"_s << u"karde ast / کرده است"_s;
    QTest::newRow("Copy Row") << u"mnuCopyRow"_s << 12 << 0 << u"optLatin"_s
                              << u"Simple Future\txâham kard\txâhi kard\txâhad kard\txâhim kard"
                                 u"\txâhid kard\txâhand kard"_s;
    // The persons without an imperative keep their empty fields. After the name come six fields,
    // blank for man, u, mâ and išân, so that the two forms still paste under "to" and "šomâ".
    QTest::newRow("Copy Row of the imperative")
        << u"mnuCopyRow"_s << Imperative << 4 << u"optPersian"_s
        << u"Imperative\t\tبکن\t\t\tبکنید\t"_s;
    // A copied column opens with the pronoun and carries no tense names. It has 16 lines here:
    // "to", the fourteen tenses and the imperative, with no line feed at the end.
    QTest::newRow("Copy Column") << u"mnuCopyColumn"_s << 3 << 1 << u"optLatin"_s
                                 << u"to\nkardi\nmikardi\nkardei\nmikardei\nkarde budi\n"
                                    u"karde budei\nkarde bâši\ndâšti mikardi\nmikoni\n"
                                    u"dâri mikoni\nbekoni\nkoni\nxâhi kard\nmixâhi bekoni\nbekon"_s;
}

void FormsWindowTest::copiesPutTheTableOnTheClipboard()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, person);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    show();
    QTest::mouseClick(option(script), Qt::LeftButton);
    // A right click makes the cell under the pointer the current one, as the menu opens.
    QTest::mouseClick(table()->viewport(), Qt::RightButton, {}, cellCentre(row, person));
    // Emptied after the click and just before the action, so that the text compared below can have
    // come only from this action.
    QApplication::clipboard()->clear();

    // The action is triggered by its object name and takes its row and column from the current
    // cell, so the menu need not be open.
    w->findChild<QAction *>(action)->trigger();

    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void FormsWindowTest::clickAndCtrlCCopiesOneForm()
{
    show();
    QTest::mouseClick(option(u"optNegative"_s), Qt::LeftButton);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QApplication::clipboard()->clear();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    // One form is copied bare, without tense or person, in the script and polarity shown; a slash
    // stands between the two scripts.
    QCOMPARE(QApplication::clipboard()->text(), u"nakardam / نکردم"_s);

    // Shift+Right selects the neighbour too: the block pastes as two cells.
    QTest::keyClick(table(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"nakardam / نکردم\tnakardi / نکردی"_s);
}

// Clicking a heading selects a whole row or column, and Ctrl+C then copies its heading as well. A
// block of cells, as in clickAndCtrlCCopiesOneForm(), is copied without headings.
void FormsWindowTest::headerClickAndCtrlCCopiesARowOrAColumn()
{
    show();
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    QHeaderView *rows = table()->verticalHeader();
    // The middle of the row in the header's own viewport: the section's position there, which
    // allows for scrolling, plus half its height. Row 10 is Present Subjunctive.
    const int y = rows->sectionViewportPosition(10) + rows->sectionSize(10) / 2;
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(rows->width() / 2, y));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             u"Present Subjunctive\tbekonam\tbekoni\tbekonad\tbekonim\tbekonid\tbekonand"_s);

    QHeaderView *columns = table()->horizontalHeader();
    const int x = columns->sectionViewportPosition(2) + columns->sectionSize(2) / 2;
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, QPoint(x, columns->height() / 2));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    // Column 2 is "u", which has no imperative. The text ends with the last tense and has no empty
    // line for the missing form, unlike the column of "to", which ends with "bekon".
    QCOMPARE(QApplication::clipboard()->text(),
             u"u\nkard\nmikard\nkarde ast\nmikarde ast\nkarde bud\nkarde bude ast\n"
             u"karde bâšad\ndâšt mikard\nmikonad\ndârad mikonad\nbekonad\nkonad\n"
             u"xâhad kard\nmixâhad bekonad"_s);
}

void FormsWindowTest::ctrlACtrlCCopiesEverything()
{
    show();
    QTest::mouseClick(option(u"optPersian"_s), Qt::LeftButton);
    // The keys are meant for the table and not for the switch that was just clicked, so the table
    // is given the focus first.
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    // One line of headings and fifteen rows. A line feed after the last row would make it 17.
    QCOMPARE(lines.size(), 16);
    // The pronouns stay Latin in the copied headings even with Persian alone chosen, though the
    // table itself is then headed by the Persian ones, as cellsAreNamedByTenseAndPerson() checks.
    QCOMPARE(lines.at(0), u"Tense\tman\tto\tu\tmâ\tšomâ\tišân"_s);
    // U+200C is the zero-width non-joiner, which keeps the ending apart from the stem. It cannot
    // be seen in an editor, so it is written as an escape.
    QCOMPARE(lines.at(3), u"Reported Past\tکرده\u200cام\tکرده\u200cای\tکرده است\tکرده\u200cایم"
                          u"\tکرده\u200cاید\tکرده\u200cاند"_s);
    QCOMPARE(lines.at(15), u"Imperative\t\tبکن\t\t\tبکنید\t"_s);
}

// Reads the table as a screen reader does, through Qt's accessibility interfaces. A cell's name is
// made of tense, person and form, so that it can be understood without seeing the headings.
void FormsWindowTest::cellsAreNamedByTenseAndPerson()
{
    show();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table());
    QVERIFY(view);
    QCOMPARE(view->role(), QAccessible::Table);
    QAccessibleTableInterface *grid = view->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 15);
    QCOMPARE(grid->columnCount(), 6);

    QTest::mouseClick(option(u"optNegative"_s), Qt::LeftButton);
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    // The name follows the switches: the same cell is read as the affirmative or negative form, in
    // the scripts shown. With both scripts a comma parts them, where the clipboard has a slash.
    QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Name), u"Simple Past, man: nakardam"_s);
    QCOMPARE(grid->cellAt(Imperative, 4)->text(QAccessible::Name), u"Imperative, šomâ: nakonid"_s);
    QTest::mouseClick(option(u"optBoth"_s), Qt::LeftButton);
    QCOMPARE(grid->cellAt(2, 2)->text(QAccessible::Name),
             u"Reported Past, u: nakarde ast, نکرده است"_s);
    QTest::mouseClick(option(u"optPersian"_s), Qt::LeftButton);
    // The pronoun in a cell's name is the Latin one even with Persian alone; the column's own
    // heading, checked further down, is then Persian.
    QCOMPARE(grid->cellAt(12, 3)->text(QAccessible::Name), u"Simple Future, mâ: نخواهیم کرد"_s);

    // The headers are read as the cells' row and column.
    QAccessibleTableCellInterface *cell = grid->cellAt(4, 5)->tableCellInterface();
    QVERIFY(cell);
    // Qt 6.4 makes new header interfaces on every call and keeps none of them: they are
    // the caller's to free, which only the accessibility cache can do.
    const QList<QAccessibleInterface *> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeaders = cell->columnHeaderCells();
    // The comparisons below return from the test when they fail, so the interfaces are freed by a
    // guard and not by lines at the end. Registering one puts it in the cache and gives the id by
    // which it can be deleted.
    const auto deleteHeaders = qScopeGuard([&] {
        for (QAccessibleInterface *header : rowHeaders + columnHeaders)
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
    });
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders.first()->text(QAccessible::Name), u"Pluperfect"_s);
    // Persian alone is headed by the Persian pronouns.
    QCOMPARE(columnHeaders.first()->text(QAccessible::Name), u"ایشان"_s);
}

// The bar is read from left to right: Find first, then each group of choices one stop of
// the Tab key at its chosen choice, as on every desktop; the arrow keys choose within the
// group.
void FormsWindowTest::everyControlIsReachedByTab()
{
    show();
    QCOMPARE(QApplication::focusWidget(), table()); // the table has the focus at first
    QStringList reached;
    // Listen, disabled with no voice set up, is passed over, and so are Practice and Read
    // a Text, hidden.
    for (int press = 0; press < 7; ++press) {
        // The key is sent to whichever widget has the focus at that moment, so each press
        // continues from where the one before led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, (QStringList{u"txtFind"_s, u"optAffirmative"_s, u"optBoth"_s, u"optActive"_s,
                                   u"optWritten"_s, u"chkIpa"_s, u"cmdExport"_s}));
    // The eighth press comes back to the table, which shows that the seven stops above are the
    // whole round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table());

    // From the table, the first Tab leads to the Find box and the second to the polarity group,
    // where Right moves from Affirmative to Negative and chooses it at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), option(u"optNegative"_s));
    QVERIFY(option(u"optNegative"_s)->isChecked());
    QCOMPARE(cellData(0, 0, FormsTableModel::LatinRole), u"nakardam"_s);

    // Tab leaves the polarity group for the script group and lands on its chosen option, Both.
    // From there Left goes to Persian and then to Latin, and the cell is read after each step to
    // show that the table followed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), option(u"optPersian"_s));
    QVERIFY(cellData(0, 0, FormsTableModel::LatinRole).isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), option(u"optLatin"_s));
    QVERIFY(cellData(0, 0, FormsTableModel::PersianRole).isEmpty());

    // The voice is the next stop; this table has no passive, and the arrow keys stay.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option(u"optActive"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), option(u"optActive"_s));
    QVERIFY(option(u"optActive"_s)->isChecked());

    // Alt and the underlined letter choose from anywhere in the window; the option shows
    // itself pressed for a moment, as Qt's buttons do, before it is chosen.
    QTest::keyClick(table(), Qt::Key_B, Qt::AltModifier);
    // The choice comes a moment after the key, so the condition is tried again until it holds or
    // the time runs out; a plain QVERIFY could look too early.
    QTRY_VERIFY(option(u"optBoth"_s)->isChecked());
    QTest::keyClick(table(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(option(u"optAffirmative"_s)->isChecked());
    // Active is Alt+T; Passive, Alt+V, is off for a table with no passive.
    QTest::keyClick(table(), Qt::Key_T, Qt::AltModifier);
    // Active was chosen before the key was pressed, so its being checked would prove nothing. The
    // focus moving to it is what shows that the shortcut worked.
    QTRY_VERIFY(option(u"optActive"_s)->hasFocus());
    QVERIFY(!option(u"optPassive"_s)->isEnabled());
    // Nor does its letter type anything into the Find box.
    auto *find = w->findChild<QLineEdit *>(u"txtFind"_s);
    find->setFocus();
    QTest::keyClick(find, Qt::Key_V, Qt::AltModifier);
    // An empty box shows that the letter of the disabled option was swallowed and not typed, and
    // the line below that the voice did not change either.
    QVERIFY(find->text().isEmpty());
    QVERIFY(option(u"optActive"_s)->isChecked());
    // An enabled one's letter works from there as from anywhere.
    QTest::keyClick(find, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(option(u"optNegative"_s)->isChecked());
    QVERIFY(find->text().isEmpty());
}

void FormsWindowTest::escapeCloses()
{
    show();
    // The key is sent to the table, which has the focus when the window opens, so Escape has to
    // work through the table as well as on the window itself.
    QTest::keyClick(table(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// Its place is kept, within a run and from one to the next; its size is its table's.
void FormsWindowTest::sizeAndPlaceAreRemembered()
{
    show();
    // A place and a size unlike what the window would take by itself, so that keeping the one and
    // dropping the other can be told apart.
    const QRect chosen(110, 90, 640, 420);
    w->setGeometry(chosen);
    // The move and the resize reach the window as events; they are let through before it closes,
    // so that it closes with the new place.
    QCoreApplication::processEvents();
    w->close();

    // A second window reading the same settings stands for the next run of the program.
    FormsWindow again(boxes, dialogs);
    again.setForms(kardan::forms());
    QCOMPARE(again.geometry().topLeft(), chosen.topLeft());
    // With the settings empty, the next window has no place to return to and shows the size that
    // the table alone gives. The first one must have that very size, although it was closed at 640
    // by 420.
    QSettings().clear();
    FormsWindow fresh(boxes, dialogs);
    fresh.setForms(kardan::forms());
    QCOMPARE(again.size(), fresh.size());
    // Makes sure the comparison above means something: had the chosen size happened to be the
    // table's own, a remembered size would have passed too.
    QVERIFY(again.size() != chosen.size());

    // The same window closed and opened again in the run, as More Forms does.
    w->setForms(FormTable(u"raftan"_s));
    w->show();
    // The settings were cleared above, so here the place is kept by the window object itself,
    // across a change of verb.
    QCOMPARE(w->geometry().topLeft(), chosen.topLeft());
}

// The switches and the buttons stay whole however small the window is made: the table
// scrolls instead.
void FormsWindowTest::smallestWindowCutsNoSwitch()
{
    // The note of a guessed spelling takes more lines as the window narrows.
    FormTable forms = kardan::forms();
    forms.setSpellingGuessed(u"The stem of kardan is not in the spelling list, so its Persian "
                             "spelling was guessed from its letters; a guess can be wrong."_s);
    w->setForms(forms);
    show();
    w->resize(300, 200);
    QCoreApplication::processEvents();
    // The request for 300 was refused: the window's minimum, which has to hold the switches, is
    // larger.
    QVERIFY(w->width() > 300);
    for (const QString &name :
         {u"optAffirmative"_s, u"optNegative"_s, u"optActive"_s, u"optPassive"_s, u"optLatin"_s,
          u"optPersian"_s, u"optBoth"_s, u"optWritten"_s, u"optSpoken"_s, u"chkIpa"_s,
          u"cmdListen"_s, u"cmdExport"_s, u"txtFind"_s}) {
        auto *control = w->findChild<QWidget *>(name);
        // The Find box gives way first, down to the width it needs.
        const int least = name == u"txtFind"_s ? control->minimumWidth()
                                               : control->sizeHint().width();
        // The size hint is the room a control needs to show its whole text, so a width below it
        // would mean a cut caption.
        QVERIFY2(control->width() >= least, qPrintable(name));
        QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(name));
        const QRect inWindow(control->mapTo(w.get(), QPoint(0, 0)), control->size());
        QVERIFY2(w->rect().contains(inWindow), qPrintable(name));
        // A control can lie within the window and still be cut by a container between them, so it
        // is checked against its own parent as well.
        const QRect inParent = control->geometry();
        QVERIFY2(control->parentWidget()->rect().contains(inParent), qPrintable(name));
    }
}

// The first two rows name a switch to click; "verb" is no object name but tells the test to put in
// a table with a longer form.
void FormsWindowTest::widensWhenTheTableGrows_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Negative") << u"optNegative"_s;
    QTest::newRow("both scripts") << u"optBoth"_s;
    QTest::newRow("a longer verb") << u"verb"_s;
}

void FormsWindowTest::widensWhenTheTableGrows()
{
    QFETCH(QString, change);
    show();
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    // The window is first made as narrow as it goes, with Latin alone, so that the wider table
    // does not find room already there and growth can be measured.
    w->resize(w->minimumWidth(), w->height());
    QCoreApplication::processEvents();
    const int before = w->width();

    if (change == u"verb"_s) {
        FormTable forms = kardan::forms();
        // The Persian text is kept short, so the extra width comes from the Latin form, the script
        // shown at this point.
        forms.setCell(mrk::FormKey(9, 5, {mrk::Polarity::Affirmative}),
                      FormCell{u"dârand ejtenâbnâpaziri midârand"_s, u"دارند"_s});
        w->setForms(forms);
    } else {
        QTest::mouseClick(option(change), Qt::LeftButton);
    }
    QCoreApplication::processEvents();

    // Growth alone is not enough: the window must also stay within the part of the screen free of
    // panels and task bars. On failure the message gives the width before and after.
    QVERIFY2(w->width() > before, qPrintable(u"%1 to %2"_s.arg(before).arg(w->width())));
    const QRect available = w->screen()->availableGeometry();
    QVERIFY(available.contains(w->geometry()));
    // The whole table shows, unless nine tenths of the screen are not enough.
    QVERIFY(table()->horizontalScrollBar()->maximum() == 0
            || w->width() >= available.width() * 9 / 10);
}

// The role is what assistive software goes by when it announces the window. It is asked of a
// window that is not shown, as the role does not depend on that.
void FormsWindowTest::windowIsAFrameForScreenReaders()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
}

// The filter is an index into FormsExport::filters(), 0 for CSV and 1 for HTML. A suffix that is
// known decides the format, so "kardan.htm" is HTML even with the CSV type chosen; "kardan" has
// none, so the type decides and adds ".html".
void FormsWindowTest::exportWritesTheChosenFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("csv");

    QTest::newRow("CSV") << u"kardan.csv"_s << 0 << u"kardan.csv"_s << true;
    QTest::newRow("HTML by its file type") << u"kardan"_s << 1 << u"kardan.html"_s << false;
    QTest::newRow("HTML by its suffix") << u"kardan.htm"_s << 0 << u"kardan.htm"_s << false;
}

void FormsWindowTest::exportWritesTheChosenFormat()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(bool, csv);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    show();
    // The answer is set before the click, because the export asks, writes and reports before
    // mouseClick() returns.
    dialogs.answer = FileDialogs::Choice{folder.filePath(name), FormsExport::filters().at(filter)};

    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked.first().filters, FormsExport::filters());
    QVERIFY2(dialogs.asked.first().suggestedPath.endsWith(u"/kardan.csv"_s),
             qPrintable(dialogs.asked.first().suggestedPath));
    QVERIFY(boxes.shown.isEmpty());
    // The folder holds exactly the one file, under its final name, so no temporary file is left
    // beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The CSV is compared byte for byte with what FormsCsv builds for the same table; for HTML the
    // opening line is enough to show which format was chosen.
    if (csv)
        QCOMPARE(bytes, FormsCsv::build(kardan::forms()));
    else
        QVERIFY(bytes.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().contains(written));

    // The next export suggests the folder of this one.
    dialogs.answer.reset();
    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);
    // The dialog is cancelled this time but its suggestion is still recorded: the folder just
    // used, with the name made anew from the verb and the CSV suffix.
    QCOMPARE(dialogs.asked.last().suggestedPath, folder.filePath(u"kardan.csv"_s));
}

void FormsWindowTest::cancelledExportWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    show();
    // init() left the dialog without an answer, so this click is a cancelled export. It must stay
    // silent: no message and no note of a saved file.
    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);
    QCOMPARE(dialogs.asked.size(), 1);
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty());
}

// A folder below a regular file cannot be written, for root too.
void FormsWindowTest::failedExportSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile plain(folder.filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    show();
    const QString path = folder.filePath(u"plain/kardan.csv"_s);
    dialogs.answer = FileDialogs::Choice{path, FormsExport::filters().at(0)};

    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().title, u"Morvelka"_s);
    // The message gives the full path and the system's reason. ENOTDIR is the error for a path
    // that goes through something that is not a folder, here the file "plain".
    QCOMPARE(boxes.shown.first().text,
             u"The file \"%1\" could not be saved: %2"_s.arg(path, systemReason(ENOTDIR)));
    // The file that stood in the way is still the one file there, and the line below checks that
    // no success is reported beside the error.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"plain"_s});
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty());
}

} // namespace mrk

namespace mrk {

// With no export remembered and no documents folder, the home folder: a path that can be
// written as it is, never one relative to the program's folder or one that is not there.
void FormsWindowTest::exportSuggestsAFolderThatIsThere()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A variable that is not set comes back as a null array, one that is set but empty as an empty
    // array. The guard uses the difference to remove or restore XDG_CONFIG_HOME.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The environment belongs to the whole process, so it is put back by a guard even when a check
    // below returns early; the tests that follow would otherwise look for their home in a deleted
    // folder.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", home.path().toLocal8Bit());
    // The desktop's own list of user folders is read from the configuration folder. Pointing it at
    // a path with no such list leaves the default, Documents below the home folder.
    qputenv("XDG_CONFIG_HOME", home.filePath(u".config"_s).toLocal8Bit());
    show();
    auto *exportButton = w->findChild<QAbstractButton *>(u"cmdExport"_s);

    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.asked.last().suggestedPath, home.filePath(u"kardan.csv"_s));

    // The folder is made while the window is open, and the next suggestion uses it: the choice is
    // made at each export, not when the window opens.
    QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.asked.last().suggestedPath, home.filePath(u"Documents/kardan.csv"_s));

    // A remembered folder that has gone since.
    QSettings().setValue(QString::fromUtf16(FormsWindow::ExportFolderKey),
                         home.filePath(u"gone"_s));
    // The order is the remembered folder, then the documents folder, then the home folder, and one
    // that does not exist is passed over.
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.asked.last().suggestedPath, home.filePath(u"Documents/kardan.csv"_s));
}

void FormsWindowTest::exportAsksBeforeReplacingTheFileItWrites_data()
{
    QTest::addColumn<QString>("typed"); // as typed in the dialog, the CSV type chosen
    QTest::addColumn<QString>("there"); // the file there already, or a link to it
    QTest::addColumn<QString>("named"); // the file the question names
    QTest::addColumn<bool>("replace");

    // "notes.txt" is no CSV name, so ".csv" is added and the file at stake is "notes.txt.csv", not
    // the one typed. The question has to name that file.
    QTest::newRow("suffix added, kept")
        << u"notes.txt"_s << u"notes.txt.csv"_s << u"notes.txt.csv"_s << false;
    QTest::newRow("suffix added, replaced")
        << u"notes.txt"_s << u"notes.txt.csv"_s << u"notes.txt.csv"_s << true;
    // Writing through a link changes the file it leads to, so the question names "real/deck.csv"
    // and not the link the user picked.
    QTest::newRow("link, kept") << u"link.csv"_s << u"real/deck.csv"_s << u"real/deck.csv"_s
                                << false;
    QTest::newRow("link, replaced")
        << u"link.csv"_s << u"real/deck.csv"_s << u"real/deck.csv"_s << true;
}

void FormsWindowTest::exportAsksBeforeReplacingTheFileItWrites()
{
    QFETCH(QString, typed);
    QFETCH(QString, there);
    QFETCH(QString, named);
    QFETCH(bool, replace);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(u"real"_s));
    QFile older(folder.filePath(there));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    if (typed == u"link.csv"_s)
        QVERIFY(QFile::link(folder.filePath(there), folder.filePath(typed)));
    show();
    dialogs.answer = FileDialogs::Choice{folder.filePath(typed), FormsExport::filters().at(0)};
    dialogs.replace = replace;

    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);

    // One question for one file, even when the file is reached by an added suffix or through a
    // link.
    QCOMPARE(dialogs.questions.size(), 1);
    QCOMPARE(dialogs.questions.first().caption, u"Morvelka"_s);
    QVERIFY2(dialogs.questions.first().text.contains(u'"' + folder.filePath(named) + u'"'),
             qPrintable(dialogs.questions.first().text));
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(older.open(QIODevice::ReadOnly));
    // Read by the real file's own name, so for a link this shows that the new content reached its
    // target. After No, the old bytes must be untouched.
    QCOMPARE(older.readAll(), replace ? FormsCsv::build(kardan::forms()) : "older"_ba);
    QCOMPARE(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty(), !replace);
    if (typed == u"link.csv"_s)
        QVERIFY(QFileInfo(folder.filePath(typed)).isSymLink()); // the link stays a link
}

void FormsWindowTest::addToDeckAddsTheVerbOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"persian.csv"_s);
    // A record of another verb, which must stay where it is, and below it the first record of
    // kardan's own table, which must be recognised and not added again.
    const QByteArray raftam =
        "raftan,window,affirmative,active,Simple Past,man,raftam,رفتم,known,ˈɾæftæm,\r\n";
    const QByteArray kardam =
        "kardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,ˈkæɾdæm,\r\n";
    const QByteArray header =
        "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n";
    QFile deck(path);
    QVERIFY(deck.open(QIODevice::WriteOnly));
    const QByteArray before = header + raftam + kardam;
    deck.write(before);
    deck.close();
    show();
    dialogs.openAnswer = path;
    auto *add = w->findChild<QAction *>(u"cmdAddToDeck"_s);
    QCOMPARE(add->text(), u"Add to a &deck\u2026"_s);

    add->trigger();

    QCOMPARE(dialogs.asked.size(), 1);
    // Just the CSV type is offered, since a deck is a CSV file.
    QCOMPARE(dialogs.asked.first().filters, QStringList{FormsExport::filters().first()});
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(deck.open(QIODevice::ReadOnly));
    const QByteArray added = deck.readAll();
    deck.close();
    QVERIFY(added.startsWith(before));
    // Every record of kardan's file, and kardam once.
    const QByteArray kardan = FormsCsv::build(kardan::forms()).mid(header.size());
    // After the header and the raftan record, the file must equal kardan's own records. This works
    // out because kardam is the first of them: it was there already, and the rest were added
    // behind it in order.
    QCOMPARE(added.mid(header.size() + raftam.size()), kardan);
    // Each record ends with a CR LF, so counting those counts the records; one is taken off for
    // kardam, which was not added.
    QCOMPARE(w->findChild<QLabel *>(u"lblExported"_s)->text(),
             u"Added %1 forms of kardan to %2"_s.arg(kardan.count("\r\n") - 1).arg(path));

    // Again: nothing is added, and the file is not written.
    add->trigger();
    QVERIFY(deck.open(QIODevice::ReadOnly));
    QCOMPARE(deck.readAll(), added);
    QCOMPARE(w->findChild<QLabel *>(u"lblExported"_s)->text(),
             u"%1 holds every form of kardan already"_s.arg(path));
    QVERIFY(boxes.shown.isEmpty());
}

void FormsWindowTest::addToDeckRefusesADeckItCannotReadExactly_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<qint64>("size"); // the file made that large, sparse, when not 0
    QTest::addColumn<QString>("reason");
    QTest::newRow("an unclosed quote")
        << "kardan,window,\"affirmative,active,Simple Past,man,kardam,x,known,\r\n"_ba << qint64(0)
        << u"Line 2 cannot be read: A quoted field is never closed."_s;
    // The first factor is a qint64, so the product, 10,737,418,240, is worked out in 64 bits; it
    // would not fit in an int.
    QTest::newRow("too large to read") << QByteArray() << qint64(10) * 1024 * 1024 * 1024
                                       << u"It is larger than the limit of 64 MiB."_s;
}

void FormsWindowTest::addToDeckRefusesADeckItCannotReadExactly()
{
    QFETCH(QByteArray, records);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"deck.csv"_s);
    QFile deck(path);
    QVERIFY(deck.open(QIODevice::WriteOnly));
    // Both files begin with a proper header, so they are taken for decks and refused for the
    // reason under test, not as addToDeckLeavesAFileThatIsNotADeck() has it.
    deck.write(FormsCsv::header().toUtf8() + records);
    // Making the file longer by resize() writes no data, so it costs little where sparse files are
    // supported; a file system that refuses is skipped, not failed.
    if (size > 0 && !deck.resize(size))
        QSKIP("the folder takes no sparse file that large");
    deck.close();
    const qint64 before = QFileInfo(path).size();
    const QByteArray bytes = size > 0 ? QByteArray() : FormsCsv::header().toUtf8() + records;
    show();
    boxes.shown.clear();
    dialogs.openAnswer = path;

    w->findChild<QAction *>(u"cmdAddToDeck"_s)->trigger();

    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.first().text.endsWith(reason), qPrintable(boxes.shown.first().text));
    QVERIFY2(boxes.shown.first().text.contains(path), qPrintable(boxes.shown.first().text));
    QCOMPARE(QFileInfo(path).size(), before);
    // The small file is compared byte for byte. For the large one the unchanged size has to do, as
    // reading it back would take 10 GiB of memory.
    if (size == 0) {
        QVERIFY(deck.open(QIODevice::ReadOnly));
        QCOMPARE(deck.readAll(), bytes);
    }
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty());
}

void FormsWindowTest::addToDeckLeavesAFileThatIsNotADeck()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"notes.csv"_s);
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    // This is a well-formed CSV file with columns of its own. Adding records to it would mix two
    // layouts, so it is refused by its header and left as it was.
    notes.write("Front,Back\r\nkardam,I did\r\n");
    notes.close();
    show();
    dialogs.openAnswer = path;

    w->findChild<QAction *>(u"cmdAddToDeck"_s)->trigger();

    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown.first().text.startsWith(u"\"%1\" is not a deck of Morvelka's"_s.arg(path)),
             qPrintable(boxes.shown.first().text));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), "Front,Back\r\nkardam,I did\r\n"_ba);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"notes.csv"_s});
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty());
}

// Export… asks which forms, starting from the whole verb, and writes those alone: here
// the negative Simple Past.
void FormsWindowTest::exportWritesTheFormsChosen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    show();
    // Starts from the whole verb and takes away: first every row but Simple Past, then the
    // affirmative, so that the other parts of the selection stay at their defaults.
    FormsSelection chosen = FormsSelection::whole(kardan::forms());
    chosen.rows.fill(false);
    chosen.rows[0] = true;
    chosen.polarities[std::size_t(Polarity::Affirmative)] = false;
    dialogs.chosen = chosen;
    dialogs.answer = FileDialogs::Choice{folder.filePath(u"kardan.csv"_s),
                                         FormsExport::filters().at(0)};

    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(dialogs.choices.size(), 1);
    QCOMPARE(dialogs.choices.first().caption, u"Export Forms"_s);
    QCOMPARE(dialogs.choices.first().suggested, FormsSelection::whole(kardan::forms()));
    QFile csv(folder.filePath(u"kardan.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The last record ends with a line feed too, so the split leaves an empty piece at the end;
    // that is the final 1 in the count below.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 6 + 1); // the header, a record a person, the end
    for (const QByteArray &record : lines.mid(1, 6))
        QVERIFY2(record.contains(",negative,active,Simple Past,"), record.constData());
    QVERIFY(lines.at(1).contains(",nakardam,"));

    // The choice is suggested the next time; cancelled, nothing is asked or written.
    dialogs.cancelChoice = true;
    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);
    QCOMPARE(dialogs.choices.size(), 2);
    QCOMPARE(dialogs.choices.last().suggested, chosen);
    // Still the one file dialog of the first export: the choice of forms comes before it, so
    // cancelling the choice ends the export there.
    QCOMPARE(dialogs.asked.size(), 1);
}

// A deck in the way: the question says how many records it holds, and No leads back to
// the file dialog for another name.
void FormsWindowTest::replacingADeckSaysWhatItHoldsAndNoLeadsBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString deck = folder.filePath(u"deck.csv"_s);
    QFile there(deck);
    QVERIFY(there.open(QIODevice::WriteOnly));
    const QByteArray held =
        FormsCsv::header().toUtf8()
        + "raftan,written,affirmative,active,Simple Past,man,raftam,رفتم,known,\r\n"
          "raftan,written,negative,active,Simple Past,man,naraftam,نرفتم,known,\r\n";
    there.write(held);
    there.close();
    show();
    dialogs.answer = FileDialogs::Choice{deck, FormsExport::filters().at(0)};
    dialogs.replace = false;
    // Taken by the second file dialog, the one that No leads back to. The name is free, so no
    // second question is asked.
    dialogs.laterAnswers = {
        FileDialogs::Choice{folder.filePath(u"kardan.csv"_s), FormsExport::filters().at(0)}};

    QTest::mouseClick(w->findChild<QAbstractButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY2(dialogs.questions.first().text.contains(u"It is a deck of 2 records."_s),
             qPrintable(dialogs.questions.first().text));
    QCOMPARE(dialogs.asked.size(), 2);
    QCOMPARE(dialogs.asked.last().suggestedPath, deck); // back where the user was
    QVERIFY(there.open(QIODevice::ReadOnly));
    // The deck that the user chose to keep has the same bytes as before, while the whole verb went
    // to the second name.
    QCOMPARE(there.readAll(), held);
    QFile written(folder.filePath(u"kardan.csv"_s));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), FormsCsv::build(kardan::forms()));
}

} // namespace mrk

// Makes a main() with a QApplication, which widgets need, and runs the slots above. The class has
// Q_OBJECT in a source file, so the code moc generates for it is included after this.
QTEST_MAIN(mrk::FormsWindowTest)
#include "FormsWindowTest.moc"
