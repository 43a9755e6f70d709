#pragma once

#include <QByteArrayView>
#include <QString>

namespace mrk {

// What the verb list reader promises for any bytes: every comma and every CR LF pair
// (taken from left to right) ends a field, nothing else does, and the fields joined by
// commas give back the whole text, read by an independent Windows-1252 table and, where
// this Qt has one, by Qt's own converter.
class VerbListCheck
{
public:
    // Why the reader broke its promise for these bytes; empty when it kept it.
    static QString failure(QByteArrayView bytes);
};

} // namespace mrk
