// One list box on its own, as the keyboard, the mouse, the eye and a screen reader meet it:
// which row is current and which selected after each key and click, the colours it paints
// its rows in, and the rows assistive tools are given.
#include "ListBox.h"
#include "WindowFonts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The Simple Past of raftan, with the persons a screen reader adds.
QList<ListBox::Row> simplePast()
{
    QList<ListBox::Row> rows;
    const QStringList persons{
        u"man"_s, u"to"_s, u"u"_s, u"m\u00e2"_s, u"\u0161om\u00e2"_s, u"i\u0161\u00e2n"_s};
    const QStringList forms{u"raftam"_s, u"rafti"_s,  u"raft"_s,
                            u"raftim"_s, u"raftid"_s, u"raftand"_s};
    for (qsizetype i = 0; i < forms.size(); ++i)
        rows.append({forms.at(i), forms.at(i), persons.at(i) + u": " + forms.at(i)});
    return rows;
}

// A window with an input box and, below it, a list of the main window's size.
struct ListWindow
{
    ListWindow()
    {
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 160, 20);
        list = new ListBox(u"lstTense(0)"_s, WindowFonts::standard().regular(), &window);
        list->setAccessibleName(u"Simple Past"_s);
        list->setGeometry(0, 24, 160, 80);
        list->setRows(simplePast());
        window.resize(160, 110);
        window.show();
        window.activateWindow();
    }

    QWidget window;
    QLineEdit *before = nullptr;
    ListBox *list = nullptr;
};

QColor colour(const QImage &image, QPoint at)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
           + std::abs(a.blue() - b.blue());
}

// Whether the colour is the expected one, or a shade of it such as a style's gradient.
bool near(const QColor &actual, const QColor &expected)
{
    return distance(actual, expected) <= 24;
}

// The pixels of a row nearer the one colour than the other: where its text is painted.
int pixelsNearer(const QImage &image, const ListBox *list, int row, const QColor &text,
                 const QColor &background)
{
    int count = 0;
    const QRect rect = list->rowRect(row).intersected(list->contentsRect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = colour(image, QPoint(x, y));
            if (distance(c, text) < distance(c, background))
                ++count;
        }
    }
    return count;
}

void press(QWidget *widget, QKeyCombination key, bool *accepted = nullptr)
{
    const QString text = key.key() == Qt::Key_Space ? u" "_s : QString();
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    QApplication::sendEvent(widget, &event);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
    QApplication::sendEvent(widget, &release);
    if (accepted)
        *accepted = event.isAccepted();
}

// Where the list takes the mouse: on the row, or, for row -1, below the six rows.
QPoint pointOn(const ListBox *list, int row)
{
    if (row < 0)
        return QPoint(list->width() / 2, list->contentsRect().bottom() - 1);
    return list->rowRect(row).center();
}

void click(ListBox *list, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list, button, modifiers, at);
}

} // namespace

class ListBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysMoveTheCurrentRowAndSelectIt_data();
    void keysMoveTheCurrentRowAndSelectIt();
    void typingChoosesTheRowThatBeginsSo();
    void aClickChoosesTheRowUnderThePointer();
    void draggingCarriesTheSelection();
    void everyCopyKeyCopiesTheCopiedText();
    void focusComesBackToTheSelectedRow();
    void rowsArePaintedFromThePalette();
    void rowsAreTheListsAccessibleChildren();

private:
    std::unique_ptr<ListWindow> w;
};

void ListBoxTest::init()
{
    w = std::make_unique<ListWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&w->window));
}

void ListBoxTest::cleanup()
{
    w.reset();
}

void ListBoxTest::keysMoveTheCurrentRowAndSelectIt_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("lastAccepted"); // an unused key goes on to the window

    using K = QList<QKeyCombination>;
    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    QTest::newRow("Down") << K{Qt::Key_Down} << 1 << 1 << true;
    QTest::newRow("Down, Down, Up") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << 1 << true;
    QTest::newRow("End") << K{Qt::Key_End} << 5 << 5 << true;
    QTest::newRow("End, Home") << K{Qt::Key_End, Qt::Key_Home} << 0 << 0 << true;
    QTest::newRow("Page Down") << K{Qt::Key_PageDown} << 5 << 5 << true;
    QTest::newRow("End, Page Up") << K{Qt::Key_End, Qt::Key_PageUp} << 0 << 0 << true;
    QTest::newRow("Ctrl+Down selects too") << K{ctrl | Qt::Key_Down} << 1 << 1 << true;
    QTest::newRow("Up on the first row") << K{Qt::Key_Up} << 0 << -1 << false;
    QTest::newRow("Down on the last row") << K{Qt::Key_End, Qt::Key_Down} << 5 << 5 << false;
    QTest::newRow("Left") << K{Qt::Key_Left} << 0 << -1 << false;
    QTest::newRow("Right") << K{Qt::Key_Right} << 0 << -1 << false;
    QTest::newRow("Space selects the current row") << K{Qt::Key_Space} << 0 << 0 << true;
    QTest::newRow("Ctrl+Space unselects it")
        << K{Qt::Key_Down, ctrl | Qt::Key_Space} << 1 << -1 << true;
    QTest::newRow("Enter") << K{Qt::Key_Return} << 0 << -1 << false;
    QTest::newRow("Escape") << K{Qt::Key_Escape} << 0 << -1 << false;
}

