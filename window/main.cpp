#include "ApplicationIcon.h"
#include "Form1.h"
#include "ProductTexts.h"
#include "QtDesktopShell.h"
#include "QtMessageBoxes.h"
#include "VerbListFile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf16(mrk::ProductTexts::ApplicationTitle));
    QApplication::setWindowIcon(mrk::ApplicationIcon::icon());
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morvelka.Morvelka"));

    mrk::QtMessageBoxes messageBoxes;
    mrk::QtDesktopShell shell;
    mrk::Form1 window(messageBoxes, shell, mrk::VerbListFile::defaultPath(),
                      QCoreApplication::applicationDirPath());
    messageBoxes.setOwner(&window);

    // The Load event runs before the window is shown; a missing verb list ends it there.
    if (!window.load())
        return 1;
    window.show();
    return QApplication::exec();
}
