#pragma once

// The written register's table of a verb, with the grammar data the passive needs, for
// the exports' tests of the passive.
#include "Conjugation.h"
#include "GrammarTable.h"
#include "SpellingTable.h"
#include "VerbList.h"

namespace passive {

inline mrk::FormTable writtenForms(const QString &input)
{
    static const mrk::VerbList list{QStringLiteral("neveštan"), QStringLiteral("nevis"),
                                    QStringLiteral("raftan"),   QStringLiteral("row"),
                                    QStringLiteral("qalidan"),  QStringLiteral("qal")};
    static const mrk::SpellingTable spellings = mrk::readSpellingTable(
        "verb\tneveštan\tنوشتن\tنویس\nverb\traftan\tرفتن\tرو\nverb\tqalidan\tقلیدن\tقل\n");
    static const mrk::GrammarTable grammar = mrk::readGrammarTable(
        "transitivity\tneveštan\ttransitive\ntransitivity\traftan\tintransitive\n");
    return mrk::Conjugation(input, list, &spellings, &grammar, {mrk::Register::Written}).table();
}

} // namespace passive
