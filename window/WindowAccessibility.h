#pragma once

namespace mrk {

// What assistive tools are told about the windows beyond Qt's defaults: the main window and
// the Forms window are frames (a plain QWidget would be a "filler"), and the status line is
// a status bar named by its message.
class WindowAccessibility
{
public:
    // Installs the accessibility factory for these classes; later calls do nothing.
    static void install();
};

} // namespace mrk
