// The real program, ended after its window's first paint.
#include "FirstPaint.h"
#include "MainWindow.h"
#include "ProgramMain.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::unique_ptr<FirstPaint> watch;
    return mrk::ProgramMain::run(
        app, [&](mrk::MainWindow &window) { watch = std::make_unique<FirstPaint>(&window); });
}
