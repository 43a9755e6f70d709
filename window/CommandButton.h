#pragma once

#include <QPushButton>

namespace mrk {

// A command button that a focused Enter or keypad Enter presses, as Space does. It is no
// default button: Enter pressed anywhere else in the window starts nothing.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace mrk
