#include "CliRunner.h"

#include "CliPractice.h"
#include "CommandLine.h"
#include "Conjugation.h"
#include "ConlluAnnotator.h"
#include "EspeakSynthesizer.h"
#include "FindFormat.h"
#include "FindText.h"
#include "FormSounds.h"
#include "GrammarFile.h"
#include "InputCheck.h"
#include "JsonFormat.h"
#include "LexiconFile.h"
#include "LineReader.h"
#include "Pronunciation.h"
#include "ReadFormat.h"
#include "ReaderGrammar.h"
#include "SpellingFile.h"
#include "TableFormat.h"
#include "TerminalText.h"
#include "TextReader.h"
#include "TransliterationKeys.h"
#include "VerbListFile.h"
#include "WavFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

#include <fcntl.h>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Records are written once this much has gathered, even while more input lines wait.
constexpr qsizetype OutputChunk = 64 * 1024;

// A line of standard input that holds nothing but spaces, tabs and CRs is no input.
bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Enough of a line's beginning to hold the characters a message quotes: each of them is
// at most four bytes of UTF-8.
constexpr qsizetype QuotedBytes = 4 * (TerminalText::MaxQuoted + 1);

// A path as a message shows it: whole, its control characters escaped as the forms' are,
// so that a name cannot move the cursor or retitle the terminal.
QString shownPath(const QString &path)
{
    QString out;
    TerminalText::appendEscaped(out, path);
    return out;
}

std::unique_ptr<OutputFormat> makeFormat(const CliSettings &settings)
{
    switch (settings.format) {
    case CliSettings::Format::Json: return std::make_unique<JsonFormat>();
    case CliSettings::Format::Table: break;
    }
    return std::make_unique<TableFormat>(settings.imperativeInTable, settings.script);
}

// Into a pipe, the kernel's 64 KiB buffer makes each write wait for the reader to empty
// it; with the most room an unprivileged process may give it (1 MiB as shipped), a
// chunk is written while the reader reads the one before. Nothing changes when the
// output is no pipe, or where the system has no such setting.
void widenPipe(QIODevice *out)
{
#if defined(F_SETPIPE_SZ)
    const auto *file = qobject_cast<QFileDevice *>(out);
    if (!file || file->handle() < 0)
        return;
    QFile limit(u"/proc/sys/fs/pipe-max-size"_s);
    const int most = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt() : 0;
    if (most > 0)
        fcntl(file->handle(), F_SETPIPE_SZ, std::min(most, 1 << 20));
#else
    Q_UNUSED(out);
#endif
}

} // namespace

CliRunner::CliRunner(QIODevice *in, QIODevice *out, QIODevice *err)
    : m_in(in)
    , m_out(out)
    , m_err(err)
{}

int CliRunner::run(const QStringList &arguments)
{
    CommandLine commandLine;
    switch (commandLine.parse(arguments)) {
    case CommandLine::Outcome::UsageError:
        writeErr(u"morvelka-cli: "_s + commandLine.errorText());
        writeErr(u"Try 'morvelka-cli --help' for more information."_s);
        return UsageOrFileError;
    case CommandLine::Outcome::Help:
        write(m_out, commandLine.helpText().toUtf8());
        return finish(Ok);
    case CommandLine::Outcome::Version:
        write(m_out, commandLine.versionText().toUtf8());
        return finish(Ok);
    case CommandLine::Outcome::Run: break;
    }
    m_settings = commandLine.settings();

    const QString path = m_settings.verbListPath ? *m_settings.verbListPath
                                                 : VerbListFile::defaultPath();
    VerbListFile::Result loaded = VerbListFile::load(path);
    if (loaded.status != VerbListFile::Status::Loaded) {
        const QString what = loaded.status == VerbListFile::Status::Missing
                                 ? u"verb list not found"_s
                                 : u"cannot read verb list"_s;
        writeErr(u"morvelka-cli: %1: \"%2\": %3"_s.arg(what, shownPath(path), loaded.reason));
        return UsageOrFileError;
    }
    m_verbList = std::move(loaded.list);
    if (!loadGrammar() || !loadLexicon())
        return UsageOrFileError;
    if ((m_settings.script == CliSettings::Script::Persian || m_settings.find
         || m_settings.practice || m_settings.read)
        && !loadSpellings())
        return UsageOrFileError;
    if (m_settings.practice)
        return practise();
    if (m_settings.read)
        return readText();
    if (m_settings.speakTo)
        return speak(*m_settings.speakTo);
    m_format = makeFormat(m_settings);
    m_output.reserve(2 * OutputChunk);
    widenPipe(m_out);

    bool allAccepted = true;
    if (!m_settings.inputs.isEmpty()) {
        for (const QString &input : std::as_const(m_settings.inputs)) {
            m_record.input = input;
            allAccepted = handleRecordInput() && allAccepted;
            if (m_output.size() >= OutputChunk)
                writeOutput();
            if (m_writeError)
                break;
        }
    } else {
        allAccepted = conjugateLines();
    }
    writeOutput();
    return finish(allAccepted ? Ok : InputRejected);
}

