#pragma once

#include "OutputFormat.h"
#include "TenseCatalogue.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace mrk {

// JSON Lines: each record one object on one line,
// {"input":...,"tenses":[{"name":...,"forms":[six texts]}, fourteen tenses],
//  "imperative":[singular, plural]},
// keys in that order, no spaces, every character beyond ASCII as plain UTF-8.
class JsonFormat : public OutputFormat
{
public:
    JsonFormat();

    void append(QByteArray &out, const CliRecord &record) override;

    // A JSON string literal of the text, in UTF-8, appended to out: '"', '\\' and the
    // control characters escaped, a lone half of a surrogate pair written as U+FFFD.
    static void appendString(QByteArray &out, const QString &text);

private:
    // What stands before each tense's forms, `{"name":"Simple Past","forms":[`, with the
    // comma before every tense but the first: the same for every record, so written once.
    std::array<QByteArray, TenseCount> m_tenseOpenings;
    qsizetype m_fixedSize = 0; // the bytes of a record that are not its texts
};

} // namespace mrk
