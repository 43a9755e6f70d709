// The Forms window: the learner's table of one verb, its switches, copying, Export…, the
// keyboard and screen readers, and its remembered size and place.
#include "FormsWindow.h"
#include "ExportFile.h"
#include "FormsCsv.h"
#include "FormsExport.h"
#include "FormsTableModel.h"
#include "KardanForms.h"
#include "ProductTexts.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

constexpr int Imperative = FormKey::ImperativeRow;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class FormsWindowTest : public QObject
{
    Q_OBJECT

private slots:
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
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void cancelledExportWritesNothing();
    void failedExportSaysWhy();

private:
    QTableView *table() const
    {
        return w->findChild<QTableView *>(u"grdForms"_s);
    }
    QAbstractItemModel *model() const
    {
        return table()->model();
    }
    QRadioButton *option(const QString &name) const
    {
        return w->findChild<QRadioButton *>(name);
    }
    QString cellData(int row, int person, int role) const
    {
        return model()->index(row, person).data(role).toString();
    }
    QPoint cellCentre(int row, int person) const
    {
        return table()->visualRect(model()->index(row, person)).center();
    }
    void show();

    QTemporaryDir m_settings;
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    std::unique_ptr<FormsWindow> w;
};

void FormsWindowTest::initTestCase()
{
    // The program's names, and settings in a folder of the test's own.
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void FormsWindowTest::init()
{
    QSettings().clear();
    boxes.shown.clear();
    dialogs.asked.clear();
    dialogs.answer.reset();
    w = std::make_unique<FormsWindow>(boxes, dialogs);
    w->setForms(kardan::forms());
}

void FormsWindowTest::cleanup()
{
    w.reset();
}

void FormsWindowTest::show()
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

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
        const bool second = person == 1 || person == 4;
        const QModelIndex index = model()->index(Imperative, person);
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
    QCOMPARE(cellData(2, 2, FormsTableModel::PersianRole), u"کرده است"_s);
    // Two lines: the cell is taller than a Latin line and a Persian line together.
    const QFontMetrics latin(table()->font());
    QVERIFY(table()->rowHeight(2) > 2 * latin.height());
}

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

void FormsWindowTest::formsAreNeverCut()
{
    QFETCH(QString, script);
    // The longest verb of the help page, and a Persian form longer than its Latin one.
    FormTable forms = kardan::forms();
    forms.setCell(FormKey(9, 5, {Polarity::Affirmative}),
                  FormCell{u"dârand ejtenâbnâpaziri midârand"_s,
                           u"دارند اجتناب‌ناپذیری می‌دارند"_s});
    forms.setCell(FormKey(0, 0, {Polarity::Affirmative}),
                  FormCell{u"k"_s, u"کردمکردمکردمکردمکردمکردمکردمکردمکردمکردم"_s});
    w->setForms(forms);
    show();
    QTest::mouseClick(option(script), Qt::LeftButton);
    QCoreApplication::processEvents();

    const QFont latinFont = table()->font();
    QStyleOptionViewItem style;
    style.font = latinFont;
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int person = 0; person < model()->columnCount(); ++person) {
            const QModelIndex index = model()->index(row, person);
            const QSize needed = table()->itemDelegate()->sizeHint(style, index);
            QVERIFY2(table()->columnWidth(person) >= needed.width()
                         && table()->rowHeight(row) >= needed.height(),
                     qPrintable(index.data().toString()));
        }
    }
    // Measured apart from the delegate: the long Latin form fits its column.
    if (script != u"optPersian"_s) {
        QVERIFY(table()->columnWidth(5)
                > QFontMetrics(latinFont).horizontalAdvance(u"dârand ejtenâbnâpaziri midârand"_s));
    }
}

