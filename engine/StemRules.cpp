#include "StemRules.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString pastStem(const QString &verb)
{
    return verb.left(qMax<qsizetype>(0, verb.size() - 2));
}

QString presentStem(const QString &verb, const VerbList &list)
{
    // The first entry for an infinitive wins; the list's index finds it at once.
    if (std::optional<QString> stored = list.storedStem(verb)) {
        QString stem = *std::move(stored);
        if (stem.endsWith(u"ow"_s))
            stem = stem.chopped(2) + u"av"_s;
        if (stem.endsWith(u'u') || stem.endsWith(u'â'))
            stem += u'y';
        return stem;
    }

    if (verb.endsWith(u"ândan"_s))
        return verb.chopped(3);
    if (verb.endsWith(u"ânidan"_s))
        return verb.chopped(4);
    return QString();
}

} // namespace mrk
