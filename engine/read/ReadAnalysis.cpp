/*
 * Joins a reading's fields into one comma-separated line; an empty person, a missing gloss and an
 * unset guess add no part, so the length varies.
 */
#include "ReadAnalysis.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString ReadAnalysis::description() const
{
    QStringList parts{verb + u" ("_s + infinitive + u')', tense};
    if (!person.isEmpty())
        parts << person;
    parts << nameOf(polarity) << nameOf(voice) << formRegister;
    if (guessed)
        parts << u"guessed compound"_s;
    if (const std::optional<QString> meaning = gloss())
        parts << u"\u201c"_s + *meaning + u"\u201d"_s;
    return parts.join(u", "_s);
}

} // namespace mrk
