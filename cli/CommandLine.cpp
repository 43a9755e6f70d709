#include "CommandLine.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr auto Description =
    u"Conjugates Persian verbs written in the Latin transliteration (â, š, ž, x).\n"
    u"\n"
    u"Each INPUT is one text as it would be typed into the window's input box, such\n"
    u"as \"raftan\" or \"dust dâštan\". As the window's keys do, the digits 1, 2 and 3\n"
    u"stand for â, š and ž: \"x1ndan\" is conjugated as \"xândan\". Without INPUT, the\n"
    u"inputs are read from standard input, one a line; a blank line (empty, or only\n"
    u"spaces, tabs and CRs) is skipped, and a line longer than 65536 bytes is\n"
    u"rejected. Present stems come from the verblist.csv beside this program, or\n"
    u"from the list given by --verblist FILE.\n"
    u"With --script persian the forms are written in Persian script, spelt from the\n"
    u"spelling.txt beside this program or the file given by --spelling FILE; what\n"
    u"neither holds is guessed from the Latin letters.\n"
    u"\n"
    u"The forms are those of modern standard written Persian (--register written,\n"
    u"the default): the last word of the input is the verb, prefixes such as bar\n"
    u"and dar take the place of be- (bar gardam), dâštan and its \"have\" compounds\n"
    u"take no mi (dust dâram), budan is hastam, and stative verbs have no\n"
    u"progressive, a form that is null in JSON and blank in the tables. What depends\n"
    u"on the word comes from the grammar.txt beside this program, or the file given\n"
    u"by --grammar FILE. --register window gives exactly the forms of the window's\n"
    u"main lists, the older pattern (dust midâram). --register spoken gives the\n"
    u"colloquial Persian of Tehran: contracted stems (miram, migam, mixâm,\n"
    u"mitunam), the endings of speech (mire, mirin, miran), the perfect said like\n"
    u"the Simple Past (raftam, 3rd singular rafte), and no Simple Future or Simple\n"
    u"Present, which are null in JSON. A present stem of a regular\n"
    u"-idan verb that the list lacks is guessed in the written register and the\n"
    u"record says so, as it does for a guessed Persian spelling.\n"
    u"\n"
    u"--voice passive gives the passive of a transitive verb in the written\n"
    u"register: the past participle and šodan (nevešte šod, nevešte mišavad), and\n"
    u"for a compound of kardan šodan in its place (dorost šod); with --register\n"
    u"spoken, speech's šodan (nevešte miše, dorost beše). It has no\n"
    u"imperative. An intransitive verb (raftan), dâštan and its \"have\" compounds\n"
    u"have no passive: the program says so on standard error, a JSON record's\n"
    u"forms are null with the reason in its \"note\", and the input counts as\n"
    u"rejected. A verb the grammar file does not name is taken as transitive, and\n"
    u"the record says its passive is a guess.\n"
    u"\n"
    u"The tables and the messages show a control character (C0, DEL or C1) as \\u\n"
    u"and four hex digits, such as \\u001b for ESC. A message quotes at most the\n"
    u"first 80 characters of an input, followed by \u2026 when it goes on.\n"
    u"\n"
    u"An infinitive in Persian script (کردن) is looked up in the spelling table and\n"
    u"the listed verb it spells is conjugated; standard error says which.\n"
    u"With --find, each INPUT is a form as a learner meets it. Capitals are small\n"
    u"letters; 1, 2 and 3 are â, š and ž; sh, kh, zh and aa are š, x, ž and â. In\n"
    u"Persian script, می and نمی are found with a ZWNJ, a space or nothing before\n"
    u"the stem; Arabic ي ى ك ة as ی ی ک ه; short vowels, tatweel and digits are\n"
    u"dropped. The status is 1 when a text found nothing.\n"
    u"\n"
    u"Exit status:\n"
    u"  0  every input was conjugated\n"
    u"  1  an input was rejected; the others were conjugated\n"
    u"  2  a usage error, a verb list that cannot be read, or a spelling file\n"
    u"     given by --spelling or a grammar file given by --grammar that cannot\n"
    u"     be read\n"
    u"  3  standard output or standard error could not be written: the program\n"
    u"     says why on standard error (\"write error: REASON\") and stops";

} // namespace

