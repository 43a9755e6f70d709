#pragma once

#include "FindResult.h"

#include <QByteArray>

namespace mrk {

// How morvelka-cli --find writes what it found for one text.
//
// As a table, one line an analysis, its fields separated by a tab: the text, the verb,
// the tense ("Imperative", "Infinitive" or the tense's caption), the person ("1st
// person singular"; "-" for the infinitive), the polarity, the register, the voice, the
// form and the verb's gloss ("-" for none). Before them, one line for each verb whose
// English gloss holds the text: the text, "means", the verb, its Persian infinitive and
// its gloss. A text with neither has one line, the text, a tab and "not found", and
// when there are suggestions, a tab, "did you mean:" and them, separated by ", ".
//
// As JSON, one object a line:
// {"input":...,"analyses":[{"verb","tense","person","polarity","register","voice",
//  "form","gloss"}],"suggestions":[...],"meanings":[{"verb","infinitive","gloss"}]},
// the person null for the infinitive, the gloss null for a verb with none.
class FindFormat
{
public:
    static void appendTable(QByteArray &out, const FindResult &result);
    static void appendJson(QByteArray &out, const FindResult &result);
};

} // namespace mrk
