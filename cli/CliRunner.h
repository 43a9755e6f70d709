#pragma once

#include "CliRecord.h"
#include "CliSettings.h"
#include "Conjugation.h"
#include "DataFile.h"
#include "FormIndex.h"
#include "Lexicon.h"
#include "OutputFormat.h"
#include "Pronunciation.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

namespace mrk {

// One run of morvelka-cli: reads the command line, loads the verb list (and for the
// Persian script the spelling file) and conjugates every input, from the arguments or
// from standard input, one a line, writing each record in the chosen format and script.
class CliRunner
{
public:
    // 2 also when a file the run needs cannot be read: the verb list, or the spelling
    // file named by --spelling. 3 when standard output or standard error could not be
    // written: the run then says why on standard error, if it can, and stops.
    enum ExitStatus { Ok = 0, InputRejected = 1, UsageOrFileError = 2, WriteError = 3 };

    // Standard input, output and error; the runner writes to out and err unbuffered
    // devices, in whole records and whole lines, and checks that each write took all.
    CliRunner(QIODevice *in, QIODevice *out, QIODevice *err);

    // The arguments as the program received them, its own name first.
    int run(const QStringList &arguments);

private:
    // False when the input was rejected.
    bool conjugate(const QString &input);
    // The same for m_record.input, which holds the input.
    bool conjugateRecordInput();
    // --practice: the drill, answers read from m_in.
    int practise();
    // --speak-to: the one form or the paradigm of the one input said into path.
    int speak(const QString &path);
    // The record's pronunciations, with --ipa.
    void pronounce(TableKey table);
    // How a form is said, in IPA with its stress.
    QString ipaOfForm(const QString &form);
    // With --find, looks m_record.input up; false when nothing was found.
    bool findRecordInput();
    bool handleRecordInput();
    // --read: the verbs of every line of the files, or of standard input; with --conllu,
    // the CoNLL-U file written back with its verbs' lemmas and features.
    int readText();
    // The Latin infinitive of the listed verb a Persian-script infinitive spells, said on
    // standard error; nothing when no listed verb is spelt so.
    std::optional<QString> latinInfinitive(const QString &persian);
    // The inputs of standard input, one a line; false when one was rejected.
    bool conjugateLines();
    // A line of standard input as QString::fromUtf8 reads it, into m_record.input.
    void readInput(QByteArrayView line);
    // False when the spelling file was named by --spelling and cannot be read; the one
    // beside the program may be missing or unreadable, and every spelling is then guessed.
    bool loadSpellings();
    // False when the grammar file was named by --grammar and cannot be read; the one
    // beside the program may be missing, and every word then follows the general rules.
    bool loadGrammar();
    // The lexicon of --lexicon or beside the program, its compounds' grammar added to the
    // grammar table; false only for a named file that cannot be read.
    bool loadLexicon();
    // The index of Find, with the lexicon's glosses and ranks.
    void makeIndex();
    // Whether a data file of that kind (grammar, spelling) was loaded; if not, says why on
    // standard error: always for a file named on the command line, and for the one beside
    // the program unless it is simply not there, with what the run does without it.
    bool dataFileLoaded(DataFile::Status status, const QString &reason, const QString &path,
                        bool named, const QString &kind, const QString &without);
    // Names the lines of a data file that its reader skipped, if any, in one line.
    void reportSkipped(const QString &path, const QList<qsizetype> &skipped);
    // The records gathered so far, to m_out; nothing once a write has failed.
    void writeOutput();
    void writeErr(const QString &line);
    // Writes all of bytes to device, or notes in m_writeError why it could not.
    void write(QIODevice *device, QByteArrayView bytes);
    // A run that could not write says so, if it can; the status to exit with.
    int finish(int status);

    QIODevice *m_in;
    QIODevice *m_out;
    QIODevice *m_err;

    CliSettings m_settings;
    VerbList m_verbList;
    SpellingTable m_spellings;
    GrammarTable m_grammar;
    Lexicon m_lexicon;
    bool m_spellingsLoaded = false;
    // For --find and Persian-script infinitives, built on the first of them.
    std::optional<FormIndex> m_index;
    std::unique_ptr<OutputFormat> m_format;
    // Reused from input to input, so that the texts of the input, of its typed letters
    // and of the grid keep their room and allocate once.
    CliRecord m_record;
    std::optional<Conjugation> m_conjugation;     // the record's
    std::optional<Pronunciation> m_pronunciation; // the record's, with --ipa from pieces
    Pronunciation::IpaTexts m_ipaTexts;           // its texts, their room kept
    QString m_typed;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QByteArray m_output; // records not yet written to m_out
    // Why a write failed, from the first that did; the run stops reading there.
    std::optional<QString> m_writeError;
};

} // namespace mrk