void ListBoxTest::keysMoveTheCurrentRowAndSelectIt()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, current);
    QFETCH(int, selected);
    QFETCH(bool, lastAccepted);

    // Tabbing in makes the first row current without selecting it.
    w->before->setFocus();
    QTest::keyClick(w->before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->list);
    QCOMPARE(w->list->currentRow(), 0);
    QCOMPARE(w->list->selectedRow(), -1);

    bool accepted = false;
    for (QKeyCombination key : keys)
        press(w->list, key, &accepted);
    QCOMPARE(w->list->currentRow(), current);
    QCOMPARE(w->list->selectedRow(), selected);
    QCOMPARE(accepted, lastAccepted);
}

void ListBoxTest::typingChoosesTheRowThatBeginsSo()
{
    w->list->setFocus(Qt::TabFocusReason);
    // Keys typed in quick succession make one text, in any case.
    QTest::keyClicks(w->list, u"RAFTAN"_s);
    QCOMPARE(w->list->currentRow(), 5);
    QCOMPARE(w->list->selectedRow(), 5);
    QTest::keyClicks(w->list, u"q"_s); // no row begins so: nothing moves
    QCOMPARE(w->list->currentRow(), 5);
    QCOMPARE(w->list->selectedRow(), 5);
}

void ListBoxTest::aClickChoosesTheRowUnderThePointer()
{
    ListBox *list = w->list;
    click(list, pointOn(list, 2));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(list->selectedRow(), 2);

    // Any button chooses the row, as the context menu acts on it.
    click(list, pointOn(list, 4), Qt::RightButton);
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(list->selectedRow(), 4);

    // Below the rows a click drops the selection; the row keeps the focus.
    click(list, pointOn(list, -1));
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(list->selectedRow(), -1);

    // Ctrl and a click select a row, and unselect a selected one.
    click(list, pointOn(list, 1), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(list->selectedRow(), 1);
    click(list, pointOn(list, 1), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedRow(), -1);

    // The frame around the rows is not a row.
    click(list, pointOn(list, 3));
    click(list, QPoint(0, list->rowRect(0).center().y()));
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(list->selectedRow(), 3);
}

void ListBoxTest::draggingCarriesTheSelection()
{
    ListBox *list = w->list;
    const QPoint from = pointOn(list, 1);
    const QPoint to = pointOn(list, 4);
    QTest::mousePress(list, Qt::LeftButton, {}, from);
    QCOMPARE(list->selectedRow(), 1);
    QMouseEvent move(QEvent::MouseMove, to, list->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(list, &move);
    QTest::mouseRelease(list, Qt::LeftButton, {}, to);
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(list->selectedRow(), 4);
}

void ListBoxTest::everyCopyKeyCopiesTheCopiedText()
{
    // Pronouns are shown after a space and copied without it, with any of the platform's
    // copy keys.
    ListBox *list = w->list;
    list->setRows({{u" man"_s, u"man"_s, u"man"_s}, {u" to"_s, u"to"_s, u"to"_s}});
    click(list, pointOn(list, 1));
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Copy);
    QVERIFY(!keys.isEmpty());
    for (const QKeySequence &key : keys) {
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(list, key);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"to"_s);
    }
}

void ListBoxTest::focusComesBackToTheSelectedRow()
{
    ListBox *list = w->list;
    click(list, pointOn(list, 3));
    // Away: the list keeps its selection but no current row.
    w->before->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(list->selectedRow(), 3);
    // Back: the selected row is current again, not the first.
    list->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(list->currentRow(), 3);

    // A context menu takes the focus for a moment: the row it acts on stays current.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(list, &popupOut);
    QCOMPARE(list->currentRow(), 3);

    // New rows start with none chosen; a click below them chooses none.
    list->setRows(simplePast());
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(list->selectedRow(), -1);
    w->before->setFocus();
    click(list, pointOn(list, -1));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), -1);
}

