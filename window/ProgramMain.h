#pragma once

#include <functional>

class QApplication;

namespace mrk {

class MainWindow;

// The start-up routine of the program: prepares the application, runs the window's Load
// event, shows the window and runs the event loop.
class ProgramMain
{
public:
    // shown, when given, is called right after the window has been shown.
    static int run(QApplication &app, const std::function<void(MainWindow &)> &shown = {});
};

} // namespace mrk
