#pragma once

#include "MessageBoxes.h"

#include <QPointer>
#include <QWidget>

namespace mrk {

// Real QMessageBox dialogs, over the owner window once it is on the screen.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void setOwner(QWidget *owner);

    void critical(const QString &title, const QString &text) override;

private:
    QPointer<QWidget> m_owner;
};

} // namespace mrk
