#pragma once

#include "VerbList.h"

#include <QString>
#include <QStringView>

#include <array>

namespace mrk {

// The infinitive less its last two characters ("raftan" gives "raft").
QString pastStem(const QString &verb);

// A verb with no entry in the verb list takes its present stem from its infinitive when
// the infinitive ends in one of these: xândan gives xân, xâbânidan gives xâbân. The same
// rule in Persian script: خواندن gives خوان, خوابانیدن gives خوابان.
struct SuffixRule
{
    QStringView latinSuffix;
    int latinCut; // characters cut from the infinitive for the stem
    QStringView persianSuffix;
    int persianCut;
};
inline constexpr std::array<SuffixRule, 2> SuffixRules{{
    {u"ândan", 3, u"اندن", 2},
    {u"ânidan", 4, u"انیدن", 3},
}};

// The present stem as the verb list stores it, from the first entry for the verb ("row",
// "gu"); without an entry, the suffix rules; else the empty text, which means no present
// stem is known.
QString storedPresentStem(const QString &verb, const VerbList &list);

} // namespace mrk
