// The window as it opens: its controls, their places, the tab order and the footer.
#include "WindowFixture.h"

#include "Conjugation.h"
#include "LinkColour.h"
#include "ListBox.h"
#include "PersonTables.h"
#include "ProductTexts.h"
#include "TenseCatalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// Checks the main window from the outside, by looking up controls by object name and reading their
// geometry, text, palette, focus and accessibility data. Each run gets its own WindowFixture,
// which init() starts and cleanup() destroys, so what one test types or clicks cannot leak into
// the next. The layout tests compare against fixed pixel numbers, while the behaviour tests send
// keys or clicks and then read what the fixture recorded: message boxes, end requests, opened
// documents and files. The application palette is the state that outlives a fixture, so the test
// that changes it puts it back.
class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row of a data-driven one, so every row meets a freshly opened window.
    void init();
    void cleanup();

    void opensEmptyWithTheFocusInTheInputBox();
    void statusLineIsEmptyWhileTheLoadCountdownRuns();
    void pronounListsHoldTheirPronouns();
    void windowIsFixedAt702By508WithoutMaximize();
    // Qt Test pairs a slot with the one of the same name plus _data by name alone. Renaming one of
    // them without the other leaves the QFETCH calls without data.
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void captionsStartAboveTheLeftEdgeOfTheirLists();
    void everyListShowsSixRowsWithoutScrollBar();
    void pronounsStandOnTheLinesOfTheirForms();
    void tabLeadsThroughTheControlsInOrder();
    void enterAndEscStartNothing_data();
    void enterAndEscStartNothing();
    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void noButtonIsTheDefault();
    void footerLinksLookLikeLinks();
    void linksStayReadableOnADarkPalette();
    void linkContrast_data();
    void linkContrast();
    void footerLabelsStandOneAfterAnother();
    void controlsHaveAccessibleNames();
    void footerIsReadAsLinksWithoutSeparators();

private:
    // Owns the window under test together with its recorders. It is set between init() and
    // cleanup() and null outside them, so pointers to controls must not be kept from one test to
    // another.
    std::unique_ptr<WindowFixture> f;
};

void MainWindowLayoutTest::init()
{
    f = std::make_unique<WindowFixture>();
    // A failure here makes Qt Test skip the test body, so the tests can take a started window for
    // granted.
    QVERIFY(f->start());
}

void MainWindowLayoutTest::cleanup()
{
    // Destroying the fixture here means the old window is gone before init() builds the next one.
    // With the assignment in init() alone, the new window would be constructed while the old one
    // still existed.
    f.reset();
}

void MainWindowLayoutTest::opensEmptyWithTheFocusInTheInputBox()
{
    QCOMPARE(f->window().windowTitle(), u"Morvelka (MRK)"_s);
    // The icon has to carry both sizes as separate images. availableSizes() lists what is really
    // in it, so an icon with a single size to be scaled fails one of these two lines.
    QVERIFY(f->window().windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(f->window().windowIcon().availableSizes().contains(QSize(48, 48)));
    QCOMPARE(f->txtIn()->text(), QString()); // the design text "Text1" is gone
    // Compares widget pointers, so it is this very box that must hold the keyboard focus.
    // tabLeadsThroughTheControlsInOrder() starts from the same focus.
    QCOMPARE(QApplication::focusWidget(), f->txtIn());
    // The tense lists start without rows. The pronoun lists are filled from the start and are
    // checked in pronounListsHoldTheirPronouns().
    for (int i = 0; i < TenseCount; ++i)
        QCOMPARE(f->tenseList(i)->rowCount(), 0);
    QCOMPARE(f->label(u"lblNote(0)"_s)->toolTip(),
             u" Feel free to send me your comments, suggestions and corrections "_s);
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());
}

