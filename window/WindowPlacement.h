#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mrk {

// Where the window opens: centred on the screen's available area (the screen less its
// panels), and never with its top-left corner outside it, so that the title bar and the
// buttons stay on the screen however large the window is against the screen.
class WindowPlacement
{
public:
    // The top-left corner of the window's frame.
    static QPoint startPosition(const QRect &available, const QSize &frame);
};

} // namespace mrk
