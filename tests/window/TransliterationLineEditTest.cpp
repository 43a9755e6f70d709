// The input box's keys: 1, 2 and 3 type â, š and ž; everything else is left alone.
#include "TransliterationLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// Types into a real TransliterationLineEdit and compares the text, the caret and the undo steps.
// The tests separate input that counts as typing, namely keys, the keypad and input method
// commits, from setText() and pasting, where digits stay digits. init() shows a new box and waits
// until its window is active, and cleanup() deletes it, so no text or undo history passes between
// tests. Plain typing goes through QTest, while sendKey() builds events whose key, text and
// modifiers are chosen separately.
class TransliterationLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedTextIsMapped_data();
    void typedTextIsMapped();
    void keypadDigitsAreMapped();
    void letterReplacesTheSelection_data();
    void letterReplacesTheSelection();
    void letterIsInsertedAtTheCaret();
    void typedLettersUndoAndRedoLikeTyping();
    void anyKeyThatTypesTheDigitGivesTheLetter_data();
    void anyKeyThatTypesTheDigitGivesTheLetter();
    void ctrlAndAltShortcutsAreNotTyping();
    void pastedAndSetTextKeepTheirDigits();
    void inputMethodCommitsAreMapped();

private:
    // Lets a test pair any key with any text, as other keyboard layouts do.
    void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<TransliterationLineEdit> edit;
};

void TransliterationLineEditTest::init()
{
    edit = std::make_unique<TransliterationLineEdit>();
    edit->show();
    edit->activateWindow();
    // Activation is asynchronous, so no key is sent until the window system has made the window
    // active.
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
}

void TransliterationLineEditTest::cleanup()
{
    edit.reset();
}

void TransliterationLineEditTest::sendKey(Qt::Key key, const QString &text,
                                          Qt::KeyboardModifiers modifiers)
{
    // sendEvent() delivers at once and does not take ownership, so both events can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(edit.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(edit.get(), &release);
}

void TransliterationLineEditTest::typedTextIsMapped_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("the three letters") << u"123"_s << u"\u00e2\u0161\u017e"_s;
    // Both digits are mapped in the middle of a word: d, â, š, then tan.
    QTest::newRow("in a word") << u"d12tan"_s << u"d\u00e2\u0161tan"_s;
    QTest::newRow("other digits pass") << u"0456789"_s << u"0456789"_s;
    // These keys may share a keycap with 1, 2 and 3, but the text they type is not a digit, so it
    // passes unchanged.
    QTest::newRow("shifted digit keys") << u"!@#"_s << u"!@#"_s;
    QTest::newRow("letters and spaces") << u"dust dastan"_s << u"dust dastan"_s;
}

void TransliterationLineEditTest::typedTextIsMapped()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QTest::keyClicks(edit.get(), keys);
    QCOMPARE(edit->text(), text);
    // Each digit becomes exactly one letter, so the length is unchanged and the caret ends after
    // the last one.
    QCOMPARE(edit->cursorPosition(), text.size());
}

void TransliterationLineEditTest::keypadDigitsAreMapped()
{
    // The 4 is there for contrast: it comes through the keypad as itself.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        QTest::keyClick(edit.get(), key, Qt::KeypadModifier);
    QCOMPARE(edit->text(), u"\u00e2\u0161\u017e4"_s);
}

void TransliterationLineEditTest::letterReplacesTheSelection_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << u"1"_s << u"x\u00e2ndan"_s;
    QTest::newRow("2") << u"2"_s << u"x\u0161ndan"_s;
    QTest::newRow("3") << u"3"_s << u"x\u017endan"_s;
}

void TransliterationLineEditTest::letterReplacesTheSelection()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    edit->setText(u"xaandan"_s);
    // Starts at 1 and covers 2 characters. With key 1, "xaandan" loses "aa" and gains â, giving
    // "xândan" with the caret at 2, just after the new letter.
    edit->setSelection(1, 2); // "aa"
    QTest::keyClicks(edit.get(), key);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), 2);
    QVERIFY(!edit->hasSelectedText());
}

void TransliterationLineEditTest::letterIsInsertedAtTheCaret()
{
    edit->setText(u"abcd"_s);
    edit->setCursorPosition(2);
    QTest::keyClicks(edit.get(), u"3"_s);
    QCOMPARE(edit->text(), u"ab\u017ecd"_s);
    // One letter goes in at position 2, so the caret moves to 3 and "cd" stays behind it.
    QCOMPARE(edit->cursorPosition(), 3);
}