CommandLine::CommandLine()
    : m_helpOption(m_parser.addHelpOption())
    , m_versionOption(m_parser.addVersionOption())
    , m_verbListOption(u"verblist"_s,
                       u"Reads present stems from FILE instead of the verblist.csv beside this "
                       u"program."_s,
                       u"FILE"_s)
    , m_jsonOption(u"json"_s, u"Prints one JSON object a line for each input in place of the "
                              u"readable tables."_s)
    , m_literalDigitsOption(u"literal-digits"_s,
                            u"Keeps the digits 1, 2 and 3 in the inputs as digits instead of "
                            u"reading them as â, š and ž."_s)
    , m_negativeOption(u"negative"_s, u"Gives every form in the negative (nakardam, nemikonam), "
                                      u"the imperative's too."_s)
    , m_imperativeOption(u"imperative"_s,
                         u"Ends each readable table with the imperative, singular and plural; "
                         u"a JSON record always holds it."_s)
    , m_scriptOption(u"script"_s,
                     u"Writes the forms in SCRIPT: latin, the transliteration (the default), "
                     u"or persian, the Persian script (کردم, می\u200cکنم)."_s,
                     u"SCRIPT"_s, u"latin"_s)
    , m_spellingOption(u"spelling"_s,
                       u"Reads the Persian spellings from FILE instead of the spelling.txt "
                       u"beside this program; used with --script persian."_s,
                       u"FILE"_s)
    , m_ipaOption(u"ipa"_s, u"Adds each form's pronunciation in IPA, with its stress: a line "
                            u"under each row of a table, an \"ipa\" object in JSON."_s)
    , m_speakToOption(
          u"speak-to"_s,
          u"Says the forms aloud into WAV files: with a FORM such as \"nemiravam\" "
          u"or \"dust dâram\", in either script, into the file PATH; with an INPUT, one file a "
          u"form of the table --negative, --register and --voice choose into the folder PATH, "
          u"named by tense and person. Only an ordinary file is replaced, and no link in the "
          u"folder is followed. A text with no sound to say is refused (status 1)."_s,
          u"PATH"_s)
    , m_registerOption(u"register"_s,
                       u"Gives the forms of REGISTER: written, modern standard written Persian "
                       u"(the default), spoken, the colloquial Persian of Tehran (miram, "
                       u"mixâm), or window, the forms of the window's main lists."_s,
                       u"REGISTER"_s, u"written"_s)
    , m_grammarOption(u"grammar"_s,
                      u"Reads what depends on the word (prefixes, the kinds of dâštan "
                      u"compound, stative verbs) from FILE instead of the grammar.txt beside "
                      u"this program."_s,
                      u"FILE"_s)
    , m_voiceOption(u"voice"_s,
                    u"Gives the forms of VOICE: active (the default), or passive, the passive "
                    u"of a transitive verb (nevešte šod)."_s,
                    u"VOICE"_s, u"active"_s)
    , m_findOption(u"find"_s,
                   u"Looks up each INPUT as a form of a listed verb, in either script "
                   u"(nemiravam, نمی\u200cروم), and prints every analysis of it: the verb, "
                   u"tense, person, polarity, register and voice; or, when none is found, the "
                   u"listed forms or infinitives it may have been meant as."_s)
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(QString::fromUtf16(Description));
    m_parser.addOptions({m_verbListOption, m_jsonOption, m_literalDigitsOption, m_negativeOption,
                         m_imperativeOption, m_scriptOption, m_spellingOption, m_registerOption,
                         m_grammarOption, m_voiceOption, m_findOption, m_ipaOption,
                         m_speakToOption});
    m_parser.addPositionalArgument(
        u"INPUT"_s,
        u"An infinitive, or a non-verbal element, a space and an infinitive; quote it "
        u"then: \"dust dâštan\"."_s,
        u"[INPUT...]"_s);
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return Outcome::UsageError;
    // --help-all has no Qt options to add for a program without a window.
    if (m_parser.isSet(m_helpOption) || m_parser.isSet(u"help-all"_s))
        return Outcome::Help;
    if (m_parser.isSet(m_versionOption))
        return Outcome::Version;
    m_valueError.clear();
    const QString script = m_parser.value(m_scriptOption);
    if (script != u"latin"_s && script != u"persian"_s) {
        m_valueError = u"Unknown script '%1': use latin or persian."_s.arg(script);
        return Outcome::UsageError;
    }
    const QString formRegister = m_parser.value(m_registerOption);
    if (formRegister != nameOf(Register::Written) && formRegister != nameOf(Register::Spoken)
        && formRegister != nameOf(Register::Window)) {
        m_valueError = u"Unknown register '%1': use written, spoken or window."_s.arg(formRegister);
        return Outcome::UsageError;
    }
    const QString voice = m_parser.value(m_voiceOption);
    if (voice != nameOf(Voice::Active) && voice != nameOf(Voice::Passive)) {
        m_valueError = u"Unknown voice '%1': use active or passive."_s.arg(voice);
        return Outcome::UsageError;
    }
    return Outcome::Run;
}

