#pragma once

class QWidget;

namespace mrk {

// What assistive tools are told about the windows beyond Qt's defaults: the main window,
// the Forms window and the Practice window are frames (a plain QWidget would be a "filler"), the status line is a
// status bar named by its message, the footer's links are links, and what only decorates
// is left out.
class WindowAccessibility
{
public:
    // Installs the accessibility factory for these classes; later calls do nothing.
    static void install();

    // Leaves a child of the main window out of what assistive tools see of it: a control
    // that only decorates, such as a separator.
    static void hide(QWidget *control);
};

} // namespace mrk
