// morvelka-cli: the conjugation engine for scripts and terminals.
#include "CliRunner.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("morvelka-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORVELKA_VERSION));

    // Standard input through its stdio stream: on a pipe or a terminal Qt then returns
    // what has arrived instead of waiting to fill its whole request.
    QFile in;
    in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QFile err;
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return mrk::CliRunner(&in, &out, &err).run(QCoreApplication::arguments());
}
