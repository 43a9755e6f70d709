/*
 * Turns the arguments of the program into a CliSettings, or into the reason why it cannot. The
 * constructor registers the options and the help text with a QCommandLineParser; parse() then runs
 * that parser, checks the values that must come from a fixed set or range, and answers with an
 * Outcome. The drill's options are converted during that check and kept in m_drill, while
 * settings() converts the others when it is called, so it is meant to follow a parse() that gave
 * Run. After a UsageError, errorText() has the message. Nothing here prints or exits: the texts
 * are returned as strings for the caller to write.
 */
#include "CommandLine.h"

#include "DrillChoice.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The pointer is read up to its terminating null, so a null character inside the text would cut
// the help short there. Defaults and limits are written out as plain words: changing the 10 of
// --most, for example, means changing it here, in the option's default and in its description. The
// lines are broken by hand.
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
    u"by --grammar FILE, and for compound verbs (kâr kardan, bâz kardan) from the\n"
    u"lexicon.txt beside it or the file given by --lexicon FILE, which also gives\n"
    u"each verb's English gloss (\"gloss\" in JSON) and how common it is.\n"
    u"--register window gives exactly the forms of the window's\n"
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
    u"dropped. English (\"to go\", \"open\") finds the verbs whose gloss has it,\n"
    u"best first: \"meanings\" in JSON, \"means\" lines in the table. Readings are\n"
    u"ranked by how common their verb is. The status is 1 when a text found nothing.\n"
    u"\n"
    u"With --practice, each INPUT is a verb to practise (without one, the first\n"
    u"--most N verbs of the list, 10 by default): a prompt names a cell, such as\n"
    u"\"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative\", and each line of\n"
    u"standard input is an answer, in Latin (with the keys 1, 2 and 3 and the\n"
    u"spellings --find accepts) or in Persian script; an empty line gives up the\n"
    u"prompt. A wrong answer is shown the form in both scripts with its IPA, a near\n"
    u"miss what differs (the prefix, the stem, the ending). The cells go in Leitner's\n"
    u"boxes: a miss comes back within a few prompts, a right answer later and later.\n"
    u"The boxes are kept in $XDG_DATA_HOME/morvelka/practice.json (the window's\n"
    u"too), or the file --progress FILE names; a file that holds no progress is\n"
    u"renamed FILE.corrupt-DATE and said so. By default the drill asks the written\n"
    u"register, active, affirmative and negative, every person, of the Simple Past,\n"
    u"Past Imperfect, Reported Past, Present-Future, Present Subjunctive, Simple\n"
    u"Future and the imperative. With --json it prints {\"prompt\": {\"verb\",\n"
    u"\"tense\", \"person\", \"polarity\", \"register\", \"voice\", \"text\"}}, then\n"
    u"for each answer {\"answer\", \"correct\", \"form\", \"persian\", \"ipa\",\n"
    u"\"differs\", \"feedback\", \"next\"}, next the next prompt or null at the end.\n"
    u"With --read, each INPUT is a FILE of running Persian text, standard input when\n"
    u"none is given; each line is read on its own, and every verb form in it is\n"
    u"found whole: the periphrastic tenses (خواهم رفت, رفته است, داشتم می‌رفتم),\n"
    u"the passive (نوشته شد), compound verbs with their non-verbal word (کار کرد,\n"
    u"امضا نخواهم کرد; one the spelling file does not give is guessed from the\n"
    u"light verb and said to be), the copula (است, خسته‌ام), the modals (باید),\n"
    u"pronoun enclitics (دیدمش), formal forms (می‌باشد, نمود) and spoken ones\n"
    u"(میرم). The words around a verb, the light verbs and how common each verb\n"
    u"is come from the reader.txt beside this program. A table gives a line for\n"
    u"each verb: LINE:START-END, the text, then its best reading; --json gives one\n"
    u"record a line, {\"line\": N, \"verbs\": [{\"start\", \"end\", \"text\",\n"
    u"\"analyses\": [...]}]}, START and END in code points, END exclusive.\n"
    u"--read --conllu FILE writes the CoNLL-U file back with the verbs' LEMMA and\n"
    u"FEATS filled in.\n"
    u"\n"
    u"Exit status:\n"
    u"  0  every input was conjugated\n"
    u"  1  an input was rejected; the others were conjugated\n"
    u"  2  a usage error, a verb list that cannot be read, or a spelling file\n"
    u"     given by --spelling, a grammar file given by --grammar or a lexicon\n"
    u"     given by --lexicon that cannot be read\n"
    u"  3  standard output or standard error could not be written: the program\n"
    u"     says why on standard error (\"write error: REASON\") and stops";

} // namespace

