#include "TransliterationLineEdit.h"

#include "TransliterationKeys.h"

#include <QKeyEvent>

namespace mrk {

namespace {

// Ctrl or Alt alone makes a shortcut; both together are AltGr on some systems, which types.
bool isShortcut(Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
    return ctrl != alt;
}

} // namespace

void TransliterationLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const QString mapped = TransliterationKeys::mapTyped(typed);
    if (mapped == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isShortcut(event->modifiers())) {
        // Alt+1 would otherwise type the digit itself; leave it to the window as a shortcut.
        event->ignore();
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // insert() replaces the selection and records the change for undo, as typing does.
    insert(mapped);
    event->accept();
}

void TransliterationLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    const QString mapped = TransliterationKeys::mapTyped(committed);
    if (mapped == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent mappedEvent(event->preeditString(), event->attributes());
    mappedEvent.setCommitString(mapped, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&mappedEvent);
    event->setAccepted(mappedEvent.isAccepted());
}

} // namespace mrk