void MainWindowLayoutTest::statusLineIsEmptyWhileTheLoadCountdownRuns()
{
    // Loading the list armed the 1500 ms countdown of "Reloading finished!", which the Load
    // event's emptying of the caption does not stop; it ends on the empty line.
    QCOMPARE(f->status(), QString());
    QVERIFY(f->timer1()->isActive());
    QCOMPARE(f->timer1()->interval(), 1500);
    QVERIFY(f->fireStatusTimer());
    // One firing has to stop the timer, so the countdown runs out once instead of repeating every
    // 1500 ms.
    QVERIFY(!f->timer1()->isActive());
    QCOMPARE(f->status(), QString());
}

void MainWindowLayoutTest::pronounListsHoldTheirPronouns()
{
    const QStringList pronouns{
        u" man"_s, u" to"_s, u" u"_s, u" m\u00e2"_s, u" \u0161om\u00e2"_s, u" i\u0161\u00e2n"_s};
    // Each of the four rows of tense lists has its own pronoun list, and all four hold the same
    // six entries. Comparing whole lists checks count, order and the leading space of each entry
    // together.
    for (int r = 0; r < 4; ++r) {
        const ListBox *subjects = f->list(u"lstSubject(%1)"_s.arg(r));
        QStringList items;
        for (int row = 0; row < subjects->rowCount(); ++row)
            items.append(subjects->rowText(row));
        QCOMPARE(items, pronouns);
        QVERIFY(subjects->font().bold());
    }
}