CliSettings CommandLine::settings() const
{
    CliSettings settings;
    settings.format = m_parser.isSet(m_jsonOption) ? CliSettings::Format::Json
                                                   : CliSettings::Format::Table;
    if (m_parser.isSet(m_verbListOption))
        settings.verbListPath = m_parser.value(m_verbListOption);
    settings.literalDigits = m_parser.isSet(m_literalDigitsOption);
    settings.polarity = m_parser.isSet(m_negativeOption) ? Polarity::Negative
                                                         : Polarity::Affirmative;
    settings.imperativeInTable = m_parser.isSet(m_imperativeOption);
    settings.script = m_parser.value(m_scriptOption) == u"persian"_s ? CliSettings::Script::Persian
                                                                     : CliSettings::Script::Latin;
    if (m_parser.isSet(m_spellingOption))
        settings.spellingPath = m_parser.value(m_spellingOption);
    settings.ipa = m_parser.isSet(m_ipaOption);
    if (m_parser.isSet(m_speakToOption))
        settings.speakTo = m_parser.value(m_speakToOption);
    const QString formRegister = m_parser.value(m_registerOption);
    settings.formRegister = formRegister == nameOf(Register::Window)   ? Register::Window
                            : formRegister == nameOf(Register::Spoken) ? Register::Spoken
                                                                       : Register::Written;
    if (m_parser.isSet(m_grammarOption))
        settings.grammarPath = m_parser.value(m_grammarOption);
    settings.voice = m_parser.value(m_voiceOption) == nameOf(Voice::Passive) ? Voice::Passive
                                                                             : Voice::Active;
    settings.find = m_parser.isSet(m_findOption);
    settings.inputs = m_parser.positionalArguments();
    return settings;
}

QString CommandLine::errorText() const
{
    return m_valueError.isEmpty() ? m_parser.errorText() : m_valueError;
}

QString CommandLine::helpText() const
{
    QString text = m_parser.helpText();
    // Qt names the program by the path it was started through; the help names it as a
    // user types it.
    const QString startedAs = u"Usage: "_s + QCoreApplication::arguments().value(0);
    if (text.startsWith(startedAs))
        text.replace(0, startedAs.size(), u"Usage: "_s + QCoreApplication::applicationName());
    return text;
}

QString CommandLine::versionText() const
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
           + u'\n';
}

} // namespace mrk
