#pragma once

#include "FormAnalysis.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mrk {

// A verb whose English gloss holds a text that was looked up ("to go": raftan).
struct VerbMeaning
{
    QString verb;       // the infinitive in Latin, as typed: "bâz kardan"
    QString infinitive; // in Persian script: "باز کردن"
    QString gloss;      // every sense: "to open"

    bool operator==(const VerbMeaning &other) const = default;
};

// What Find answers for one text: every analysis of it, best first, and when there is
// none, the listed verbs' infinitives or forms it may have been meant as; and the verbs
// whose English gloss holds it, best first.
struct FindResult
{
    QString input; // as given
    QList<FormAnalysis> analyses;
    QStringList suggestions;
    QList<VerbMeaning> meanings;
    // Why nothing could be searched, such as a lack of memory; empty when the search ran.
    QString error;

    bool operator==(const FindResult &other) const = default;
};

} // namespace mrk