// The first two initialisers call into m_parser, so the class has to declare m_parser before every
// option member: members are built in the order of their declaration, not of this list. An option
// with a value name (FILE, N, SCRIPT) takes a value; the others are plain switches. A last
// argument such as latin, written, active, both, 10 or form is the default that value() returns
// when the option is not given, while isSet() stays false. The checks in parse() and parseDrill()
// rely on those defaults being valid values.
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
    , m_lexiconOption(u"lexicon"_s,
                      u"Reads the verbs' glosses, the compound verbs' grammar and how common "
                      u"each verb is from FILE instead of the lexicon.txt beside this program."_s,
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
    , m_practiceOption(u"practice"_s, u"Drills the forms of each INPUT, a verb, one prompt at a "
                                      u"time, answers read from standard input."_s)
    , m_tenseOption(u"tense"_s,
                    u"With --practice, the tenses to ask, by name and comma between: "
                    u"\"simple past,present subjunctive,imperative\", or all."_s,
                    u"TENSES"_s)
    , m_personOption(u"person"_s,
                     u"With --practice, the persons to ask, comma between: 1s, 2s, 3s, 1p, 2p, "
                     u"3p or the pronouns (man, to, u, mâ, šomâ, išân); all by default."_s,
                     u"PERSONS"_s)
    , m_polarityOption(u"polarity"_s,
                       u"With --practice, affirmative, negative or both (the default)."_s,
                       u"POLARITY"_s, u"both"_s)
    , m_mostOption(u"most"_s,
                   u"With --practice and no INPUT, the first N verbs of the list (10)."_s, u"N"_s,
                   u"10"_s)
    , m_seedOption(u"seed"_s,
                   u"With --practice, draws the new cells from the seed N: the same seed, the "
                   u"same drill."_s,
                   u"N"_s)
    , m_countOption(u"count"_s,
                    u"With --practice, ends after N prompts; by default at the end of the "
                    u"input."_s,
                    u"N"_s)
    , m_progressOption(u"progress"_s,
                       u"With --practice, keeps the boxes in FILE instead of "
                       u"$XDG_DATA_HOME/morvelka/practice.json."_s,
                       u"FILE"_s)
    , m_askOption(u"ask"_s,
                  u"With --practice, what a prompt asks: form, the form of a cell (the "
                  u"default), cell, the tense and person of a form, or both in turn."_s,
                  u"WHAT"_s, u"form"_s)
    , m_readOption(
          u"read"_s,
          u"Reads each FILE (standard input when none is given) as running Persian "
          u"text, each line on its own, and prints every verb form of it, whole "
          u"(امضا نخواهم کرد, رفته است, خسته‌ام): where it stands, its verb, "
          u"Persian infinitive, tense, person, polarity, register and voice, the "
          u"best reading first; with --json, one record a line with every reading."_s)
    , m_conlluOption(u"conllu"_s,
                     u"With --read: reads the tokenised CoNLL-U FILE and writes it back with "
                     u"LEMMA (the past stem) and FEATS of the verbs it reads filled in, every "
                     u"other byte as it was."_s,
                     u"FILE"_s)
{
    // Lets -json mean --json. In Qt's default mode a single dash starts a cluster of one-letter
    // options, so -json would be read as j, s, o and n and refused as unknown.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Without a length, fromUtf16 reads to the null that ends the literal.
    m_parser.setApplicationDescription(QString::fromUtf16(Description));
    // The parser knows just the options registered here, besides help and version: a member left
    // out of this list would have its option refused as unknown on the command line. The parser
    // keeps copies and finds an option by its name later, so the order here matters only for the
    // order in the help.
    m_parser.addOptions(
        {m_verbListOption,   m_jsonOption,     m_literalDigitsOption, m_negativeOption,
         m_imperativeOption, m_scriptOption,   m_spellingOption,      m_registerOption,
         m_grammarOption,    m_lexiconOption,  m_voiceOption,         m_findOption,
         m_ipaOption,        m_speakToOption,  m_practiceOption,      m_tenseOption,
         m_personOption,     m_polarityOption, m_mostOption,          m_seedOption,
         m_countOption,      m_progressOption, m_askOption,         m_readOption,
         m_conlluOption});
    // This feeds the help text alone. The parser does not check how many inputs there are or what
    // they hold; settings() passes on whatever was given, none included.
    m_parser.addPositionalArgument(
        u"INPUT"_s,
        u"An infinitive, or a non-verbal element, a space and an infinitive; quote it "
        u"then: \"dust dâštan\"."_s,
        u"[INPUT...]"_s);
}

// The order of the checks decides what wins. An option the parser does not know is an error even
// beside --help, but --help and --version come before the values are checked, so "--help --script
// greek" still gives Help. Values are checked one after another and the first bad one ends the
// parse with its message in m_valueError.
CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    // QCommandLineParser::parse() returns false and keeps its own error text, where process()
    // would print the message and end the program itself. This way the caller keeps control of the
    // output and of the exit status.
    if (!m_parser.parse(arguments))
        return Outcome::UsageError;
    // --help-all has no Qt options to add for a program without a window.
    if (m_parser.isSet(m_helpOption) || m_parser.isSet(u"help-all"_s))
        return Outcome::Help;
    // Asked after help, so with both options given the help is shown.
    if (m_parser.isSet(m_versionOption))
        return Outcome::Version;
    m_valueError.clear();
    // The value is latin when --script is not given, so no isSet() test is needed. The comparison
    // is exact: "Persian" with a capital is refused.
    const QString script = m_parser.value(m_scriptOption);
    if (script != u"latin"_s && script != u"persian"_s) {
        m_valueError = u"Unknown script '%1': use latin or persian."_s.arg(script);
        return Outcome::UsageError;
    }
    // The names are compared with nameOf() instead of literals, so that the command line follows
    // the program's own names. A register accepted here needs a branch in settings() as well, or
    // it would be taken there as Written.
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
    // The drill's options are checked in every run, with or without --practice, so an unknown
    // --tense is a usage error even for a plain conjugation.
    return parseDrill() ? Outcome::Run : Outcome::UsageError;
}

