/*
 * Replaces typed digits one UTF-16 unit at a time, so a mapped text keeps its length: "ra3"
 * becomes "raž".
 */
#include "TransliterationKeys.h"

namespace mrk {

char16_t TransliterationKeys::map(char16_t typed)
{
    switch (typed) {
    case u'1': return u'\u00e2';
    case u'2': return u'\u0161';
    case u'3': return u'\u017e';
    default: return typed;
    }
}

QString TransliterationKeys::mapTyped(const QString &typed)
{
    QString mapped = typed;
    for (QChar &c : mapped)
        c = QChar(map(c.unicode()));
    return mapped;
}

} // namespace mrk