int CliRunner::readText()
{
    widenPipe(m_out);
    makeIndex();
    ReaderGrammar grammar;
    QString reason;
    const QString grammarPath = ReaderGrammar::defaultPath();
    const DataFile::Status status = ReaderGrammar::load(grammarPath, grammar, reason);
    dataFileLoaded(status, reason, grammarPath, false, u"reader"_s,
                   u"no compound is guessed and readings are ordered by register"_s);
    reportSkipped(grammarPath, grammar.skippedLines());
    TextReader reader(*m_index, std::move(grammar));
    const bool json = m_settings.format == CliSettings::Format::Json;
    const auto readFile = [this](const QString &path, QByteArray &bytes) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            writeErr(u"morvelka-cli: cannot read \"%1\": %2"_s.arg(path, file.errorString()));
            return false;
        }
        bytes = file.readAll();
        return true;
    };
    if (m_settings.conlluPath) {
        QByteArray bytes;
        if (!readFile(*m_settings.conlluPath, bytes))
            return finish(UsageOrFileError);
        write(m_out, ConlluAnnotator(reader).annotate(bytes));
        return finish(Ok);
    }
    int result = Ok;
    const auto readLines = [&](QByteArrayView bytes) {
        qsizetype lineNumber = 0;
        for (qsizetype at = 0; at < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0)
                end = bytes.size();
            QByteArrayView line = bytes.sliced(at, end - at);
            at = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            const QList<ReadVerb> verbs = reader.read(QString::fromUtf8(line));
            if (json)
                ReadFormat::appendJson(m_output, ++lineNumber, verbs);
            else
                ReadFormat::appendTable(m_output, ++lineNumber, verbs);
            if (m_output.size() >= OutputChunk)
                writeOutput();
            if (m_writeError)
                return;
        }
    };
    if (m_settings.inputs.isEmpty()) {
        readLines(m_in->readAll());
    } else {
        for (const QString &path : std::as_const(m_settings.inputs)) {
            QByteArray bytes;
            if (!readFile(path, bytes)) {
                result = UsageOrFileError;
                continue;
            }
            readLines(bytes);
            writeOutput();
        }
    }
    writeOutput();
    return finish(result);
}

bool CliRunner::conjugateLines()
{
    bool allAccepted = true;
    LineReader lines(m_in);
    QByteArrayView line;
    for (;;) {
        const LineReader::Result result = lines.readLine(line);
        if (result == LineReader::Result::End)
            break;
        if (result == LineReader::Result::TooLong) {
            writeOutput(); // the records before it come first on a shared terminal
            readInput(line.first(std::min(line.size(), QuotedBytes)));
            writeErr(u"morvelka-cli: \"%1\": line longer than %2 bytes, skipped"_s.arg(
                TerminalText::quoted(m_record.input), QString::number(LineReader::MaxLineBytes)));
            allAccepted = false;
        } else if (!isBlank(line)) {
            readInput(line);
            allAccepted = handleRecordInput() && allAccepted;
        }
        // Answer before waiting for the next line, so that a program feeding lines one at
        // a time reads each answer; while whole lines wait, gather records.
        if (!lines.hasCompleteLine() || m_output.size() >= OutputChunk)
            writeOutput();
        if (m_writeError)
            break;
    }
    return allAccepted;
}