void MainWindowLayoutTest::windowIsFixedAt702By508WithoutMaximize()
{
    // Equal current, minimum and maximum sizes are what keeps the user from resizing the window.
    // The size is that of the client area, without the title bar and frame.
    QCOMPARE(f->window().size(), QSize(702, 508));
    QCOMPARE(f->window().minimumSize(), QSize(702, 508));
    QCOMPARE(f->window().maximumSize(), QSize(702, 508));
    QVERIFY(!f->window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f->window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(f->window().windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Centred on the screen it opens on.
    const QPoint offCentre = f->window().frameGeometry().center()
                             - f->window().screen()->availableGeometry().center();
    // The Manhattan length is |dx| + |dy|, which leaves room for rounding: an offset of 2,2 gives
    // 4 and passes, 3,2 gives 5 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(u"%1,%2"_s.arg(offCentre.x()).arg(offCentre.y())));
}

// The sampled rows pin down a grid. Tense list columns are 160 wide from x = 51, right after the
// pronoun list (10 + 41), and there are four to a full row, so list 5 is row 1, column 2 at 51 +
// 160 = 211. A strip's height of 19 leads straight to its lists: 48 + 19 = 67 and 371 + 19 = 390.
// The last row has two lists, so its strip ends at 10 + 361 = 371 instead of 691.
void MainWindowLayoutTest::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Twips of the design at 15 a pixel.
    QTest::newRow("input box") << u"txtIn"_s << QRect(95, 13, 229, 19);
    QTest::newRow("conjugate") << u"cmdConjugate"_s << QRect(334, 10, 81, 25);
    QTest::newRow("save") << u"cmdSave"_s << QRect(590, 371, 101, 25);
    QTest::newRow("reload") << u"cmdReload"_s << QRect(590, 398, 101, 25);
    QTest::newRow("first list") << u"lstTense(0)"_s << QRect(51, 67, 160, 80);
    QTest::newRow("row 1, column 2") << u"lstTense(5)"_s << QRect(211, 166, 160, 80);
    QTest::newRow("row 2, column 4") << u"lstTense(11)"_s << QRect(531, 279, 160, 80);
    QTest::newRow("last list") << u"lstTense(13)"_s << QRect(211, 390, 160, 80);
    QTest::newRow("pronouns row 3") << u"lstSubject(3)"_s << QRect(10, 390, 41, 80);
    QTest::newRow("strip 0") << u"picContainer(0)"_s << QRect(10, 48, 681, 19);
    QTest::newRow("short strip 3") << u"picContainer(3)"_s << QRect(10, 371, 361, 19);
}

void MainWindowLayoutTest::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The lookup goes by object name through all descendants. geometry() is relative to the parent
    // widget, so a control that moves into another container needs new numbers even if it looks
    // unmoved on screen.
    const auto *control = f->window().findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void MainWindowLayoutTest::captionsStartAboveTheLeftEdgeOfTheirLists()
{
    for (const Tense &tense : TenseCatalogue::tenses()) {
        // tense.index counts from 0 and numbers the caption and its list alike, whereas captionRow
        // counts from 1, hence the - 1 when it picks a strip.
        const QLabel *caption = f->label(u"lblTense(%1)"_s.arg(tense.index));
        const ListBox *list = f->tenseList(tense.index);
        QVERIFY(caption);
        QCOMPARE(caption->text(), tense.caption);
        QCOMPARE(caption->parentWidget()->objectName(),
                 u"picContainer(%1)"_s.arg(tense.captionRow - 1));
        // The caption is a child of its strip and the list is placed in window coordinates, so the
        // caption's corner has to be mapped to the window before the two can be compared.
        const QRect onWindow(caption->mapTo(&f->window(), QPoint(0, 0)), caption->size());
        QCOMPARE(onWindow.left(), list->x());
        QCOMPARE(onWindow.top(), caption->parentWidget()->y() + 2); // 30 twips into the strip
        // bottom() is the last pixel row inside the caption. In strip 0 the caption starts at 50
        // and the list at 67, so the caption may be at most 17 pixels high.
        QVERIFY2(onWindow.bottom() < list->y(), qPrintable(tense.caption));
        QVERIFY(caption->font().bold());
    }
    // The prompt stands at the left of the input row, on its own.
    QCOMPARE(f->label(u"lblTense(14)"_s)->pos(), QPoint(10, 16));
    QCOMPARE(f->label(u"lblTense(14)"_s)->text(), u"Verb in infinitive:"_s);
}

void MainWindowLayoutTest::everyListShowsSixRowsWithoutScrollBar()
{
    // The longest forms of a compound verb, so that the lists are as full as they get.
    f->type(u"dust d12tan"_s);
    f->click(u"cmdConjugate"_s);

    // Tense lists and pronoun lists are gathered together because the same rule of six visible
    // rows holds for both.
    QList<ListBox *> lists;
    for (int i = 0; i < TenseCount; ++i)
        lists.append(f->tenseList(i));
    for (int r = 0; r < 4; ++r)
        lists.append(f->list(u"lstSubject(%1)"_s.arg(r)));
    for (ListBox *list : lists) {
        QCOMPARE(list->rowCount(), 6);
        // No scroll bar shows, and all six rows stand inside the frame: nothing to scroll to.
        for (const QScrollBar *bar : list->findChildren<QScrollBar *>())
            QVERIFY2(!bar->isVisible(), qPrintable(list->objectName()));
        // Rows count from 0, so 5 is the sixth. contentsRect() leaves out the frame, which means a
        // row partly covered by the frame fails.
        const QRect sixth = list->rowRect(5);
        QVERIFY2(list->contentsRect().contains(sixth), qPrintable(list->objectName()));
        // Rules out rows that lie on top of each other, which would fit into the frame without
        // being readable.
        QVERIFY(list->rowRect(0).bottom() < sixth.top());
    }
}

void MainWindowLayoutTest::pronounsStandOnTheLinesOfTheirForms()
{
    // The bold pronouns beside the regular forms: each person's pronoun on its form's line,
    // in every row of lists, for man at the top as for išân at the bottom.
    QVERIFY(f->conjugate(u"raftan"_s));
    const QRect firstList = f->tenseList(0)->geometry();
    for (const Tense &tense : TenseCatalogue::tenses()) {
        const ListBox *forms = f->tenseList(tense.index);
        // One pronoun list serves the whole row of tense lists beside it. captionRow counts from
        // 1, so a tense with captionRow 2 is compared with lstSubject(1).
        const ListBox *pronouns = f->list(u"lstSubject(%1)"_s.arg(tense.captionRow - 1));
        QCOMPARE(pronouns->geometry().top(), forms->geometry().top());
        for (int person = 0; person < PersonCount; ++person) {
            // rowRect() is relative to its own list. Adding the list's position puts both
            // rectangles into the same coordinates, so their tops and bottoms can be compared
            // directly.
            const QRect pronoun = pronouns->rowRect(person).translated(pronouns->pos());
            const QRect form = forms->rowRect(person).translated(forms->pos());
            // Top and bottom must both agree. Equal tops alone would let rows of different height
            // pass for the first person and drift apart further down.
            QVERIFY2(pronoun.top() == form.top() && pronoun.bottom() == form.bottom(),
                     qPrintable(u"%1, person %2: pronoun at %3-%4, form at %5-%6"_s.arg(
                         forms->objectName(), QString::number(person + 1),
                         QString::number(pronoun.top()), QString::number(pronoun.bottom()),
                         QString::number(form.top()), QString::number(form.bottom()))));
        }
    }
    // Nothing moved or grew for it.
    QCOMPARE(f->tenseList(0)->geometry(), firstList);
    QCOMPARE(f->list(u"lstSubject(0)"_s)->geometry(), QRect(10, 67, 41, 80));
}

void MainWindowLayoutTest::tabLeadsThroughTheControlsInOrder()
{
    // Reading order: the input box and the buttons from the top, then the lists.
    const QStringList expected{
        u"txtIn"_s,         u"cmdConjugate"_s,  u"cmdForms"_s,      u"cmdSave"_s,
        u"cmdReload"_s,     u"lstSubject(0)"_s, u"lstTense(0)"_s,   u"lstTense(1)"_s,
        u"lstTense(2)"_s,   u"lstTense(3)"_s,   u"lstSubject(1)"_s, u"lstTense(4)"_s,
        u"lstTense(5)"_s,   u"lstTense(6)"_s,   u"lstTense(7)"_s,   u"lstSubject(2)"_s,
        u"lstTense(8)"_s,   u"lstTense(9)"_s,   u"lstTense(10)"_s,  u"lstTense(11)"_s,
        u"lstSubject(3)"_s, u"lstTense(12)"_s,  u"lstTense(13)"_s,  u"txtIn"_s,
    };
    // The starting point is read from the application, not assumed, so a wrong initial focus shows
    // as a difference at the first entry.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // Each press goes to whichever widget has the focus at that moment, as a real keyboard
        // would do it. The path is therefore followed step by step, and one misplaced control
        // shifts the entries after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter. Code that handles
// one of them can miss the other, so the input box is tried with both.
void MainWindowLayoutTest::enterAndEscStartNothing_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the input box") << u"txtIn"_s << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the input box") << u"txtIn"_s << int(Qt::Key_Enter);
    QTest::newRow("Esc in the input box") << u"txtIn"_s << int(Qt::Key_Escape);
    QTest::newRow("Esc on Save") << u"cmdSave"_s << int(Qt::Key_Escape);
    QTest::newRow("Enter on a list") << u"lstTense(0)"_s << int(Qt::Key_Return);
}