void FormsWindowTest::smallWindowScrolls()
{
    show();
    w->resize(300, 200);
    QCoreApplication::processEvents();
    QVERIFY(table()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(table()->verticalScrollBar()->maximum() > 0);
}

void FormsWindowTest::guessedSpellingIsMarkedAndExplained()
{
    show();
    auto *note = w->findChild<QLabel *>(u"lblSpelling"_s);
    QVERIFY(note->isHidden());
    QVERIFY(cellData(0, 0, Qt::ToolTipRole).isEmpty());

    FormTable forms = kardan::forms();
    const QString why = u"The stem of kardan is not in the spelling list; it was guessed."_s;
    forms.setCell(FormKey(8, 0, {Polarity::Affirmative}),
                  FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem});
    forms.setSpellingGuessed(why);
    w->setForms(forms);

    QCOMPARE(cellData(0, 0, FormsTableModel::PersianRole), u"کردم*"_s);
    QCOMPARE(cellData(0, 0, FormsTableModel::LatinRole), u"kardam"_s);
    QCOMPARE(cellData(0, 0, Qt::ToolTipRole), why);
    // "-" is no form: shown once, and never marked.
    QCOMPARE(cellData(8, 0, FormsTableModel::LatinRole), u"-"_s);
    QVERIFY(cellData(8, 0, FormsTableModel::PersianRole).isEmpty());
    QVERIFY(cellData(8, 0, Qt::ToolTipRole).isEmpty());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), u"* "_s + why);

    // Latin alone shows nothing guessed.
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    QVERIFY(note->isHidden());
    QVERIFY(cellData(0, 0, Qt::ToolTipRole).isEmpty());
}

void FormsWindowTest::contextMenuHoldsTheFourCopies()
{
    QCOMPARE(table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction *action : table()->actions())
        texts.append(action->text());
    QCOMPARE(texts, (QStringList{u"Copy"_s, u"Copy Row"_s, u"Copy Column"_s, u"Copy All"_s}));
    QCOMPARE(table()->actions().first()->shortcut(), QKeySequence(QKeySequence::Copy));
}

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
    QTest::newRow("Copy Row of the imperative")
        << u"mnuCopyRow"_s << Imperative << 4 << u"optPersian"_s
        << u"Imperative\t\tبکن\t\t\tبکنید\t"_s;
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
    QApplication::clipboard()->clear();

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
    QCOMPARE(QApplication::clipboard()->text(), u"nakardam / نکردم"_s);

    // Shift+Right selects the neighbour too: the block pastes as two cells.
    QTest::keyClick(table(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"nakardam / نکردم\tnakardi / نکردی"_s);
}

void FormsWindowTest::headerClickAndCtrlCCopiesARowOrAColumn()
{
    show();
    QTest::mouseClick(option(u"optLatin"_s), Qt::LeftButton);
    QHeaderView *rows = table()->verticalHeader();
    const int y = rows->sectionViewportPosition(10) + rows->sectionSize(10) / 2;
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(rows->width() / 2, y));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             u"Present Subjunctive\tbekonam\tbekoni\tbekonad\tbekonim\tbekonid\tbekonand"_s);

    QHeaderView *columns = table()->horizontalHeader();
    const int x = columns->sectionViewportPosition(2) + columns->sectionSize(2) / 2;
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, QPoint(x, columns->height() / 2));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             u"u\nkard\nmikard\nkarde ast\nmikarde ast\nkarde bud\nkarde bude ast\n"
             u"karde bâšad\ndâšt mikard\nmikonad\ndârad mikonad\nbekonad\nkonad\n"
             u"xâhad kard\nmixâhad bekonad"_s);
}

