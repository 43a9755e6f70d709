#pragma once

#include "OutputFormat.h"

#include <QString>

namespace mrk {

// JSON Lines: each record one object on one line,
// {"input":...,"tenses":[{"name":...,"forms":[six texts]}, fourteen tenses],
//  "imperative":[singular, plural]},
// keys in that order, no spaces, every character beyond ASCII as plain UTF-8. A record in
// Persian script whose spelling was guessed ends in "spelling":"guessed"; every other
// record has no "spelling" key.
class JsonFormat : public OutputFormat
{
public:
    void append(QByteArray &out, const CliRecord &record) override;

    // A JSON string literal of the text, in UTF-8, appended to out: '"', '\\' and the
    // control characters escaped, a lone half of a surrogate pair written as U+FFFD.
    static void appendString(QByteArray &out, const QString &text);
};

} // namespace mrk
