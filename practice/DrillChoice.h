#pragma once

#include "FormKey.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace mrk {

class Lexicon;
class VerbList;

// What a drill asks about: its verbs, and which rows (tenses and the imperative, by
// FormKey row), persons, polarities, registers and voices. The default is a beginner's: the
// written register, active, affirmative and negative, every person, and the commonest
// tenses: the Simple Past, the Past Imperfect, the Reported Past, the Present-Future, the
// Present Subjunctive, the Simple Future and the imperative.
struct DrillChoice
{
    // Whether a drill asks for a cell's form, gives a form and asks its tense and person,
    // or both in turn.
    enum class Ask { Form, Cell, Both };

    QStringList verbs;
    QList<int> rows = beginnerRows();
    QList<int> persons{0, 1, 2, 3, 4, 5};
    QList<Polarity> polarities{Polarity::Affirmative, Polarity::Negative};
    QList<Register> registers{Register::Written};
    QList<Voice> voices{Voice::Active};
    Ask ask = Ask::Form;

    static QList<int> beginnerRows();

    // A frequency rank of infinitives, most frequent first; the verb list's order when
    // there is none.
    using Ranking = std::function<QStringList(const VerbList &list)>;
    // The n listed verbs most frequent by the ranking, each once.
    static QStringList mostFrequent(const VerbList &list, int n, const Ranking &ranking = {});
    // The list's infinitives, the commonest first by the lexicon's ranks, the list's order
    // among verbs of one rank.
    static Ranking byCommonness(const Lexicon &lexicon);

    // A row by its caption as a user types it ("Present Subjunctive", "present-subjunctive",
    // "imperative"), in any case, with or without spaces and hyphens.
    static std::optional<int> rowNamed(QStringView name);
    // A person by its pronoun (man, to, u, mâ, šomâ, išân, in the spellings Find accepts)
    // or its number and count (1s, 2sg, 3pl).
    static std::optional<int> personNamed(QStringView name);
    // The pronoun a prompt names a person by: "šomâ".
    static QString personName(int person);
    // A row's caption: "Present Subjunctive", "Imperative".
    static QString rowName(int row);

    bool operator==(const DrillChoice &other) const = default;
};

} // namespace mrk