void FormsWindowTest::ctrlACtrlCCopiesEverything()
{
    show();
    QTest::mouseClick(option(u"optPersian"_s), Qt::LeftButton);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), u"Tense\tman\tto\tu\tmâ\tšomâ\tišân"_s);
    QCOMPARE(lines.at(3), u"Reported Past\tکرده\u200cام\tکرده\u200cای\tکرده است\tکرده\u200cایم"
                          u"\tکرده\u200cاید\tکرده\u200cاند"_s);
    QCOMPARE(lines.at(15), u"Imperative\t\tبکن\t\t\tبکنید\t"_s);
}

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
    QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Name), u"Simple Past, man: nakardam"_s);
    QCOMPARE(grid->cellAt(Imperative, 4)->text(QAccessible::Name), u"Imperative, šomâ: nakonid"_s);
    QTest::mouseClick(option(u"optBoth"_s), Qt::LeftButton);
    QCOMPARE(grid->cellAt(2, 2)->text(QAccessible::Name),
             u"Reported Past, u: nakarde ast, نکرده است"_s);
    QTest::mouseClick(option(u"optPersian"_s), Qt::LeftButton);
    QCOMPARE(grid->cellAt(12, 3)->text(QAccessible::Name), u"Simple Future, mâ: نخواهیم کرد"_s);

    // The headers are read as the cells' row and column.
    QAccessibleTableCellInterface *cell = grid->cellAt(4, 5)->tableCellInterface();
    QVERIFY(cell);
    // Qt 6.4 makes new header interfaces on every call and keeps none of them: they are
    // the caller's to free, which only the accessibility cache can do.
    const QList<QAccessibleInterface *> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeaders = cell->columnHeaderCells();
    const auto deleteHeaders = qScopeGuard([&] {
        for (QAccessibleInterface *header : rowHeaders + columnHeaders)
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
    });
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders.first()->text(QAccessible::Name), u"Pluperfect"_s);
    QCOMPARE(columnHeaders.first()->text(QAccessible::Name), u"išân"_s);
}

// Each group of options is one stop of the Tab key, at its chosen option, as on every
// desktop; the arrow keys choose within the group.
void FormsWindowTest::everyControlIsReachedByTab()
{
    show();
    QCOMPARE(QApplication::focusWidget(), table()); // the table has the focus at first
    QStringList reached;
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached,
             (QStringList{u"optAffirmative"_s, u"optBoth"_s, u"cmdExport"_s, u"grdForms"_s}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), option(u"optNegative"_s));
    QVERIFY(option(u"optNegative"_s)->isChecked());
    QCOMPARE(cellData(0, 0, FormsTableModel::LatinRole), u"nakardam"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), option(u"optPersian"_s));
    QVERIFY(cellData(0, 0, FormsTableModel::LatinRole).isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), option(u"optLatin"_s));
    QVERIFY(cellData(0, 0, FormsTableModel::PersianRole).isEmpty());

    // Alt and the underlined letter choose from anywhere in the window; the option shows
    // itself pressed for a moment, as Qt's buttons do, before it is chosen.
    QTest::keyClick(table(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(option(u"optBoth"_s)->isChecked());
    QTest::keyClick(table(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(option(u"optAffirmative"_s)->isChecked());
}

void FormsWindowTest::escapeCloses()
{
    show();
    QTest::keyClick(table(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void FormsWindowTest::sizeAndPlaceAreRemembered()
{
    show();
    const QRect chosen(110, 90, 640, 420);
    w->setGeometry(chosen);
    QCoreApplication::processEvents();
    w->close();

    FormsWindow again(boxes, dialogs);
    again.setForms(kardan::forms());
    QCOMPARE(again.geometry(), chosen);
}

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
    dialogs.answer = FileDialogs::Choice{folder.filePath(name), FormsExport::filters().at(filter)};

    QTest::mouseClick(w->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked.first().filters, FormsExport::filters());
    QVERIFY2(dialogs.asked.first().suggestedPath.endsWith(u"/kardan.csv"_s),
             qPrintable(dialogs.asked.first().suggestedPath));
    QVERIFY(boxes.shown.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (csv)
        QCOMPARE(bytes, FormsCsv::build(kardan::forms()));
    else
        QVERIFY(bytes.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().contains(written));

    // The next export suggests the folder of this one.
    dialogs.answer.reset();
    QTest::mouseClick(w->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);
    QCOMPARE(dialogs.asked.last().suggestedPath, folder.filePath(u"kardan.csv"_s));
}

void FormsWindowTest::cancelledExportWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    show();
    QTest::mouseClick(w->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);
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

    QTest::mouseClick(w->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().title, u"Morvelka"_s);
    QCOMPARE(boxes.shown.first().text,
             u"The file \"%1\" could not be saved: %2"_s.arg(path, systemReason(ENOTDIR)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"plain"_s});
    QVERIFY(w->findChild<QLabel *>(u"lblExported"_s)->text().isEmpty());
}

} // namespace mrk

QTEST_MAIN(mrk::FormsWindowTest)
#include "FormsWindowTest.moc"
