#include "StatusLabel.h"

#include <QAccessible>

namespace mrk {

void StatusLabel::showCaption(const QString &caption)
{
    const bool changed = caption != text();
    setText(caption);
    adjustSize();
    // QLabel tells of a new text itself; a message shown again is news as well.
    if (!changed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace mrk
