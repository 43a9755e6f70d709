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
    // Reads the drill's options into m_drill; false, with m_valueError, for a value that
    // names nothing.
    bool parseDrill();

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
    QCommandLineOption m_practiceOption;
    QCommandLineOption m_tenseOption;
    QCommandLineOption m_personOption;
    QCommandLineOption m_polarityOption;
    QCommandLineOption m_mostOption;
    QCommandLineOption m_seedOption;
    QCommandLineOption m_countOption;
    QCommandLineOption m_progressOption;
    QCommandLineOption m_askOption;
    QCommandLineOption m_readOption;
    QCommandLineOption m_conlluOption;
    // The drill's choices as read by parse().
    CliSettings::Practice m_drill;
    QString m_valueError; // a value the parser took but the program does not know
};

} // namespace mrk
