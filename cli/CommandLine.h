#pragma once

#include "CliSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace mrk {

// morvelka-cli's options and arguments, their help text and their reading. An option is
// added in three places: a member here, its addOption in the constructor, and the field
// of CliSettings that settings() fills from it.
class CommandLine
{
public:
    enum class Outcome {
        Run,        // settings() says what to conjugate
        Help,       // --help was given: print helpText() and nothing else
        Version,    // --version was given: print versionText() and nothing else
        UsageError, // errorText() says what is wrong with the arguments
    };

    CommandLine();

    // The arguments as the program received them, its own name first.
    Outcome parse(const QStringList &arguments);

    CliSettings settings() const;
    QString errorText() const;
    // The usage line, the description and the list of options, ending in a newline.
    QString helpText() const;
    // "morvelka-cli" and the version the program was built as, ending in a newline.
    QString versionText() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    QCommandLineOption m_verbListOption;
    QCommandLineOption m_jsonOption;
    QCommandLineOption m_literalDigitsOption;
    QCommandLineOption m_negativeOption;
    QCommandLineOption m_imperativeOption;
    QCommandLineOption m_scriptOption;
    QCommandLineOption m_spellingOption;
    QCommandLineOption m_ipaOption;
    QCommandLineOption m_speakToOption;
    QCommandLineOption m_registerOption;
    QCommandLineOption m_grammarOption;
    QCommandLineOption m_lexiconOption;
    QCommandLineOption m_voiceOption;
    QCommandLineOption m_findOption;
    QCommandLineOption m_readOption;
    QCommandLineOption m_conlluOption;
    QString m_valueError; // a value the parser took but the program does not know
};

} // namespace mrk