bool CliRunner::conjugate(const QString &input)
{
    m_record.input = input;
    return conjugateRecordInput();
}

bool CliRunner::handleRecordInput()
{
    return m_settings.find ? findRecordInput() : conjugateRecordInput();
}

bool CliRunner::findRecordInput()
{
    if (!m_index)
        makeIndex();
    const FindResult result = m_index->find(m_record.input);
    if (!result.error.isEmpty()) {
        writeOutput();
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(TerminalText::quoted(m_record.input),
                                                   result.error));
        return false;
    }
    if (m_settings.format == CliSettings::Format::Json)
        FindFormat::appendJson(m_output, result);
    else
        FindFormat::appendTable(m_output, result);
    return !result.analyses.isEmpty() || !result.meanings.isEmpty();
}

std::optional<QString> CliRunner::latinInfinitive(const QString &persian)
{
    if (!m_spellingsLoaded && !loadSpellings())
        return std::nullopt;
    if (!m_index)
        makeIndex();
    const FindResult result = m_index->find(persian);
    for (const FormAnalysis &analysis : result.analyses) {
        if (analysis.infinitive) {
            writeOutput();
            writeErr(u"morvelka-cli: \"%1\": conjugated as %2"_s.arg(TerminalText::quoted(persian),
                                                                     analysis.verb));
            return analysis.verb;
        }
    }
    return std::nullopt;
}

void CliRunner::makeIndex()
{
    m_index.emplace(m_lexicon.withCausatives(m_verbList), m_spellings, m_grammar);
    m_index->setLexicon(m_lexicon);
}

bool CliRunner::conjugateRecordInput()
{
    const QString &input = m_record.input;
    // The last record's forms go first: they may share the text m_typed is about to
    // overwrite, which would then be copied.
    m_record.pieces.reset();
    // A record without a passive has no IPA either: none of the last record's is left.
    m_record.ipa.reset();
    m_record.ipaPieces.reset();
    m_pronunciation.reset();
    m_conjugation.reset();
    // A terminal has the window's keyboard: the same digits type the same letters, as
    // TransliterationKeys::mapTyped() maps them, into a text whose room is kept.
    const QString *text = &input;
    if (!m_settings.literalDigits) {
        m_typed.resize(input.size());
        QChar *typed = m_typed.data();
        for (const QChar c : input)
            *typed++ = QChar(TransliterationKeys::map(c.unicode()));
        text = &m_typed;
    }
    if (FindText::isPersian(input)) {
        // A Persian-script infinitive names the listed verb it spells.
        if (const std::optional<QString> verb = latinInfinitive(input)) {
            m_typed = *verb;
            text = &m_typed;
        }
    }
    if (const auto message = InputCheck::rejection(*text)) {
        writeOutput(); // the records before it come first on a shared terminal
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(TerminalText::quoted(input), *message));
        return false;
    }
    m_record.verb = *text;
    const bool persian = m_settings.script == CliSettings::Script::Persian;
    const Script script = persian ? Script::Persian : Script::Latin;
    const TableKey table{m_settings.polarity, m_settings.voice, m_settings.formRegister};
    m_record.formRegister = m_settings.formRegister;
    // The main window's Latin forms read no grammar of the word: it only joins a preverb
    // in Persian script.
    const bool window = m_settings.formRegister == Register::Window;
    m_conjugation.emplace(*text, m_verbList, persian ? &m_spellings : nullptr,
                          persian || !window ? &m_grammar : nullptr,
                          std::initializer_list<Register>{m_settings.formRegister});
    // The forms as pieces, for a format that reads them, which then needs no grid; but
    // the written and spoken registers keep a form's meeting vowels apart in its IPA
    // (ɾæfˈteʔæm), across the pieces it is made of, which changes the widths of a
    // table's columns: a table with their IPA is written from grids.
    const bool json = m_settings.format == CliSettings::Format::Json;
    if (m_format->writesFromPieces() && (window || json || !m_settings.ipa)) {
        m_record.pieces = m_conjugation->pieces(table, script);
    } else {
        m_conjugation->fill(m_record.grid, table, script);
        m_record.imperative = {
            m_conjugation->text({FormKey::ImperativeRow, FormKey::SecondSingular, table}, script),
            m_conjugation->text({FormKey::ImperativeRow, FormKey::SecondPlural, table}, script)};
    }
    // A guessed spelling, and in Latin a guessed present stem, is said in the record.
    m_record.spellingNote = persian ? m_conjugation->spellingNote() : m_conjugation->stemNote();
    m_record.voice = m_settings.voice;
    m_record.gloss.reset();
    if (!window)
        m_record.gloss = m_lexicon.gloss(m_conjugation->verb());
    const bool passive = m_settings.voice == Voice::Passive;
    const bool noPassive = passive && !m_conjugation->hasPassive();
    m_record.passiveNote = passive ? m_conjugation->passiveNote() : QString();
    m_record.passiveGuessed = passive && m_conjugation->passiveGuessed();
    if (noPassive) {
        // Said once on standard error; a JSON record still stands for the input, its
        // forms null, so that a script reads one record an input.
        if (m_settings.format == CliSettings::Format::Json)
            m_format->append(m_output, m_record);
        writeOutput();
        QString line = u"morvelka-cli: "_s;
        if (m_conjugation->firstRegister() == Register::Window)
            line += u"\"%1\": "_s.arg(TerminalText::quoted(input));
        TerminalText::appendEscaped(line, m_record.passiveNote);
        writeErr(line);
        return false;
    }
    if (m_settings.ipa) {
        pronounce(table);
    } else {
        m_record.ipa.reset();
        m_record.ipaPieces.reset();
    }
    m_format->append(m_output, m_record);
    return true;
}

