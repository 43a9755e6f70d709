// The yardsticks for start-up: an empty Qt window of the same size, ended after its first
// paint; with --text it shows one line of text, and so pays for the font database as any
// window with text does.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(702, 508);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Verb in infinitive:"), &window);
    FirstPaint watch(&window);
    window.show();
    return QApplication::exec();
}
