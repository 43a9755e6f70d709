#pragma once

#include "CliSettings.h"
#include "Drill.h"
#include "GrammarTable.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace mrk {

// morvelka-cli --practice: the drill in a terminal, or with --json a line protocol that
// another front end drives. It prints the first prompt, reads one answer a line and
// answers each with the verdict and the next prompt, until the end of the input or
// --count prompts:
//
//     {"prompt":{"verb":"raftan","tense":"Present Subjunctive","person":"šomâ",
//                "polarity":"negative","register":"written","voice":"active","text":"…"}}
//     {"answer":"naravid","correct":true,"form":"naravid","persian":"نروید",
//      "ipa":"ˈnæɾævid","differs":null,"feedback":"Right: naravid (نروید).","next":{…}}
//
// A prompt that gives a form and asks its tense and person has "ask":"cell", its
// "tense" and "person" null and the form in "form" and "persian". "next" is null at the
// end. The boxes are saved after every answer.
class CliPractice
{
public:
    // Writes bytes to standard output or a line to standard error; false once a write
    // has failed, and the drill stops.
    using Write = std::function<bool(QByteArrayView bytes)>;
    using WriteLine = std::function<bool(const QString &line)>;

    CliPractice(const CliSettings &settings, const VerbList &list, const SpellingTable &spellings,
                const GrammarTable &grammar);

    void setGlossProvider(Drill::GlossProvider provider);
    // How the verbs are ranked when none is named (--most N): the list's order without.
    void setRanking(DrillChoice::Ranking ranking);

    // The exit status: 0, 1 when a verb was rejected or nothing could be asked.
    int run(QIODevice *in, const Write &out, const WriteLine &err);

    // The protocol's objects, each on one line of its own.
    static void appendPrompt(QByteArray &out, const std::optional<Drill::Prompt> &prompt);
    static void appendResult(QByteArray &out, const Drill::Result &result,
                             const std::optional<Drill::Prompt> &next);

private:
    const CliSettings &m_settings;
    const VerbList &m_list;
    const SpellingTable &m_spellings;
    const GrammarTable &m_grammar;
    Drill::GlossProvider m_gloss;
    DrillChoice::Ranking m_ranking;
};

} // namespace mrk
