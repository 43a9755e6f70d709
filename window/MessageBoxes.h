#pragma once

#include <QString>

namespace mrk {

// The window's modal message boxes: one OK button and the critical-error icon. The program
// shows real boxes; tests record what would have been shown without blocking.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Returns once the user has closed the box.
    virtual void critical(const QString &title, const QString &text) = 0;
};

} // namespace mrk