void MainWindowLayoutTest::enterAndEscStartNothing()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    // A verb has to be in the box, otherwise the empty tense list below would prove nothing: with
    // this text, pressing Conjugate fills six rows.
    f->type(u"x1ndan"_s);
    auto *target = f->window().findChild<QWidget *>(focused);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // One check for each thing a key could have set off: a conjugation fills the list, Save
    // without one shows a box, Reload leaves a status text, and closing leaves an end request.
    QCOMPARE(f->tenseList(0)->rowCount(), 0);
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(f->status(), QString());
    QVERIFY(f->endRequests.isEmpty());
    // The word list is the one file in the folder from the start, so a key that saved something
    // there would show up as a second name.
    QCOMPARE(QDir(f->folder()).entryList(QDir::Files), QStringList{u"verblist.csv"_s});
}

// Two keys times three buttons give six rows. The three commands leave different traces: Conjugate
// and Reload each a status text of their own, Save a message box, because nothing has been
// conjugated yet.
void MainWindowLayoutTest::enterOnAFocusedButtonPressesIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("status"); // what the command leaves in the status line
    QTest::addColumn<QString>("box");    // the message box it shows, if any

    const QString conjugateFirst =
        u"Please first hit Conjugate button to have your verb conjugated."_s;
    // The key is stored as int to match the column type. The name beside it goes into the row
    // title, so that a failure tells the two Enter keys apart.
    for (const auto &[key, name] :
         {std::pair{int(Qt::Key_Return), "Enter"}, std::pair{int(Qt::Key_Enter), "keypad Enter"}}) {
        QTest::addRow("%s on Conjugate", name)
            << u"cmdConjugate"_s << key << u"Conjugating finished! "_s << QString();
        QTest::addRow("%s on Save", name) << u"cmdSave"_s << key << QString() << conjugateFirst;
        QTest::addRow("%s on Reload", name)
            << u"cmdReload"_s << key << u"Reloading finished!"_s << QString();
    }
}

