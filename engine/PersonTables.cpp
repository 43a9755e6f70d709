/*
 * Builds the fixed endings and pronouns on the first call and hands that same object to every
 * caller.
 */
#include "PersonTables.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

const PersonTables &PersonTables::standard()
{
    static const PersonTables tables{
        {u"am"_s, u"i"_s, QString(), u"im"_s, u"id"_s, u"and"_s},
        {u"am"_s, u"i"_s, u"ad"_s, u"im"_s, u"id"_s, u"and"_s},
        {u"man"_s, u"to"_s, u"u"_s, u"mâ"_s, u"šomâ"_s, u"išân"_s},
    };
    return tables;
}

} // namespace mrk
