#pragma once

#include "FormAnalysis.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mrk {

// What Find answers for one text: every analysis of it, best first, and when there is
// none, the listed verbs' infinitives or forms it may have been meant as.
struct FindResult
{
    QString input; // as given
    QList<FormAnalysis> analyses;
    QStringList suggestions;
    // Why nothing could be searched, such as a lack of memory; empty when the search ran.
    QString error;

    bool operator==(const FindResult &other) const = default;
};

} // namespace mrk
