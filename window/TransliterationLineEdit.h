#pragma once

#include <QLineEdit>

namespace mrk {

// The input box: typing 1, 2 or 3 gives â, š or ž, in place of any selection and undoable
// like any typed letter. Only typing is mapped: pasted text, and text the program sets,
// keep their digits, and Ctrl and Alt shortcuts stay shortcuts.
class TransliterationLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace mrk