void MainWindowLayoutTest::enterOnAFocusedButtonPressesIt()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, status);
    QFETCH(QString, box);

    f->type(u"x1ndan"_s);
    f->button(button)->setFocus();
    // A real keypad Enter arrives with KeypadModifier set. Sending it here keeps the simulated
    // event like the real one, for handlers that look at the modifiers.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                 : Qt::NoModifier;
    QTest::keyClick(f->button(button), Qt::Key(key), modifiers);

    QCOMPARE(f->status(), status);
    // The count is settled before the text is read. If a box is expected and none was shown, this
    // line ends the test before first() is called on an empty list.
    QCOMPARE(f->boxes.shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(f->boxes.shown.first().text, box);
    // Six rows, one per person, appear after Conjugate. After Save and Reload the list must still
    // be empty, which shows that Enter reached the focused button and not Conjugate.
    QCOMPARE(f->tenseList(0)->rowCount(), button == u"cmdConjugate"_s ? 6 : 0);
}

// A default button would take Enter from the input box, and an autoDefault one turns into the
// default when it gets the focus in a dialog. With both off, Enter on a focused button must still
// press it, as enterOnAFocusedButtonPressesIt() demands, so that behaviour must not be built on
// the default button.
void MainWindowLayoutTest::noButtonIsTheDefault()
{
    for (const QString &name : {u"cmdConjugate"_s, u"cmdSave"_s, u"cmdReload"_s}) {
        QVERIFY(!f->button(name)->isDefault());
        QVERIFY(!f->button(name)->autoDefault());
    }
}

