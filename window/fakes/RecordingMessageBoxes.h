#pragma once

#include "MessageBoxes.h"

#include <QList>
#include <QString>

namespace mrk {

// Records each message box the window would show, and returns at once as if OK was pressed.
class RecordingMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    void critical(const QString &title, const QString &text) override
    {
        shown.append({title, text});
    }

    QList<Shown> shown;
};

} // namespace mrk
