#pragma once

#include "FormAnalysis.h"

#include <QList>
#include <QString>

namespace mrk {

// One line of Find's list: the readings of a form that differ in their register alone,
// taken together, so that a learner reads each reading once ("raftam: raftan, Simple
// Past, 1st person singular, affirmative, active, written; the main window too").
struct FindReading
{
    QList<FormAnalysis> analyses; // one a register, in the order Find gave them

    // The analysis a window shows when the line is chosen: the first of the written or
    // the spoken register, which a learner's table has; else the first.
    const FormAnalysis &shown() const;
    // The line, its registers named as a learner says them: "written", "spoken",
    // "written and spoken"; the main window's after them ("; the main window too"), or
    // alone ("the main window only").
    QString description() const;

    // Find's analyses as lines, each reading once, in the order of their first analysis.
    static QList<FindReading> group(const QList<FormAnalysis> &analyses);

    bool operator==(const FindReading &other) const = default;
};

} // namespace mrk
