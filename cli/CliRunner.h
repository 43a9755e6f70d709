#pragma once

#include "ConjugationGrid.h"
#include "VerbList.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>

namespace mrk {

// Parses the command line, loads the verb list and conjugates every input, from the
// arguments or from standard input, one a line.
class CliRunner
{
public:
    enum ExitStatus { Ok = 0, InputRejected = 1, UsageOrVerbListError = 2 };

    CliRunner(std::FILE *in = stdin, std::FILE *out = stdout, std::FILE *err = stderr);

    int run(const QStringList &arguments);

    // The readable table of one conjugation, grouped like the window's caption rows.
    static QByteArray formatTable(const QString &input, const ConjugationGrid &grid);
    // One JSON Lines record of one conjugation, newline included.
    static QByteArray formatJson(const QString &input, const ConjugationGrid &grid);

    // A JSON string literal of the text, in UTF-8, appended to out.
    static void appendJsonString(QByteArray &out, const QString &text);

private:
    // False when the input was rejected.
    bool conjugate(const QString &input, const VerbList &list, bool json, bool first);
    void writeErr(const QString &line);

    std::FILE *m_in;
    std::FILE *m_out;
    std::FILE *m_err;
};

} // namespace mrk
