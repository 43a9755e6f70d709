#include "VerbClass.h"

#include "GrammarTable.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

VerbClass VerbClass::of(const GrammarTable &grammar, const QString &nonVerbal, const QString &verb)
{
    VerbClass c;
    if (!nonVerbal.isEmpty() && !nonVerbal.contains(u' ')) {
        if (const std::optional<PreverbRule> rule = grammar.preverbRule(nonVerbal, verb);
            rule && *rule != PreverbRule::Apart) {
            c.preverbJoined = true;
            c.preverbDropsSubjunctive = *rule == PreverbRule::DropsBe;
            c.preverbApartBeforeSubjunctive = *rule == PreverbRule::KeepsBeApart;
        }
    }
    const bool isDashtan = verb == u"dâštan"_s;
    c.likeDashtan = isDashtan
                    && (nonVerbal.isEmpty()
                        || (!c.preverbJoined
                            && grammar.dashtanSense(nonVerbal) == DashtanSense::Have));
    // dâštan is stative only where it means "to have": negah dâštan is not.
    c.stative = c.likeDashtan || (!isDashtan && grammar.isStative(verb));
    std::optional<Transitivity> transitivity;
    if (!nonVerbal.isEmpty())
        transitivity = grammar.transitivity(nonVerbal + u' ' + verb);
    if (!transitivity)
        transitivity = grammar.transitivity(verb);
    c.transitivityGuessed = !transitivity.has_value() && !c.likeDashtan;
    c.hasPassive = !c.likeDashtan && transitivity != Transitivity::Intransitive;
    c.noImperative = grammar.hasNoImperative(verb);
    c.imperativeKeepsGlide = grammar.imperativeKeepsGlide(verb);
    return c;
}

} // namespace mrk
