/*
 * Gathers the stems that forEachStem() visits into a list, each once, in the order first met.
 */
#include "FormSplitter.h"

namespace mrk {

QStringList FormSplitter::stemsOf(QStringView word, bool persian, const QStringList &preverbs)
{
    QStringList stems;
    forEachStem(word, persian, preverbs, [&](QStringView stem) {
        if (!stems.contains(stem))
            stems.append(stem.toString());
    });
    return stems;
}

} // namespace mrk
