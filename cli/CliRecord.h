#pragma once

#include "Conjugation.h"
#include "ConjugationGrid.h"

#include <QString>

#include <optional>

namespace mrk {

// The 2nd person imperative, singular and plural.
struct Imperative
{
    QString singular;
    QString plural;

    bool operator==(const Imperative &other) const = default;
};

// One accepted input and its conjugation: what an output format writes for it. What a
// format may add to a record (another polarity, another script) comes in as a field here.
struct CliRecord
{
    // The input as given on the command line or on its line of standard input, before
    // the digits are read as letters: a script finds its own text here.
    QString input;
    // The verb's English senses from the lexicon, a null text when it has none; no value
    // in the window register, whose output is the main window's forms alone.
    std::optional<QString> gloss;
    // The verb as read, which heads the table: the input with its digits read as letters
    // (x1ndan: xândan), or the listed verb a Persian-script infinitive spells. Empty:
    // the input.
    QString verb;
    // The register the forms follow, which a JSON record names.
    Register formRegister = Register::Written;
    ConjugationGrid grid;
    // The 2nd person singular and plural, of the record's polarity like the grid.
    Imperative imperative;
    // In Persian script, when a spelling was guessed from the Latin letters: the one line
    // that says what was (Conjugation::spellingNote). Always empty in Latin.
    QString spellingNote;
    // The voice of the record's forms; for the passive, the line that says it is a guess
    // (passiveGuessed) or why the verb has none, its cells then all empty.
    Voice voice = Voice::Active;
    QString passiveNote;
    bool passiveGuessed = false;
    // For a format that writes from pieces (OutputFormat::writesFromPieces), the forms of
    // the record's table and script as pieces, in place of the grid and the imperative.
    std::optional<FormPieces> pieces;
    // With --ipa: how each form of the grid and the imperative is said, in IPA with its
    // stress marks, in the same places as the forms.
    struct Pronounced
    {
        ConjugationGrid grid;
        Imperative imperative;
    };
    std::optional<Pronounced> ipa;
    // The same as pieces, for a format that writes from pieces, in place of ipa.
    std::optional<FormPieces> ipaPieces;
};

} // namespace mrk
