#pragma once

#include "VerbList.h"

#include <QString>

namespace mrk {

// The infinitive less its last two characters ("raftan" gives "raft").
QString pastStem(const QString &verb);

// The present stem from the first matching entry of the list, adjusted ("row" gives
// "rav", "gu" gives "guy"); without an entry, the -ândan and -ânidan suffix rules; else
// the empty text, which means no present stem is known.
QString presentStem(const QString &verb, const VerbList &list);

} // namespace mrk
