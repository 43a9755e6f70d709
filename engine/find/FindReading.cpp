/*
 * Gathers analyses that differ in register alone into one line of Find's list and words that line.
 * group() starts each reading with an analysis, and the other methods rely on this: shown() and
 * description() take the first one without a check, so a reading must not be empty.
 */
#include "FindReading.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Whether two analyses are one reading but for their register.
bool sameReading(const FormAnalysis &a, const FormAnalysis &b)
{
    // The register is left out on purpose: comparing it would give each register a line of its
    // own.
    return a.verb == b.verb && a.infinitive == b.infinitive && a.script == b.script
           && a.form == b.form && a.key.row == b.key.row && a.key.person == b.key.person
           && a.key.table.polarity == b.key.table.polarity
           && a.key.table.voice == b.key.table.voice;
}

} // namespace

const FormAnalysis &FindReading::shown() const
{
    for (const FormAnalysis &analysis : analyses) {
        // An infinitive is taken whatever its register. Of other forms, Window then Spoken shows
        // the Spoken one, while Window alone falls through to the first.
        if (analysis.infinitive || analysis.key.table.formRegister != Register::Window)
            return analysis;
    }
    return analyses.first();
}

QString FindReading::description() const
{
    const FormAnalysis &first = analyses.first();
    QStringList parts{first.verb, first.rowName()};
    if (!first.infinitive) {
        parts << first.personName() << nameOf(first.key.table.polarity)
              << nameOf(first.key.table.voice);
        QStringList registers;
        bool window = false;
        // Names follow the order of Registers, not that of the analyses, so the same set of
        // registers reads the same. The window is held back to be said last.
        for (const Register reg : Registers) {
            const bool there = std::any_of(analyses.cbegin(), analyses.cend(),
                                           [reg](const FormAnalysis &analysis) {
                                               return analysis.key.table.formRegister == reg;
                                           });
            if (!there)
                continue;
            if (reg == Register::Window)
                window = true;
            else
                registers << nameOf(reg);
        }
        // Written, spoken and window give "written and spoken; the main window too"; window alone
        // leaves the joined text empty and gives "the main window only".
        QString said = registers.join(u" and "_s);
        if (window)
            said += said.isEmpty() ? u"the main window only"_s : u"; the main window too"_s;
        parts << said;
    }
    const QString line = first.form + u": "_s + parts.join(u", "_s);
    return first.gloss.isEmpty() ? line : line + u" ("_s + first.gloss + u')';
}

QList<FindReading> FindReading::group(const QList<FormAnalysis> &analyses)
{
    QList<FindReading> readings;
    for (const FormAnalysis &analysis : analyses) {
        // The first analysis can stand for the whole reading, since the others joined it by
        // matching it. An analysis equal to one already held is dropped.
        auto same = std::find_if(readings.begin(), readings.end(),
                                 [&analysis](const FindReading &reading) {
                                     return sameReading(reading.analyses.first(), analysis);
                                 });
        if (same == readings.end())
            readings.append(FindReading{{analysis}});
        else if (!std::any_of(same->analyses.cbegin(), same->analyses.cend(),
                              [&analysis](const FormAnalysis &there) { return there == analysis; }))
            same->analyses.append(analysis);
    }
    return readings;
}

} // namespace mrk
