// The Forms window's layout on a desktop's screen of 1920 by 1080 pixels, at the
// desktop's scale and (run again with QT_SCALE_FACTOR=2) at twice it: one bar of
// controls above the table, the window the size of its table, larger and smaller, and
// Persian alone read from the right. The forms are the shipped data's.
#include "Conjugation.h"
#include "FormCellDelegate.h"
#include "FormsTableModel.h"
#include "FormsWindow.h"
#include "GrammarFile.h"
#include "ProductTexts.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"
#include "SpellingFile.h"
#include "VerbListFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QHash>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class FormsLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAreOneBarAboveTheTable();
    void atLeastEightRowsShow_data();
    void atLeastEightRowsShow();
    void windowTakesTheSizeOfEachVerb();
    void windowStaysOnTheScreen();
    void persianAloneIsReadFromTheRight();
    void theDotHasALegendWhenTheTableShowsOne();
    void passiveSaysWhyItIsOff();
    void everyControlHasALetterOfItsOwn();

private:
    FormTable formsOf(const QString &verb) const
    {
        return Conjugation(verb, m_list, &m_spellings, &m_grammar,
                           {Register::Written, Register::Window, Register::Spoken})
            .table();
    }
    QTableView *table() const
    {
        return w->findChild<QTableView *>(u"grdForms"_s);
    }
    QAbstractButton *button(const QString &name) const
    {
        return w->findChild<QAbstractButton *>(name);
    }
    // The rows of the table that show whole.
    int wholeRows() const;
    void show();

    QTemporaryDir m_settings;
    VerbList m_list;
    SpellingTable m_spellings;
    GrammarTable m_grammar;
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    std::unique_ptr<FormsWindow> w;
};

void FormsLayoutTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    const QDir data(QStringLiteral(MORVELKA_DATA_DIR));
    VerbListFile::Result list = VerbListFile::load(data.filePath(u"verblist.csv"_s));
    QCOMPARE(list.status, VerbListFile::Status::Loaded);
    m_list = list.list;
    SpellingFile::Result spellings = SpellingFile::load(data.filePath(u"spelling.txt"_s));
    QVERIFY2(!spellings.table.isEmpty(), qPrintable(spellings.reason));
    m_spellings = spellings.table;
    GrammarFile::Result grammar = GrammarFile::load(data.filePath(u"grammar.txt"_s));
    QVERIFY2(grammar.reason.isEmpty(), qPrintable(grammar.reason));
    m_grammar = grammar.table;
    // The screen the test is given.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(QSize(qRound(screen.width() * ratio), qRound(screen.height() * ratio)),
             QSize(1920, 1080));
}

void FormsLayoutTest::init()
{
    QSettings().clear();
    w = std::make_unique<FormsWindow>(boxes, dialogs);
}

void FormsLayoutTest::cleanup()
{
    w.reset();
}

void FormsLayoutTest::show()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

int FormsLayoutTest::wholeRows() const
{
    const QRect viewport = table()->viewport()->rect();
    int rows = 0;
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
        if (viewport.contains(table()->visualRect(table()->model()->index(row, 0))))
            ++rows;
    }
    return rows;
}

