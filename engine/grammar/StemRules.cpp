#include "StemRules.h"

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

    for (const SuffixRule &rule : SuffixRules) {
        if (verb.endsWith(rule.latinSuffix))
            return verb.chopped(rule.latinCut);
    }
    return QString();
}

} // namespace mrk
