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
    // The runner's tables (the lexicon's entries, Find's stems) are tens of thousands of
    // small allocations that the end of the process gives back at once: they are not
    // freed one by one first, but where a leak checker looks for what is never freed.
#if defined(__SANITIZE_ADDRESS__)
    return mrk::CliRunner(&in, &out, &err).run(QCoreApplication::arguments());
#else
    auto *runner = new mrk::CliRunner(&in, &out, &err);
    return runner->run(QCoreApplication::arguments());
#endif
}
