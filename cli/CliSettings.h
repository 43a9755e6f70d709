#pragma once

#include "DrillChoice.h"
#include "FormKey.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace mrk {

// What one run of morvelka-cli was asked to do, as read from its command line.
struct CliSettings
{
    enum class Format { Table, Json };
    enum class Script { Latin, Persian };

    Format format = Format::Table;
    // --script: the forms in the transliteration (the default) or in Persian script.
    Script script = Script::Latin;
    // The spelling file given by --spelling, read for the Persian script; without it, the
    // spelling.txt beside the program, which may be missing.
    std::optional<QString> spellingPath;
    // --negative: every form, the imperative's too, in the negative.
    Polarity polarity = Polarity::Affirmative;
    // --register: modern written Persian (the default), or the main window's forms.
    Register formRegister = Register::Written;
    // --voice: the active (the default), or the passive of a transitive verb.
    Voice voice = Voice::Active;
    // The grammar file given by --grammar; without it, the grammar.txt beside the program,
    // which may be missing.
    std::optional<QString> grammarPath;
    // The lexicon given by --lexicon; without it, the lexicon.txt beside the program,
    // which may be missing.
    std::optional<QString> lexiconPath;
    // --imperative: the readable tables end in the imperative (a JSON record always has it).
    bool imperativeInTable = false;
    // The verb list given by --verblist; without it, the verblist.csv beside the program.
    std::optional<QString> verbListPath;
    // The digits 1, 2 and 3 stay digits instead of typing â, š and ž.
    bool literalDigits = false;
    // --ipa: each form's pronunciation beside it.
    bool ipa = false;
    // --speak-to PATH: the forms said aloud into WAV files instead of printed, one file
    // for a form typed as the argument, or a folder of one file a cell for an input.
    std::optional<QString> speakTo;
    // --find: each input is a form to look up, not an infinitive to conjugate.
    bool find = false;
    // --read: each input is a file of running text (standard input when none is given),
    // whose lines are read for their verbs.
    bool read = false;
    // --conllu FILE: the tokenised CoNLL-U file whose verbs are read and written back.
    std::optional<QString> conlluPath;
    // The inputs given as arguments; none means one a line from standard input.
    QStringList inputs;

    // --practice: a drill of the forms of the verbs given as the inputs (or the first
    // --most of the list), answers read a line each from standard input.
    bool practice = false;
    struct Practice
    {
        QList<int> rows;    // --tense; empty for the beginner's tenses
        QList<int> persons; // --person; empty for every person
        QList<Polarity> polarities{Polarity::Affirmative, Polarity::Negative}; // --polarity
        int most = 10;               // --most: without verbs, the first this many listed
        std::optional<quint32> seed; // --seed
        int count = 0;               // --count: prompts to ask; 0 for until the end of the input
        std::optional<QString> progressPath;           // --progress; else the user's data folder
        DrillChoice::Ask ask = DrillChoice::Ask::Form; // --ask
    } drill;
};

} // namespace mrk
