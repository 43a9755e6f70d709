#pragma once

#include "CliRecord.h"

#include <QByteArray>

namespace mrk {

// How the records of one run are written to standard output, in UTF-8. One object writes
// one run: it may put something between records.
class OutputFormat
{
public:
    virtual ~OutputFormat() = default;

    // Appends the bytes of the next record to out.
    virtual void append(QByteArray &out, const CliRecord &record) = 0;

    // True when the format writes the Latin forms from the record's pieces: the runner
    // then fills those instead of the grid and the imperative, which it spares.
    virtual bool writesFromPieces() const
    {
        return false;
    }
};

} // namespace mrk
