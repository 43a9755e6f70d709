/*
 * Creates the Qt application before ProgramMain runs and supplies the exit code.
 */
#include "ProgramMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return mrk::ProgramMain::run(app);
}