int CliRunner::practise()
{
    CliPractice practice(m_settings, m_verbList, m_spellings, m_grammar);
    // A prompt names the verb's meaning, and --most the commonest verbs.
    practice.setGlossProvider([this](const QString &verb) { return m_lexicon.gloss(verb); });
    practice.setRanking(DrillChoice::byCommonness(m_lexicon));
    const int status = practice.run(
        m_in,
        [this](QByteArrayView bytes) {
            write(m_out, bytes);
            return !m_writeError;
        },
        [this](const QString &line) {
            writeErr(line);
            return !m_writeError;
        });
    return finish(status);
}

int CliRunner::speak(const QString &path)
{
    if (m_settings.inputs.size() != 1) {
        writeErr(u"morvelka-cli: --speak-to takes one FORM or INPUT"_s);
        return UsageOrFileError;
    }
    const QString input = m_settings.inputs.first();
    QString text = input;
    if (!m_settings.literalDigits) {
        for (QChar &c : text)
            c = QChar(TransliterationKeys::map(c.unicode()));
    }
    EspeakSynthesizer synthesizer;
    if (!synthesizer.isAvailable()) {
        writeErr(u"morvelka-cli: cannot speak: "_s + synthesizer.unavailableReason());
        return UsageOrFileError;
    }
    // A path to a .wav file takes one form; any other path is the folder of a paradigm.
    if (path.endsWith(u".wav"_s, Qt::CaseInsensitive)) {
        // What holds no sound Morvelka knows (another script, signs only) is not said:
        // a file of silence would pass for the form.
        const std::optional<Speech> speech = synthesizer.say(ipaOfForm(text));
        if (!speech) {
            writeErr(u"morvelka-cli: \"%1\": could not be said"_s.arg(TerminalText::quoted(input)));
            return InputRejected;
        }
        if (const auto failed = WavFile::write(path, *speech)) {
            writeErr(u"morvelka-cli: cannot write \"%1\": %2"_s.arg(shownPath(path), *failed));
            return UsageOrFileError;
        }
        return finish(Ok);
    }
    if (FindText::isPersian(input)) {
        // A Persian-script infinitive names the listed verb it spells.
        if (const std::optional<QString> verb = latinInfinitive(input))
            text = *verb;
    }
    if (const auto message = InputCheck::rejection(text)) {
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(TerminalText::quoted(input), *message));
        return InputRejected;
    }
    const Conjugation conjugation(text, m_verbList, nullptr, &m_grammar, {m_settings.formRegister});
    const TableKey table{m_settings.polarity, m_settings.voice, m_settings.formRegister};
    if (m_settings.voice == Voice::Passive && !conjugation.hasPassive()) {
        QString line = u"morvelka-cli: \"%1\": "_s.arg(TerminalText::quoted(input));
        TerminalText::appendEscaped(line, conjugation.passiveNote());
        writeErr(line);
        return InputRejected;
    }
    if (const auto failed = FormSounds::writeTable(path, conjugation, table, synthesizer)) {
        writeErr(u"morvelka-cli: cannot write \"%1\": %2"_s.arg(shownPath(path), *failed));
        return UsageOrFileError;
    }
    return finish(Ok);
}

