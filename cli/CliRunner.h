#pragma once

#include "CliRecord.h"
#include "OutputFormat.h"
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

private:
    // False when the input was rejected.
    bool conjugate(const QString &input, const VerbList &list, OutputFormat &format);
    void writeErr(const QString &line);

    std::FILE *m_in;
    std::FILE *m_out;
    std::FILE *m_err;
    CliRecord m_record;  // reused from input to input, so the grid allocates once
    QByteArray m_output; // the record being written
};

} // namespace mrk
