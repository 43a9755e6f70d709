#include "StemRules.h"

#include "LatinWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString pastStem(const QString &verb)
{
    return verb.left(qMax<qsizetype>(0, verb.size() - 2));
}

QString storedPresentStem(const QString &verb, const VerbList &list)
{
    // A plain scan from the start: the first entry for an infinitive wins.
    const qsizetype count = list.size();
    const qsizetype length = verb.size();
    for (qsizetype i = 0; i < count; i += 2) {
        const QString &entry = list.at(i);
        if (entry.size() != length || entry != verb)
            continue;
        // A hit on the last field of an odd-sized list has no stem after it.
        if (i + 1 >= count)
            return QString();
        return list.at(i + 1);
    }

    if (verb.endsWith(u"ândan"_s))
        return verb.chopped(3);
    if (verb.endsWith(u"ânidan"_s))
        return verb.chopped(4);
    return QString();
}

QString presentStem(const QString &verb, const VerbList &list)
{
    return LatinWriter::presentStemBeforeEnding(storedPresentStem(verb, list));
}

} // namespace mrk