void MainWindowLayoutTest::footerLinksLookLikeLinks()
{
    const QStringList captions{u"the Morvelka team"_s, u"Help"_s, u"Transliteration Key"_s};
    for (int n = 0; n < 3; ++n) {
        const QLabel *link = f->label(u"lblNote(%1)"_s.arg(n));
        QCOMPARE(link->text(), captions.at(n));
        // Pure blue is what the links show under the palette the tests normally run with. Under a
        // dark one the colour differs, see linksStayReadableOnADarkPalette().
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // The credit text stands in the same footer line but is not a link, so it must have neither
    // the underline nor the hand cursor.
    const QLabel *credit = f->label(u"lblTense(15)"_s);
    QCOMPARE(credit->text(), u"Conjugator by"_s);
    QVERIFY(!credit->font().underline());
    QCOMPARE(credit->cursor().shape(), Qt::ArrowCursor);
    for (const QString &name : {u"lblTense(16)"_s, u"lblTense(17)"_s}) {
        const QLabel *separator = f->label(name);
        QCOMPARE(separator->text(), u" | "_s);
        // The separator is compared with its own palette's Shadow colour instead of a fixed value,
        // so the check holds under whatever theme the tests run.
        QCOMPARE(separator->palette().color(QPalette::WindowText),
                 separator->palette().color(QPalette::Shadow));
        QCOMPARE(separator->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(separator->toolTip().isEmpty());
    }
}

void MainWindowLayoutTest::linksStayReadableOnADarkPalette()
{
    // A dark theme as desktops ship them: light text on dark grey, a light blue for links.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    // Shows that the dark palette really calls for another link colour: blue on this grey reaches
    // a contrast of about 1.60, as the "blue on dark grey" row of linkContrast_data() has it.
    QVERIFY(LinkColour::contrast(QColor(0, 0, 255), dark.color(QPalette::Window)) < 2);

    // Shared by both cases below. QCOMPARE and QVERIFY return from the function they stand in,
    // here the lambda, so a failure is recorded while the calling test carries on.
    const auto checkDark = [](WindowFixture &window) {
        for (int n = 0; n < 3; ++n) {
            const QLabel *link = window.label(u"lblNote(%1)"_s.arg(n));
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x8a, 0xb4, 0xf8));
            QVERIFY(link->font().underline());
        }
        // The pronoun lists follow the theme's button colours.
        QCOMPARE(window.list(u"lstSubject(0)"_s)->palette().color(QPalette::Base),
                 QColor(0x35, 0x35, 0x35));
    };

    // A window whose palette turns dark while it is open, and back.
    QCOMPARE(f->label(u"lblNote(1)"_s)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // A palette set on the window is passed down to its children, so the labels and lists have to
    // work out their colours again while the window is open.
    f->window().setPalette(dark);
    checkDark(*f);
    // A default-constructed palette sets no colours of its own, so the window falls back to the
    // application's and the links must return to blue.
    f->window().setPalette(QPalette()); // the application's again
    QCOMPARE(f->label(u"lblNote(1)"_s)->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A window that opens under a dark theme.
    QApplication::setPalette(dark);
    {
        // The second window opens with the dark palette already in force, so its colours have to
        // be right from the start, without a palette change to set them off. The inner scope
        // destroys it before the light palette returns.
        WindowFixture darkStart;
        QVERIFY(darkStart.start());
        checkDark(darkStart);
    }
    // The application palette is shared by the whole process. Left dark, it would make later tests
    // that expect blue links fail.
    QApplication::setPalette(light);
    QCoreApplication::processEvents(); // the open windows take the change in
}

// The expected values follow the contrast ratio of the web accessibility guidelines, (lighter +
// 0.05) / (darker + 0.05) on relative luminance. White is 1 and black 0, giving 1.05 / 0.05 = 21.
// Blue is 0.0722, giving 1.05 / 0.1222 = 8.59 on white. Equal colours give 1, the lowest possible
// ratio.
void MainWindowLayoutTest::linkContrast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("contrast");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("blue on button grey") << QColor(0, 0, 255) << QColor(0xef, 0xef, 0xef) << 7.47;
    QTest::newRow("blue on dark grey") << QColor(0, 0, 255) << QColor(0x2d, 0x2d, 0x2d) << 1.60;
    QTest::newRow("alike") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
}

void MainWindowLayoutTest::linkContrast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, contrast);
    // Rounded to two decimals to match the table: about 8.592 becomes 859 and then 8.59.
    QCOMPARE(std::round(LinkColour::contrast(text, background) * 100) / 100, contrast);
    // Swapping text and background must not change the ratio, so callers need not know which of
    // the two colours is lighter.
    QCOMPARE(std::round(LinkColour::contrast(background, text) * 100) / 100, contrast);
}

