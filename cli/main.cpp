// morvelka-cli: the conjugation engine for scripts and terminals.
#include "CliRunner.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvelka-cli"));
    return mrk::CliRunner().run(QCoreApplication::arguments());
}