void FormsLayoutTest::controlsAreOneBarAboveTheTable()
{
    w->setForms(formsOf(u"raftan"_s));
    show();
    const QStringList bar{u"txtFind"_s,    u"optAffirmative"_s, u"optNegative"_s, u"optLatin"_s,
                          u"optPersian"_s, u"optBoth"_s,        u"optActive"_s,   u"optPassive"_s,
                          u"optWritten"_s, u"optSpoken"_s,      u"chkIpa"_s,      u"cmdListen"_s,
                          u"cmdExport"_s};
    const int tableTop = table()->mapTo(w.get(), QPoint(0, 0)).y();
    int left = -1;
    for (const QString &name : bar) {
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY2(control && control->isVisible(), qPrintable(name));
        const QRect placed(control->mapTo(w.get(), QPoint(0, 0)), control->size());
        // One line, left to right in the order of the list, above the table.
        QVERIFY2(placed.bottom() < tableTop, qPrintable(name));
        QVERIFY2(placed.left() > left, qPrintable(name));
        QVERIFY2(placed.height() < 3 * w->fontMetrics().height(), qPrintable(name));
        left = placed.right();
    }
    // Each choice is a checkable control named as before; Practice waits for its window.
    for (const QString &name : bar.mid(1, 10))
        QVERIFY2(button(name)->isCheckable(), qPrintable(name));
    QVERIFY(!button(u"cmdPractice"_s)->isVisible());
    int opened = 0;
    w->setPractice([&opened] { ++opened; });
    QCoreApplication::processEvents();
    QVERIFY(button(u"cmdPractice"_s)->isVisible());
    QVERIFY(button(u"cmdPractice"_s)->mapTo(w.get(), QPoint(0, 0)).x() > left);
    QTest::keyClick(table(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(opened, 1);
    w->setPractice({});
    QVERIFY(!button(u"cmdPractice"_s)->isVisible());
}

void FormsLayoutTest::atLeastEightRowsShow_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("script");
    QTest::newRow("raftan in both scripts") << u"raftan"_s << u"optBoth"_s;
    QTest::newRow("dust dâštan in both scripts") << u"dust dâštan"_s << u"optBoth"_s;
    QTest::newRow("xâstan in Persian") << u"xâstan"_s << u"optPersian"_s;
}

void FormsLayoutTest::atLeastEightRowsShow()
{
    QFETCH(QString, verb);
    QFETCH(QString, script);
    w->setForms(formsOf(verb));
    show();
    QTest::mouseClick(button(script), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY2(wholeRows() >= 8,
             qPrintable(u"%1 rows of %2 px in a window %3 px high on %4"_s.arg(wholeRows())
                            .arg(table()->rowHeight(0))
                            .arg(w->height())
                            .arg(w->screen()->availableGeometry().height())));
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
}

// Each verb shown sizes the window to its table: a narrower one makes it narrower.
void FormsLayoutTest::windowTakesTheSizeOfEachVerb()
{
    show();
    QTest::mouseClick(button(u"optNegative"_s), Qt::LeftButton);
    w->setForms(formsOf(u"dust dâštan"_s));
    QCoreApplication::processEvents();
    const int wide = w->width();
    const int wideTable = table()->horizontalHeader()->length();

    w->setForms(formsOf(u"raftan"_s));
    QCoreApplication::processEvents();
    QVERIFY2(w->width() < wide, qPrintable(u"%1 then %2"_s.arg(wide).arg(w->width())));
    QVERIFY(table()->horizontalHeader()->length() < wideTable);
    // Still the whole table, where the screen has room for it, and no more than the
    // bar needs beside it.
    if (w->width() < w->screen()->availableGeometry().width())
        QVERIFY2(table()->horizontalScrollBar()->maximum() == 0,
                 qPrintable(u"%1 px of table in a view %2 px wide"_s
                                .arg(table()->horizontalHeader()->length())
                                .arg(table()->viewport()->width())));
    // The last column, which stretches to the edge, is no wider than its widest form
    // unless the bar holds the window wider than the table.
    const QAbstractItemView *view = table();
    const int spare = table()->columnWidth(5) - view->sizeHintForColumn(5);
    QVERIFY2(spare <= 2 || w->width() == w->minimumWidth(), qPrintable(QString::number(spare)));

    // And back again.
    w->setForms(formsOf(u"dust dâštan"_s));
    QCoreApplication::processEvents();
    QCOMPARE(w->width(), wide);
}

// A window left near the screen's edge moves as far as its new size needs, no further.
void FormsLayoutTest::windowStaysOnTheScreen()
{
    w->setForms(formsOf(u"raftan"_s));
    show();
    const QRect available = w->screen()->availableGeometry();
    w->move(available.right() - w->width() / 2, available.top());
    QCoreApplication::processEvents();
    QTest::mouseClick(button(u"optNegative"_s), Qt::LeftButton);
    w->setForms(formsOf(u"dust dâštan"_s));
    QCoreApplication::processEvents();
    QVERIFY(available.contains(w->frameGeometry()));
    QCOMPARE(w->frameGeometry().right(), available.right());
    QCOMPARE(w->frameGeometry().top(), available.top());
}

void FormsLayoutTest::persianAloneIsReadFromTheRight()
{
    w->setForms(formsOf(u"raftan"_s));
    show();
    QAbstractItemModel *model = table()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"man"_s);
    QTest::mouseClick(button(u"optPersian"_s), Qt::LeftButton);
    QCOMPARE(table()->layoutDirection(), Qt::RightToLeft);
    // The first person at the right, the third plural at the left.
    const QRect first = table()->visualRect(model->index(0, 0));
    const QRect last = table()->visualRect(model->index(0, 5));
    QVERIFY(first.left() > last.right());
    const QStringList pronouns{u"من"_s, u"تو"_s, u"او"_s, u"ما"_s, u"شما"_s, u"ایشان"_s};
    for (int person = 0; person < 6; ++person)
        QCOMPARE(model->headerData(person, Qt::Horizontal).toString(), pronouns.at(person));
    QCOMPARE(model->index(0, 0).data(FormsTableModel::PersianRole).toString(), u"رفتم"_s);

    // Latin again reads from the left, headed by the Latin pronouns.
    QTest::mouseClick(button(u"optBoth"_s), Qt::LeftButton);
    QCOMPARE(table()->layoutDirection(), Qt::LeftToRight);
    QVERIFY(table()->visualRect(model->index(0, 0)).right()
            < table()->visualRect(model->index(0, 5)).left());
    QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), u"išân"_s);
}