QString CliRunner::ipaOfForm(const QString &form)
{
    if (!m_index)
        m_index.emplace(m_verbList, m_spellings, m_grammar);
    return Pronunciation::ipaOfForm(form, *m_index);
}

void CliRunner::pronounce(TableKey table)
{
    if (m_record.pieces) {
        // As the forms: pieces, written by the format without a grid.
        m_record.ipa.reset();
        m_record.ipaPieces = m_pronunciation.emplace(*m_conjugation).pieces(table, m_ipaTexts);
        return;
    }
    const Pronunciation said(*m_conjugation);
    CliRecord::Pronounced &ipa = m_record.ipa ? *m_record.ipa : m_record.ipa.emplace();
    said.fill(ipa.grid, table);
    ipa.imperative = {said.ipa({FormKey::ImperativeRow, FormKey::SecondSingular, table}),
                      said.ipa({FormKey::ImperativeRow, FormKey::SecondPlural, table})};
}

void CliRunner::readInput(QByteArrayView line)
{
    // Decoded over the last input's text, so that its room is reused; a UTF-8 byte is at
    // most one UTF-16 unit. The decoder starts afresh on each line, as fromUtf8 does: a
    // byte order mark at a line's start is dropped, a sequence cut off at its end is one
    // replacement character.
    m_utf8.resetState();
    m_record.input.resize(line.size());
    const QChar *end = m_utf8.appendToBuffer(m_record.input.data(), line);
    m_record.input.resize(end - m_record.input.constData());
}

void CliRunner::reportSkipped(const QString &path, const QList<qsizetype> &skipped)
{
    // A line the reader skipped is one the user meant as an entry: say which, and go on.
    if (skipped.isEmpty())
        return;
    constexpr qsizetype MaxNamed = 10;
    QStringList numbers;
    for (const qsizetype line : skipped.first(qMin(skipped.size(), MaxNamed)))
        numbers.append(QString::number(line));
    if (skipped.size() > MaxNamed)
        numbers.append(u"..."_s);
    writeErr(u"morvelka-cli: \"%1\": %2 skipped, not an entry: %3"_s.arg(
        shownPath(path), skipped.size() == 1 ? u"line"_s : u"lines"_s, numbers.join(u", "_s)));
}

bool CliRunner::dataFileLoaded(DataFile::Status status, const QString &reason, const QString &path,
                               bool named, const QString &kind, const QString &without)
{
    if (status == DataFile::Status::Loaded)
        return true;
    if (!named) {
        // The file beside the program is optional: without it the run goes on as the
        // file's absence says. Something there that cannot be read (a folder, a pipe, a
        // file without permission) is named.
        if (status != DataFile::Status::Missing)
            writeErr(u"morvelka-cli: cannot read %1 file: \"%2\": %3; %4"_s.arg(
                kind, shownPath(path), reason, without));
        return false;
    }
    const QString what = status == DataFile::Status::Missing ? u"%1 file not found"_s.arg(kind)
                                                             : u"cannot read %1 file"_s.arg(kind);
    writeErr(u"morvelka-cli: %1: \"%2\": %3"_s.arg(what, shownPath(path), reason));
    return false;
}

