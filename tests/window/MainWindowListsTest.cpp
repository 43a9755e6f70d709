// The lists as a reader uses them: the whole of a cut form on hover, copying a form, a
// tense or the whole conjugation, and what assistive tools are told about their rows.
#include "WindowFixture.h"

#include "ListBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QAction *action(QWidget *list, const QString &text)
{
    for (QAction *a : list->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QStringList actionTexts(QWidget *list)
{
    QStringList texts;
    for (QAction *a : list->actions())
        texts.append(a->text());
    return texts;
}

// What hovering over a row shows: the tooltip's text, empty when the list shows none (the
// help event is then left unaccepted, and any tooltip still up goes away).
QString tooltipOver(ListBox *list, int row)
{
    const QPoint at = list->rowRect(row).center();
    QHelpEvent event(QEvent::ToolTip, at, list->mapToGlobal(at));
    QApplication::sendEvent(list, &event);
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A click on the middle of the row.
void clickRow(ListBox *list, int row, Qt::MouseButton button)
{
    QTest::mouseClick(list, button, {}, list->rowRect(row).center());
}

} // namespace

class MainWindowListsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutFormsShowTheirWholeTextOnHover();
    void ctrlCCopiesTheSelectedForm();
    void everyListHasItsCopyMenu();
    void copyCopiesTheRowItActsOn();
    void copyTenseCopiesTheSixForms();
    void copyAllCopiesTheConjugationAsATable();
    void nothingToCopyBeforeAConjugation();
    void rowsTellTheirPersonToAssistiveTools();
    void onlyTheFocusedListHasAFocusedRow();
    void aFormModernWritingWritesOtherwiseSaysSo();

private:
    std::unique_ptr<WindowFixture> f;
};

void MainWindowListsTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
    QGuiApplication::clipboard()->clear();
}

void MainWindowListsTest::cleanup()
{
    QToolTip::hideText();
    f.reset();
}

void MainWindowListsTest::cutFormsShowTheirWholeTextOnHover()
{
    QVERIFY(f->conjugate(u"ejten1bn1paziri d12tan"_s));
    // The Past Progressive puts its helping verb first and runs past the list's edge.
    const QString cut = u"d\u00e2\u0161tam ejten\u00e2bn\u00e2paziri mid\u00e2\u0161tam"_s;
    ListBox *progressive = f->tenseList(7);
    QCOMPARE(progressive->rowText(0), cut);
    QCOMPARE(progressive->rowToolTip(0), cut);
    QCOMPARE(tooltipOver(progressive, 0), cut);

    // The Simple Past fits: no tooltip, as on every other control.
    ListBox *simplePast = f->tenseList(0);
    QCOMPARE(simplePast->rowText(0), u"ejten\u00e2bn\u00e2paziri d\u00e2\u0161tam"_s);
    QCOMPARE(simplePast->rowToolTip(0), QString());
    QCOMPARE(tooltipOver(simplePast, 0), QString());
    QCOMPARE(tooltipOver(f->list(u"lstSubject(0)"_s), 5), QString());

    // A short verb afterwards leaves no tooltip behind.
    QVERIFY(f->conjugate(u"raftan"_s));
    QCOMPARE(progressive->rowToolTip(0), QString());
    QCOMPARE(tooltipOver(progressive, 0), QString());
}

void MainWindowListsTest::ctrlCCopiesTheSelectedForm()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    ListBox *imperfect = f->tenseList(1);
    clickRow(imperfect, 2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), imperfect);

    QTest::keySequence(imperfect, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"miraft"_s);

    // A pronoun is copied without the space it is shown after.
    ListBox *persons = f->list(u"lstSubject(1)"_s);
    clickRow(persons, 4, Qt::LeftButton);
    QTest::keySequence(persons, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\u0161om\u00e2"_s);
}

void MainWindowListsTest::everyListHasItsCopyMenu()
{
    for (int i = 0; i < TenseCount; ++i) {
        ListBox *list = f->tenseList(i);
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(actionTexts(list), (QStringList{u"Copy"_s, u"Copy Tense"_s, u"Copy All"_s}));
    }
    for (int r = 0; r < 4; ++r) {
        ListBox *list = f->list(u"lstSubject(%1)"_s.arg(r));
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(actionTexts(list), (QStringList{u"Copy"_s, u"Copy All"_s}));
    }
}

void MainWindowListsTest::copyCopiesTheRowItActsOn()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    ListBox *future = f->tenseList(13);
    // A right click makes the row under the pointer the one the menu acts on.
    clickRow(future, 3, Qt::RightButton);
    QVERIFY(action(future, u"Copy"_s)->isEnabled());
    action(future, u"Copy"_s)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"mix\u00e2him beravim"_s);
}

void MainWindowListsTest::copyTenseCopiesTheSixForms()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    action(f->tenseList(12), u"Copy Tense"_s)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"x\u00e2ham raft\nx\u00e2hi raft\nx\u00e2had raft\nx\u00e2him raft\n"
             u"x\u00e2hid raft\nx\u00e2hand raft"_s);
}