// Expects parse() to have returned Run: the last branch of each choice below stands for the
// default and would silently take in a misspelt value, which parse() has refused by then. When an
// option with a value is repeated, value() gives the last one.
CliSettings CommandLine::settings() const
{
    CliSettings settings;
    settings.format = m_parser.isSet(m_jsonOption) ? CliSettings::Format::Json
                                                   : CliSettings::Format::Table;
    // The paths are set only when their option was given. An empty optional thus tells the run to
    // use the file beside the program, and lets it treat a file the user named more strictly than
    // one that just happens to be absent. The test is isSet() and not an empty value, so a file
    // named with an empty text still counts as named.
    if (m_parser.isSet(m_verbListOption))
        settings.verbListPath = m_parser.value(m_verbListOption);
    settings.literalDigits = m_parser.isSet(m_literalDigitsOption);
    settings.polarity = m_parser.isSet(m_negativeOption) ? Polarity::Negative
                                                         : Polarity::Affirmative;
    settings.imperativeInTable = m_parser.isSet(m_imperativeOption);
    // Whatever is not persian becomes Latin; parse() has let through just the two names.
    settings.script = m_parser.value(m_scriptOption) == u"persian"_s ? CliSettings::Script::Persian
                                                                     : CliSettings::Script::Latin;
    if (m_parser.isSet(m_spellingOption))
        settings.spellingPath = m_parser.value(m_spellingOption);
    settings.ipa = m_parser.isSet(m_ipaOption);
    if (m_parser.isSet(m_speakToOption))
        settings.speakTo = m_parser.value(m_speakToOption);
    const QString formRegister = m_parser.value(m_registerOption);
    // Written is what remains after the other two, and also the option's default.
    settings.formRegister = formRegister == nameOf(Register::Window)   ? Register::Window
                            : formRegister == nameOf(Register::Spoken) ? Register::Spoken
                                                                       : Register::Written;
    if (m_parser.isSet(m_grammarOption))
        settings.grammarPath = m_parser.value(m_grammarOption);
    if (m_parser.isSet(m_lexiconOption))
        settings.lexiconPath = m_parser.value(m_lexiconOption);
    settings.voice = m_parser.value(m_voiceOption) == nameOf(Voice::Passive) ? Voice::Passive
                                                                             : Voice::Active;
    settings.find = m_parser.isSet(m_findOption);
    // --conllu implies --read, so giving the file alone is enough to choose the reading mode.
    settings.read = m_parser.isSet(m_readOption) || m_parser.isSet(m_conlluOption);
    if (m_parser.isSet(m_conlluOption))
        settings.conlluPath = m_parser.value(m_conlluOption);
    // The inputs in the order typed, without the program's name. An empty list is meaningful: it
    // sends the run to standard input, or in a drill to the first verbs of the list.
    settings.inputs = m_parser.positionalArguments();
    settings.practice = m_parser.isSet(m_practiceOption);
    // Copied even when --practice is absent; settings.practice tells whether the drill counts.
    settings.drill = m_drill;
    return settings;
}

