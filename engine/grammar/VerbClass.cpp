/*
 * Turns the grammar data's answers about one verb into a VerbClass, in dependent steps: the joined
 * preverb bears on likeDashtan, which in turn bears on stative and hasPassive.
 */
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
        }
    }
    const bool isDashtan = verb == u"dâštan"_s;
    // Needs preverbJoined already settled: a joined preverb before dâštan rules out the "have"
    // sense without asking dashtanSense.
    c.likeDashtan = isDashtan
                    && (nonVerbal.isEmpty()
                        || (!c.preverbJoined
                            && grammar.dashtanSense(nonVerbal) == DashtanSense::Have));
    const QString whole = nonVerbal.isEmpty() ? verb : nonVerbal + u' ' + verb;
    // dâštan is stative only where it means "to have": negah dâštan is not.
    c.stative = c.likeDashtan
                || (!isDashtan && (grammar.isStative(verb) || grammar.isStative(whole)));
    std::optional<Transitivity> transitivity = grammar.transitivity(whole);
    // Only intransitivity passes from the simple verb to its compound; a transitive verb leaves
    // the value unset, hence guessed.
    if (!transitivity && !nonVerbal.isEmpty()
        && grammar.transitivity(verb) == Transitivity::Intransitive)
        transitivity = Transitivity::Intransitive;
    c.transitivityGuessed = !transitivity.has_value() && !c.likeDashtan;
    c.passiveNamedNone = grammar.hasNoPassive(whole);
    // An unset transitivity also differs from Intransitive, so a verb with no line gets a passive
    // unless another condition denies it.
    c.hasPassive = !c.likeDashtan && !c.passiveNamedNone
                   && transitivity != Transitivity::Intransitive;
    return c;
}

} // namespace mrk
