// The yardstick for start-up: an empty Qt window of the same size, ended after its first
// paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(702, 508);
    FirstPaint watch(&window);
    window.show();
    return QApplication::exec();
}