void ListBoxTest::rowsArePaintedFromThePalette()
{
    ListBox *list = w->list;
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, QColor(0xfa, 0xf0, 0xe6));
    colours.setColor(QPalette::Text, QColor(0x20, 0x20, 0x60));
    colours.setColor(QPalette::Active, QPalette::Highlight, QColor(0x10, 0x60, 0xc0));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x90, 0xa0, 0xb0));
    colours.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0x80));
    colours.setColor(QPalette::Light, QColor(0xee, 0xee, 0xee));
    colours.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x40));
    list->setPalette(colours);
    click(list, pointOn(list, 2));

    // Right of the text each row shows its background to the edge.
    const QPoint rowEnd(list->contentsRect().right() - 2, list->rowRect(2).center().y());
    const QPoint otherRowEnd(rowEnd.x(), list->rowRect(4).center().y());
    QImage image = list->grab().toImage();
    QVERIFY(near(colour(image, rowEnd), colours.color(QPalette::Active, QPalette::Highlight)));
    QCOMPARE(colour(image, otherRowEnd), colours.color(QPalette::Base));
    QCOMPARE(colour(image, pointOn(list, -1)), colours.color(QPalette::Base));
    // A sunken panel of one pixel: dark above and left, light below and right.
    QCOMPARE(colour(image, QPoint(list->width() / 2, 0)), colours.color(QPalette::Dark));
    QCOMPARE(colour(image, QPoint(0, list->height() / 2)), colours.color(QPalette::Dark));
    QCOMPARE(colour(image, QPoint(list->width() / 2, list->height() - 1)),
             colours.color(QPalette::Light));
    QCOMPARE(colour(image, QPoint(list->width() - 1, list->height() / 2)),
             colours.color(QPalette::Light));
    // The selected row's text in its own colour, the others' in the text colour.
    QVERIFY(pixelsNearer(image, list, 2, colours.color(QPalette::HighlightedText),
                         colours.color(QPalette::Active, QPalette::Highlight))
            > 10);
    QVERIFY(
        pixelsNearer(image, list, 4, colours.color(QPalette::Text), colours.color(QPalette::Base))
        > 10);

    // Without the focus the selection takes the inactive highlight.
    w->before->setFocus();
    image = list->grab().toImage();
    QVERIFY(near(colour(image, rowEnd), colours.color(QPalette::Inactive, QPalette::Highlight)));
}

void ListBoxTest::rowsAreTheListsAccessibleChildren()
{
    ListBox *list = w->list;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->text(QAccessible::Name), u"Simple Past"_s);
    QCOMPARE(iface->childCount(), 6);
    for (int row = 0; row < 6; ++row) {
        QAccessibleInterface *child = iface->child(row);
        QVERIFY(child);
        QCOMPARE(child->role(), QAccessible::ListItem);
        QCOMPARE(child->text(QAccessible::Name), simplePast().at(row).spoken);
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), row);
        const QRect onScreen(list->mapToGlobal(list->rowRect(row).topLeft()),
                             list->rowRect(row).size());
        QCOMPARE(child->rect(), onScreen);
        QCOMPARE(iface->childAt(onScreen.center().x(), onScreen.center().y()), child);
        QVERIFY(child->state().selectable);
    }

    // The focused and selected states follow the current and the selected row.
    list->setFocus(Qt::TabFocusReason);
    press(list, Qt::Key_Down);
    QVERIFY(iface->child(1)->state().focused);
    QVERIFY(iface->child(1)->state().selected);
    QVERIFY(!iface->child(0)->state().focused);
    QVERIFY(!iface->child(0)->state().selected);
    w->before->setFocus(Qt::TabFocusReason);
    QVERIFY(!iface->child(1)->state().focused);
    QVERIFY(iface->child(1)->state().selected);

    // New rows are new children.
    list->setRows(
        {{u"budam"_s, u"budam"_s, u"man: budam"_s}, {u"budi"_s, u"budi"_s, u"to: budi"_s}});
    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(1)->text(QAccessible::Name), u"to: budi"_s);
    QVERIFY(!iface->child(1)->state().selected);
    list->clearRows();
    QCOMPARE(iface->childCount(), 0);
}

} // namespace mrk

QTEST_MAIN(mrk::ListBoxTest)
#include "ListBoxTest.moc"
