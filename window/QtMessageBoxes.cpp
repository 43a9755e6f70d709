#include "QtMessageBoxes.h"

#include <QMessageBox>

namespace mrk {

void QtMessageBoxes::setOwner(QWidget *owner)
{
    m_owner = owner;
}

void QtMessageBoxes::critical(const QString &title, const QString &text)
{
    // Before the window appears (a missing verb list at start-up) the box stands alone.
    QWidget *parent = m_owner && m_owner->isVisible() ? m_owner.data() : nullptr;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace mrk
