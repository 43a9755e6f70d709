#pragma once

#include "VerbList.h"

#include <QString>

namespace mrk {

// The infinitive less its last two characters ("raftan" gives "raft").
QString pastStem(const QString &verb);

// The present stem as the verb list stores it, from the first entry for the verb ("row",
// "gu"); without an entry, the -ândan and -ânidan suffix rules; else the empty text, which
// means no present stem is known.
QString storedPresentStem(const QString &verb, const VerbList &list);

// The present stem as it is written before a person ending: the stored stem, adjusted
// ("row" gives "rav", "gu" gives "guy"). The suffix rules' stems end in "ân" and need no
// adjustment.
QString presentStem(const QString &verb, const VerbList &list);

} // namespace mrk