void MainWindowLayoutTest::footerLabelsStandOneAfterAnother()
{
    // The labels in reading order, links and plain texts alternating. Each one is checked against
    // the one before it, so the order of this list matters.
    const QStringList order{u"lblTense(15)"_s, u"lblNote(0)"_s,   u"lblTense(16)"_s,
                            u"lblNote(1)"_s,   u"lblTense(17)"_s, u"lblNote(2)"_s};
    QCOMPARE(f->label(order.first())->pos(), QPoint(10, 485));
    for (qsizetype i = 1; i < order.size(); ++i) {
        const QLabel *before = f->label(order.at(i - 1));
        const QLabel *label = f->label(order.at(i));
        QCOMPARE(label->y(), 485);
        // right() is the last pixel inside the label, hence the + 1: a label at x = 10 that is 60
        // wide has right() = 69, and the next may start at 70.
        const int end = before->geometry().right() + 1;
        const int space = before->fontMetrics().horizontalAdvance(u' ');
        // The gap may be anything from nothing to the width of a space in the font of the label
        // before. Positions are not fixed in pixels because the text widths depend on the font.
        QVERIFY2(label->x() >= end && label->x() <= end + space, qPrintable(order.at(i)));
        QCOMPARE(label->width(), label->sizeHint().width()); // sized to its caption
    }
    // The labels take their width from their text, so a longer caption or a wider font pushes the
    // last one to the right. It has to end inside the window's 702 pixels.
    QVERIFY(f->label(order.last())->geometry().right() < f->window().width());
}

void MainWindowLayoutTest::controlsHaveAccessibleNames()
{
    // The same text as the visible prompt lblTense(14), so a screen reader announces what a
    // sighted user reads beside the box.
    QCOMPARE(f->txtIn()->accessibleName(), u"Verb in infinitive:"_s);
    for (const Tense &tense : TenseCatalogue::tenses())
        QCOMPARE(f->tenseList(tense.index)->accessibleName(), tense.caption);
}

void MainWindowLayoutTest::footerIsReadAsLinksWithoutSeparators()
{
    // The window's own accessible object is the root for the rest of the test: links and
    // separators are judged by whether they can be reached from it.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&f->window());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);

    // The links are links, named by their captions; pressing one follows it.
    const QStringList captions{QString::fromUtf16(ProductTexts::AuthorName), u"Help"_s,
                               u"Transliteration Key"_s};
    for (int n = 0; n < MainWindow::LinkCount; ++n) {
        QLabel *label = f->label(u"lblNote(%1)"_s.arg(n));
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), captions.at(n));
        QVERIFY(link->state().linked);
        // A link role alone is not enough. The window must also list the label as its child, or a
        // screen reader walking down from the window would not come upon it.
        QVERIFY(window->indexOfChild(link) >= 0);
        QAccessibleActionInterface *actions = link->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Presses Help through the accessibility interface, without mouse or keyboard. The loop above
    // merely looked the actions up, so this one press accounts for the single document expected
    // next.
    QAccessible::queryAccessibleInterface(f->label(u"lblNote(1)"_s))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->shell.documents, QList<QString>{u"help/help.htm"_s});

    // The " | " between them is drawn, not read: no child of the window says it, and
    // every child the window has is found where it says.
    QStringList names;
    // Walks the children by index and asks for the index back. Both directions have to agree,
    // because leaving the separators out shifts the numbers of the children after them.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), i);
        names.append(child->text(QAccessible::Name));
    }
    QVERIFY2(!names.contains(u" | "_s), qPrintable(names.join(u", "_s)));
    // The separators must be visible on screen and yet unknown to the window's accessible object,
    // which answers -1 for a child it does not have.
    for (const char16_t *separator : {u"lblTense(16)", u"lblTense(17)"}) {
        QLabel *label = f->label(QString::fromUtf16(separator));
        QVERIFY(label && label->isVisible());
        QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(label)), -1);
    }
    // The plain credit text is still read out, so leaving out the separators must not take the
    // other non-link labels with it.
    QVERIFY(names.contains(QString::fromUtf16(ProductTexts::CreditText)));
}

} // namespace mrk

// Supplies main() with the application object that widgets need and runs the private slots above.
// The .moc include after it is required because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(mrk::MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