void MainWindowListsTest::copyAllCopiesTheConjugationAsATable()
{
    // raftan, present stem rav ("row" in the verb list).
    QVERIFY(f->conjugate(u"raftan"_s));
    action(f->list(u"lstSubject(2)"_s), u"Copy All"_s)->trigger();
    const QString expected = QString::fromUtf8(
        "Tense\tman\tto\tu\tmâ\tšomâ\tišân\n"
        "Simple Past\traftam\trafti\traft\traftim\traftid\traftand\n"
        "Past Imperfect\tmiraftam\tmirafti\tmiraft\tmiraftim\tmiraftid\tmiraftand\n"
        "Reported Past\trafteam\traftei\trafte ast\trafteim\trafteid\trafteand\n"
        "Reported Past Imperfect\tmirafteam\tmiraftei\tmirafte ast\tmirafteim\tmirafteid\tmirafteand\n"
        "Pluperfect\trafte budam\trafte budi\trafte bud\trafte budim\trafte budid\trafte budand\n"
        "Reported Pluperfect\trafte budeam\trafte budei\trafte bude ast\trafte budeim\trafte budeid\trafte budeand\n"
        "Past Subjunctive\trafte bâšam\trafte bâši\trafte bâšad\trafte bâšim\trafte bâšid\trafte bâšand\n"
        "Past Progressive\tdâštam miraftam\tdâšti mirafti\tdâšt miraft\tdâštim miraftim\tdâštid miraftid\tdâštand miraftand\n"
        "Present-Future\tmiravam\tmiravi\tmiravad\tmiravim\tmiravid\tmiravand\n"
        "Present Progressive\tdâram miravam\tdâri miravi\tdârad miravad\tdârim miravim\tdârid miravid\tdârand miravand\n"
        "Present Subjunctive\tberavam\tberavi\tberavad\tberavim\tberavid\tberavand\n"
        "Simple Present\travam\travi\travad\travim\travid\travand\n"
        "Simple Future\txâham raft\txâhi raft\txâhad raft\txâhim raft\txâhid raft\txâhand raft\n"
        "Future Subjunctive\tmixâham beravam\tmixâhi beravi\tmixâhad beravad\tmixâhim beravim\tmixâhid beravid\tmixâhand beravand\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void MainWindowListsTest::nothingToCopyBeforeAConjugation()
{
    ListBox *list = f->tenseList(0);
    QVERIFY(!action(list, u"Copy"_s)->isEnabled());
    QVERIFY(!action(list, u"Copy Tense"_s)->isEnabled());
    QVERIFY(!action(list, u"Copy All"_s)->isEnabled());
    QVERIFY(f->conjugate(u"raftan"_s));
    QVERIFY(action(list, u"Copy Tense"_s)->isEnabled());
    QVERIFY(action(list, u"Copy All"_s)->isEnabled());
    QVERIFY(!action(list, u"Copy"_s)->isEnabled()); // no row chosen yet
}

void MainWindowListsTest::rowsTellTheirPersonToAssistiveTools()
{
    QVERIFY(f->conjugate(u"dust d12tan"_s));
    QAccessibleInterface *simplePast = QAccessible::queryAccessibleInterface(f->tenseList(0));
    QVERIFY(simplePast);
    QCOMPARE(simplePast->text(QAccessible::Name), u"Simple Past"_s);
    QCOMPARE(simplePast->childCount(), 6);
    QCOMPARE(simplePast->child(0)->text(QAccessible::Name), u"man: dust d\u00e2\u0161tam"_s);
    QCOMPARE(simplePast->child(5)->text(QAccessible::Name),
             u"i\u0161\u00e2n: dust d\u00e2\u0161tand"_s);

    QAccessibleInterface *persons = QAccessible::queryAccessibleInterface(
        f->list(u"lstSubject(0)"_s));
    QCOMPARE(persons->child(0)->text(QAccessible::Name), u"man"_s);
    QCOMPARE(persons->child(4)->text(QAccessible::Name), u"\u0161om\u00e2"_s);
}

void MainWindowListsTest::onlyTheFocusedListHasAFocusedRow()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    // One round of Tab through every control.
    for (int i = 0; i < 23; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); // into lstTense(13)
    QCOMPARE(QApplication::focusWidget(), f->tenseList(13));

    QStringList focusedRows;
    QList<ListBox *> lists;
    for (int i = 0; i < TenseCount; ++i)
        lists.append(f->tenseList(i));
    for (int r = 0; r < 4; ++r)
        lists.append(f->list(u"lstSubject(%1)"_s.arg(r)));
    for (ListBox *list : lists) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        for (int row = 0; row < iface->childCount(); ++row) {
            if (iface->child(row)->state().focused)
                focusedRows.append(list->objectName() + u' ' + QString::number(row));
        }
    }
    QCOMPARE(focusedRows, QStringList{u"lstTense(13) 0"_s});
}

// dust dâštan takes no mi in modern writing: the window's dust midâram is dust dâram
// there. The row's text and the list stay as they are; its tooltip and its accessible
// description name the modern form and where to see the rest.
void MainWindowListsTest::aFormModernWritingWritesOtherwiseSaysSo()
{
    QVERIFY(f->conjugate(u"dust d12tan"_s));
    ListBox *presentFuture = f->tenseList(int(TenseId::PresentFuture));
    QCOMPARE(presentFuture->rowText(0), u"dust midâram"_s);
    const QString hint =
        u"Modern written Persian writes dust dâram. More Forms shows the modern forms."_s;
    QCOMPARE(presentFuture->rowToolTip(0), hint);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(presentFuture);
    QCOMPARE(list->child(0)->text(QAccessible::Description), hint);
    QCOMPARE(list->child(0)->text(QAccessible::Name), u"man: dust midâram"_s);
    // The Simple Past is the same in both: nothing to say.
    ListBox *simplePast = f->tenseList(int(TenseId::SimplePast));
    QCOMPARE(simplePast->rowText(0), u"dust dâštam"_s);
    QVERIFY(simplePast->rowToolTip(0).isEmpty());
    QVERIFY(QAccessible::queryAccessibleInterface(simplePast)
                ->child(0)
                ->text(QAccessible::Description)
                .isEmpty());
}

} // namespace mrk

QTEST_MAIN(mrk::MainWindowListsTest)
#include "MainWindowListsTest.moc"
