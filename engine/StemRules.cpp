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
    // The first entry for an infinitive wins; the list's index finds it at once.
    if (std::optional<QString> stored = list.storedStem(verb))
        return *std::move(stored);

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