void TransliterationLineEditTest::typedLettersUndoAndRedoLikeTyping()
{
    edit->setText(u"xandan"_s);
    edit->setSelection(1, 1);
    QTest::keyClicks(edit.get(), u"1"_s);
    QCOMPARE(edit->text(), u"x\u00e2ndan"_s);
    QVERIFY(edit->isUndoAvailable());

    // Replacing the selected "a" is a single step: one undo removes â and brings the "a" back.
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), u"xandan"_s);
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), u"x\u00e2ndan"_s);

    // Undo takes back typed letters as it takes back typed characters.
    edit->setText(QString());
    // Three key presses, two of them mapped, are taken back by one undo, so mapped letters join
    // the same undo step as the plain "d" before them.
    QTest::keyClicks(edit.get(), u"d12"_s);
    edit->undo();
    QCOMPARE(edit->text(), QString());
}

// Every row sends the text "2" and expects š; only the key and the modifiers differ.
void TransliterationLineEditTest::anyKeyThatTypesTheDigitGivesTheLetter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Whatever the key, it is the typed text that counts.
    QTest::newRow("AltGr as Ctrl+Alt")
        << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::AltModifier);
    // Some platforms report AltGr as a modifier of its own, not as Ctrl and Alt together.
    QTest::newRow("AltGr as group switch") << int(Qt::Key_2) << int(Qt::GroupSwitchModifier);
    // On a French layout the é key types 2 when shifted, so testing for Qt::Key_2 would miss it.
    QTest::newRow("another layout's key") << int(Qt::Key_Eacute) << int(Qt::ShiftModifier);
    QTest::newRow("keypad") << int(Qt::Key_2) << int(Qt::KeypadModifier);
}

void TransliterationLineEditTest::anyKeyThatTypesTheDigitGivesTheLetter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    sendKey(Qt::Key(key), u"2"_s, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), u"\u0161"_s);
}

void TransliterationLineEditTest::ctrlAndAltShortcutsAreNotTyping()
{
    QTest::keyClicks(edit.get(), u"xandan"_s);
    // The event carries the digit as text, so only the modifier can stop it. Ctrl alone or Alt
    // alone makes a shortcut, whereas both together count as AltGr in the table above.
    sendKey(Qt::Key_1, u"1"_s, Qt::ControlModifier);
    sendKey(Qt::Key_2, u"2"_s, Qt::AltModifier);
    QCOMPARE(edit->text(), u"xandan"_s);

    // The box's own shortcuts work as ever: select all, then type over it.
    QTest::keyClick(edit.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), u"xandan"_s);
    QTest::keyClicks(edit.get(), u"3"_s);
    QCOMPARE(edit->text(), u"\u017e"_s);
    // One undo brings back all six letters that the single ž replaced.
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), u"xandan"_s);
}

void TransliterationLineEditTest::pastedAndSetTextKeepTheirDigits()
{
    edit->setText(u"123"_s);
    QCOMPARE(edit->text(), u"123"_s);

    QApplication::clipboard()->setText(u"a123"_s);
    edit->clear();
    QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), u"a123"_s);
    // The other paste shortcut. The caret stands after the first paste, so the same text is added
    // at the end.
    QTest::keyClick(edit.get(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), u"a123a123"_s);
}

void TransliterationLineEditTest::inputMethodCommitsAreMapped()
{
    edit->setText(u"ab"_s);
    edit->setCursorPosition(1);
    QInputMethodEvent commit;
    // The commit arrives as one string and only its digit changes: "x1n" becomes "xân" between a
    // and b, and the caret moves from 1 to 4.
    commit.setCommitString(u"x1n"_s);
    QApplication::sendEvent(edit.get(), &commit);
    QCOMPARE(edit->text(), u"ax\u00e2nb"_s);
    QCOMPARE(edit->cursorPosition(), 4);
    // The whole commit is one undo step.
    edit->undo();
    QCOMPARE(edit->text(), u"ab"_s);

    // A commit that replaces text before the caret keeps its reach.
    edit->setText(u"xa"_s);
    QInputMethodEvent replacing;
    // Replaces 1 character starting 1 before the caret. setText() left the caret at the end of
    // "xa", so the "a" goes and ž takes its place. If the start and length were lost in mapping,
    // the "a" would remain.
    replacing.setCommitString(u"3"_s, -1, 1);
    QApplication::sendEvent(edit.get(), &replacing);
    QCOMPARE(edit->text(), u"x\u017e"_s);
}

} // namespace mrk

QTEST_MAIN(mrk::TransliterationLineEditTest)
#include "TransliterationLineEditTest.moc"