// dust dâštan's written forms differ from the main window's (dust dâram, dust midâram):
// its table shows dots, and the line under it says what they mean. Its spoken forms
// are no business of the main window's.
void FormsLayoutTest::theDotHasALegendWhenTheTableShowsOne()
{
    w->setForms(formsOf(u"dust dâštan"_s));
    show();
    auto *legend = w->findChild<QLabel *>(u"lblLegend"_s);
    QVERIFY(legend->isVisible());
    QVERIFY(legend->text().startsWith(FormCellDelegate::DifferenceMark));
    QVERIFY(legend->text().contains(u"main window"_s));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(legend);
    QVERIFY(read->text(QAccessible::Name).contains(u"main window"_s));
    QVERIFY(!read->text(QAccessible::Name).contains(FormCellDelegate::DifferenceMark));

    w->setForms(formsOf(u"raftan"_s));
    QTest::mouseClick(button(u"optSpoken"_s), Qt::LeftButton);
    QVERIFY(!legend->isVisible());
}

// dust dâštan means to love: it has no passive because it is conjugated as dâštan "to
// have" is, not because of what it means.
void FormsLayoutTest::passiveSaysWhyItIsOff()
{
    w->setForms(formsOf(u"dust dâštan"_s));
    QAbstractButton *passive = button(u"optPassive"_s);
    QVERIFY(!passive->isEnabled());
    QCOMPARE(passive->toolTip(),
             u"dust dâštan is conjugated as dâštan 'to have' is, which has no passive."_s);
    QCOMPARE(passive->accessibleDescription(), passive->toolTip());
    // Speech has none for it either; neveštan has one in both registers.
    QTest::mouseClick(button(u"optSpoken"_s), Qt::LeftButton);
    QVERIFY(!passive->isEnabled());
    w->setForms(formsOf(u"neveštan"_s));
    QVERIFY(passive->isEnabled());
    QVERIFY(passive->toolTip().isEmpty());
    QTest::mouseClick(button(u"optWritten"_s), Qt::LeftButton);
    QVERIFY(passive->isEnabled());
}

// Alt and a letter reach one control each, Practice and Read a Text among them.
void FormsLayoutTest::everyControlHasALetterOfItsOwn()
{
    w->setPractice([] {});
    w->setReader([] {});
    QHash<QChar, QString> owners;
    const auto letterOf = [](const QString &text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QStringList texts;
    for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QAction *action : w->findChildren<QAction *>())
        texts << action->text();
    for (const QString &text : std::as_const(texts)) {
        const QChar letter = letterOf(text);
        if (letter.isNull())
            continue;
        QVERIFY2(!owners.contains(letter) || owners.value(letter) == text,
                 qPrintable(u"%1 and %2"_s.arg(owners.value(letter), text)));
        owners.insert(letter, text);
    }
    QVERIFY(owners.contains(u'x')); // Read a Text
    QVERIFY(owners.contains(u'r')); // Practice
}

} // namespace mrk

QTEST_MAIN(mrk::FormsLayoutTest)
#include "FormsLayoutTest.moc"