// Fills m_drill from the options and returns false at the first bad value, with the message in
// m_valueError. m_drill may then be half filled, so it is not to be used after a false.
bool CommandLine::parseDrill()
{
    // Starts from the defaults, so that a second parse does not add its tenses and persons to
    // those of the first.
    m_drill = CliSettings::Practice();
    // Splits a list at its commas and trims each name, keeping the spaces inside it: "simple past,
    // ,imperative," gives "simple past" and "imperative".
    const auto names = [](const QString &list) {
        QStringList names = list.split(u',', Qt::SkipEmptyParts);
        for (QString &name : names)
            name = name.trimmed();
        // SkipEmptyParts drops a part with nothing in it, but a part of spaces becomes empty only
        // by the trimming, so it has to be removed here.
        names.removeAll(QString());
        return names;
    };
    // A list without a single name, such as ",", passes and leaves the rows empty, which means the
    // beginner's tenses, just as without the option.
    if (m_parser.isSet(m_tenseOption)) {
        for (const QString &name : names(m_parser.value(m_tenseOption))) {
            // The word all is caught before the lookup of tense names. It replaces the rows
            // gathered so far with every row in order, so "imperative,all" has no row twice. The
            // names after it are still checked: an unknown one is an error, and a known one adds
            // nothing.
            if (name.compare(u"all"_s, Qt::CaseInsensitive) == 0) {
                m_drill.rows.clear();
                for (int row = 0; row < FormKey::RowCount; ++row)
                    m_drill.rows.append(row);
                continue;
            }
            const std::optional<int> row = DrillChoice::rowNamed(name);
            if (!row) {
                m_valueError = u"Unknown tense '%1': use a tense's name, such as \"simple past\" "
                               u"or \"imperative\", or all."_s.arg(name);
                return false;
            }
            // Keeps the order typed and drops repeats: "imperative,simple past,imperative" gives
            // two rows, the imperative first.
            if (!m_drill.rows.contains(*row))
                m_drill.rows.append(*row);
        }
    }
    if (m_parser.isSet(m_personOption)) {
        for (const QString &name : names(m_parser.value(m_personOption))) {
            const std::optional<int> person = DrillChoice::personNamed(name);
            if (!person) {
                m_valueError =
                    u"Unknown person '%1': use 1s, 2s, 3s, 1p, 2p, 3p or a pronoun."_s.arg(name);
                return false;
            }
            // Compares the numbers and not the names, so two names for one person put it in the
            // list once.
            if (!m_drill.persons.contains(*person))
                m_drill.persons.append(*person);
        }
    }
    // The default is both, which matches no assignment below and so leaves the two polarities that
    // m_drill starts with.
    const QString polarity = m_parser.value(m_polarityOption);
    if (polarity == nameOf(Polarity::Affirmative))
        m_drill.polarities = {Polarity::Affirmative};
    else if (polarity == nameOf(Polarity::Negative))
        m_drill.polarities = {Polarity::Negative};
    else if (polarity != u"both"_s) {
        m_valueError = u"Unknown polarity '%1': use affirmative, negative or both."_s.arg(polarity);
        return false;
    }
    // Reads an option's value as a whole number from least to most, both included. It works in 64
    // bits, so the range is checked before the caller narrows the number to int or quint32, and
    // the casts below lose nothing.
    const auto number = [this](const QCommandLineOption &option, const QString &what, qint64 least,
                               qint64 most) -> std::optional<qint64> {
        bool ok = false;
        const qint64 value = m_parser.value(option).toLongLong(&ok);
        // A text that is no number, or one too large for 64 bits, converts to 0 with ok false. The
        // range alone would not catch it: --seed allows 0, so "--seed abc" would pass as the seed
        // 0.
        if (!ok || value < least || value > most) {
            // All four texts go into one arg() call, which fills the places in a single pass. With
            // chained calls, a typed value holding "%3" would itself be filled in. For "--most 0"
            // the message reads: Invalid --most '0': use a whole number from 1 to 1000000.
            m_valueError = u"Invalid %1 '%2': use a whole number from %3 to %4."_s.arg(
                what, m_parser.value(option), QString::number(least), QString::number(most));
            return std::nullopt;
        }
        return value;
    };
    // Needs no isSet() test: when the option is not given, its default of 10 goes through the same
    // check.
    const std::optional<qint64> most = number(m_mostOption, u"--most"_s, 1, 1000000);
    if (!most)
        return false;
    m_drill.most = int(*most);
    // The seed is set only when asked for, so that a run without --seed differs from one with the
    // seed 0. The upper bound is the largest quint32.
    if (m_parser.isSet(m_seedOption)) {
        const std::optional<qint64> seed = number(m_seedOption, u"--seed"_s, 0, 4294967295LL);
        if (!seed)
            return false;
        m_drill.seed = quint32(*seed);
    }
    // The least is 1 because 0 in m_drill.count means asking until the end of the input. That is
    // expressed by leaving the option out, and "--count 0" is refused.
    if (m_parser.isSet(m_countOption)) {
        const std::optional<qint64> count = number(m_countOption, u"--count"_s, 1, 1000000);
        if (!count)
            return false;
        m_drill.count = int(*count);
    }
    if (m_parser.isSet(m_progressOption))
        m_drill.progressPath = m_parser.value(m_progressOption);
    // The default of the option is form, so an absent --ask takes the first branch.
    const QString ask = m_parser.value(m_askOption);
    if (ask == u"form"_s)
        m_drill.ask = DrillChoice::Ask::Form;
    else if (ask == u"cell"_s)
        m_drill.ask = DrillChoice::Ask::Cell;
    else if (ask == u"both"_s)
        m_drill.ask = DrillChoice::Ask::Both;
    else {
        m_valueError = u"Unknown --ask '%1': use form, cell or both."_s.arg(ask);
        return false;
    }
    return true;
}

// A value is checked only once the parser has taken the line, so one parse yields one kind of
// error: a message in m_valueError for a refused value, or the parser's own text for an unknown
// option or one that lacks its value.
QString CommandLine::errorText() const
{
    return m_valueError.isEmpty() ? m_parser.errorText() : m_valueError;
}

// Needs a QCoreApplication to exist, since the program's path and name are taken from it.
QString CommandLine::helpText() const
{
    QString text = m_parser.helpText();
    // Qt names the program by the path it was started through; the help names it as a
    // user types it.
    const QString startedAs = u"Usage: "_s + QCoreApplication::arguments().value(0);
    // Replaces just the start of the text, and only if it is the expected one: started as
    // ./build/tool with the application name tool, "Usage: ./build/tool" becomes "Usage: tool". A
    // usage line that begins otherwise, for example in a translation, stays as Qt wrote it.
    if (text.startsWith(startedAs))
        text.replace(0, startedAs.size(), u"Usage: "_s + QCoreApplication::applicationName());
    return text;
}

// Ends in a newline, so the caller can write it as it is. The name and the version are those set
// on QCoreApplication, which has to happen before this is called.
QString CommandLine::versionText() const
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
           + u'\n';
}

} // namespace mrk
