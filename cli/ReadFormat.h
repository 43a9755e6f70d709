#pragma once

#include "ReadVerb.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace mrk {

// How --read writes the verbs of one line of text: a readable line for each verb (where it
// stands, its text and its best reading, then how many more there are), or one JSON record
// for the line with every reading of every verb. Offsets are Unicode code points into the
// line, the end exclusive.
class ReadFormat
{
public:
    static void appendTable(QByteArray &out, qsizetype lineNumber, const QList<ReadVerb> &verbs);
    static void appendJson(QByteArray &out, qsizetype lineNumber, const QList<ReadVerb> &verbs);
};

} // namespace mrk