bool CliRunner::loadGrammar()
{
    const QString path = m_settings.grammarPath.value_or(GrammarFile::defaultPath());
    GrammarFile::Result loaded = GrammarFile::load(path);
    if (!dataFileLoaded(loaded.status, loaded.reason, path, m_settings.grammarPath.has_value(),
                        u"grammar"_s, u"every word follows the general rules"_s))
        return !m_settings.grammarPath.has_value();
    m_grammar = std::move(loaded.table);
    reportSkipped(path, m_grammar.skippedLines());
    return true;
}

bool CliRunner::loadSpellings()
{
    m_spellingsLoaded = true;
    const QString path = m_settings.spellingPath.value_or(SpellingFile::defaultPath());
    SpellingFile::Result loaded = SpellingFile::load(path);
    // Without the file every spelling is guessed, and the records say so.
    if (!dataFileLoaded(loaded.status, loaded.reason, path, m_settings.spellingPath.has_value(),
                        u"spelling"_s, u"spellings are guessed"_s))
        return !m_settings.spellingPath.has_value();
    m_spellings = std::move(loaded.table);
    reportSkipped(path, m_spellings.skippedLines());
    m_lexicon.completeSpellings(m_spellings);
    return true;
}

bool CliRunner::loadLexicon()
{
    const QString path = m_settings.lexiconPath.value_or(LexiconFile::defaultPath());
    // Verbs named on the command line to be conjugated need their own entries only: their
    // tables come without reading the thousands of compounds Find and the reader use.
    bool namedOnly = !m_settings.inputs.isEmpty() && !m_settings.find && !m_settings.read
                     && !m_settings.practice && !m_settings.speakTo;
    QStringList named;
    for (const QString &input : std::as_const(m_settings.inputs)) {
        // A Persian infinitive is found among every verb.
        namedOnly = namedOnly && !FindText::isPersian(input);
        named.append(m_settings.literalDigits ? input : TransliterationKeys::mapTyped(input));
    }
    LexiconFile::Result loaded = namedOnly ? LexiconFile::loadFor(path, named)
                                           : LexiconFile::load(path);
    if (!dataFileLoaded(loaded.status, loaded.reason, path, m_settings.lexiconPath.has_value(),
                        u"lexicon"_s, u"verbs have no gloss"_s))
        return !m_settings.lexiconPath.has_value();
    m_lexicon = std::move(loaded.lexicon);
    reportSkipped(path, m_lexicon.skippedLines());
    if (!loaded.frequencySkippedLines.isEmpty())
        reportSkipped(
            QFileInfo(path).dir().filePath(QString::fromUtf16(LexiconFile::FrequencyFileName)),
            loaded.frequencySkippedLines);
    m_lexicon.completeGrammar(m_grammar);
    return true;
}

void CliRunner::writeOutput()
{
    if (m_output.isEmpty())
        return;
    write(m_out, m_output);
    m_output.resize(0);
}

void CliRunner::writeErr(const QString &line)
{
    write(m_err, (line + u'\n').toUtf8());
}

void CliRunner::write(QIODevice *device, QByteArrayView bytes)
{
    if (m_writeError)
        return;
    // A write the reader took part of is no error yet; the rest, sent again, fails with
    // the reason (a closed pipe, a full disk) or goes through.
    while (!bytes.isEmpty()) {
        const qint64 written = device->write(bytes.data(), bytes.size());
        if (written <= 0) {
            const QString reason = device->errorString();
            m_writeError = reason.isEmpty() ? u"unknown error"_s : reason;
            return;
        }
        bytes = bytes.sliced(written);
    }
}

int CliRunner::finish(int status)
{
    if (!m_writeError)
        return status;
    // Standard error may be what failed; then nothing more can be said.
    m_err->write((u"morvelka-cli: write error: "_s + *m_writeError + u'\n').toUtf8());
    return WriteError;
}

} // namespace mrk
