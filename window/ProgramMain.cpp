#include "ProgramMain.h"

#include "ApplicationIcon.h"
#include "MainWindow.h"
#include "ProductTexts.h"
#include "QtDesktopShell.h"
#include "QtMessageBoxes.h"
#include "VerbListFile.h"

#include <QApplication>

namespace mrk {

int ProgramMain::run(QApplication &app, const std::function<void(MainWindow &)> &shown)
{
    // The Forms window keeps its size and place under these names (QSettings).
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QApplication::setWindowIcon(ApplicationIcon::icon());
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morvelka.Morvelka"));

    QtMessageBoxes messageBoxes;
    QtDesktopShell shell(QCoreApplication::applicationDirPath());
    MainWindow window(messageBoxes, shell, VerbListFile::defaultPath(),
                      QCoreApplication::applicationDirPath());
    messageBoxes.setOwner(&window);

    // The Load event runs before the window is shown; a missing verb list ends it there.
    if (!window.load())
        return 1;
    window.show();
    if (shown)
        shown(window);
    return app.exec();
}

} // namespace mrk
