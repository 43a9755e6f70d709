/*
 * Runs a practice session over a pair of streams. The verbs are conjugated into tables, a Drill
 * picks prompts from them, and each line read is judged and answered with the verdict and the next
 * prompt, as text or as one JSON object a line. The scheduler comes from the progress file, moves
 * into the Drill and is saved from there after an answer, before the reply goes out. The ranking
 * and the gloss provider are optional, and have to be set before run() to count.
 */
#include "CliPractice.h"

#include "Conjugation.h"
#include "FormIndex.h"
#include "InputCheck.h"
#include "JsonFormat.h"
#include "LineReader.h"
#include "ProgressFile.h"
#include "TerminalText.h"
#include "TransliterationKeys.h"

#include <QDir>
#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Writes one "key":value pair without a comma, which is left to the caller. The key goes out as it
// is, so it must need no escaping; the value is quoted and escaped by appendString.
void appendKey(QByteArray &out, const char *key, const QString &value)
{
    out += '"';
    out += key;
    out += "\":";
    JsonFormat::appendString(out, value);
}

void appendPromptObject(QByteArray &out, const Drill::Prompt &prompt)
{
    out += '{';
    appendKey(out, "verb", prompt.verb);
    if (!prompt.gloss.isEmpty()) {
        out += ',';
        appendKey(out, "gloss", prompt.gloss);
    }
    // Here the tense and person are what is asked, so they are null rather than given away. The
    // form and its Persian spelling follow further down for this kind of prompt only, since in the
    // other kind they are the answer.
    if (prompt.asksCell) {
        out += ",\"ask\":\"cell\",\"tense\":null,\"person\":null";
    } else {
        out += ',';
        appendKey(out, "tense", DrillChoice::rowName(prompt.key.row));
        out += ',';
        appendKey(out, "person", DrillChoice::personName(prompt.key.person));
    }
    out += ',';
    appendKey(out, "polarity", nameOf(prompt.key.table.polarity));
    out += ',';
    appendKey(out, "register", nameOf(prompt.key.table.formRegister));
    out += ',';
    appendKey(out, "voice", nameOf(prompt.key.table.voice));
    if (prompt.asksCell) {
        out += ',';
        appendKey(out, "form", prompt.form);
        out += ',';
        appendKey(out, "persian", prompt.persian);
    }
    out += ',';
    appendKey(out, "text", prompt.text());
    out += '}';
}

} // namespace

// Keeps references, not copies: the settings, list and both tables must outlive this object.
CliPractice::CliPractice(const CliSettings &settings, const VerbList &list,
                         const SpellingTable &spellings, const GrammarTable &grammar)
    : m_settings(settings)
    , m_list(list)
    , m_spellings(spellings)
    , m_grammar(grammar)
{}

void CliPractice::setRanking(DrillChoice::Ranking ranking)
{
    m_ranking = std::move(ranking);
}

void CliPractice::setGlossProvider(Drill::GlossProvider provider)
{
    m_gloss = std::move(provider);
}

// No prompt is written as {"prompt":null}, so that a front end still gets an object to read.
void CliPractice::appendPrompt(QByteArray &out, const std::optional<Drill::Prompt> &prompt)
{
    out += "{\"prompt\":";
    if (prompt)
        appendPromptObject(out, *prompt);
    else
        out += "null";
    out += "}\n";
}

void CliPractice::appendResult(QByteArray &out, const Drill::Result &result,
                               const std::optional<Drill::Prompt> &next)
{
    out += '{';
    appendKey(out, "answer", result.answer);
    out += result.correct ? ",\"correct\":true," : ",\"correct\":false,";
    appendKey(out, "form", result.form);
    out += ',';
    appendKey(out, "persian", result.persian);
    out += ',';
    appendKey(out, "ipa", result.ipa);
    out += ",\"differs\":";
    if (result.difference.isEmpty())
        out += "null";
    else
        JsonFormat::appendString(out, result.difference);
    out += ',';
    appendKey(out, "feedback", result.feedback);
    out += ",\"next\":";
    if (next)
        appendPromptObject(out, *next);
    else
        out += "null";
    out += "}\n";
}

// Status 3 means that a write failed, and each failed write ends the run at once;
// CliRunner::finish() then returns its own WriteError instead.
int CliPractice::run(QIODevice *in, const Write &out, const WriteLine &err)
{
    const CliSettings::Practice &options = m_settings.drill;
    bool allAccepted = true;
    QStringList verbs = m_settings.inputs;
    if (verbs.isEmpty())
        verbs = DrillChoice::mostFrequent(m_list, options.most, m_ranking);
    QList<FormTable> tables;
    for (const QString &verb : std::as_const(verbs)) {
        QString typed = verb;
        // The digits are read as letters in a copy, so that a message below can quote the verb as
        // it was given.
        if (!m_settings.literalDigits) {
            for (QChar &c : typed)
                c = QChar(TransliterationKeys::map(c.unicode()));
        }
        // A rejected verb is named and left out while the others go on; it still makes the final
        // status 1. Both texts go into one arg() call, so that a %2 inside the verb is not taken
        // for a placeholder.
        if (const auto message = InputCheck::rejection(typed)) {
            if (!err(u"morvelka-cli: \"%1\": %2"_s.arg(TerminalText::quoted(verb), *message)))
                return 3;
            allAccepted = false;
            continue;
        }
        tables.append(
            Conjugation(typed, m_list, &m_spellings, &m_grammar, {m_settings.formRegister})
                .table());
    }

    // Rows and persons keep DrillChoice's own defaults when none were chosen; the other fields are
    // set from the settings in any case.
    DrillChoice choice;
    if (!options.rows.isEmpty())
        choice.rows = options.rows;
    if (!options.persons.isEmpty())
        choice.persons = options.persons;
    choice.polarities = options.polarities;
    choice.registers = {m_settings.formRegister};
    choice.voices = {m_settings.voice};
    choice.ask = options.ask;

    const QString path = options.progressPath ? *options.progressPath : ProgressFile::defaultPath();
    ProgressFile::Loaded progress = ProgressFile::load(path);
    // A message from loading does not stop the practice; only failing to write it does.
    if (!progress.message.isEmpty() && !err(u"morvelka-cli: "_s + progress.message))
        return 3;
    Drill drill(std::move(tables), choice, std::move(progress.scheduler));
    // Every spelling Find reads as the cell counts; built on the first answer that needs it.
    FormIndex index(m_list, m_spellings, m_grammar);
    drill.setFormIndex(&index);
    // A given seed is used as it is, even 0; without one each run draws its own.
    drill.setSeed(options.seed ? *options.seed : QRandomGenerator::global()->generate());
    if (m_gloss)
        drill.setGlossProvider(m_gloss);

    const bool json = m_settings.format == CliSettings::Format::Json;
    std::optional<Drill::Prompt> prompt = drill.next();
    QByteArray bytes;
    // In JSON the null prompt goes to the output before the error line, so that a front end learns
    // of the end there too.
    if (!prompt) {
        if (json) {
            appendPrompt(bytes, prompt);
            if (!out(bytes))
                return 3;
        }
        return err(u"morvelka-cli: nothing to practise: no cell of the tenses and persons "
                   u"chosen holds a form"_s)
                   ? 1
                   : 3;
    }
    const auto promptText = [](const Drill::Prompt &shown) {
        return (shown.text() + u"\n> "_s).toUtf8();
    };
    if (json)
        appendPrompt(bytes, prompt);
    else
        bytes = promptText(*prompt);
    if (!out(bytes))
        return 3;

    // After the first failed save no other is tried, so the message appears once and the drill
    // goes on without saving.
    bool saveFailed = false;
    LineReader lines(in);
    QByteArrayView line;
    while (prompt) {
        const LineReader::Result read = lines.readLine(line);
        if (read == LineReader::Result::End)
            break;
        const QString answer = QString::fromUtf8(line).trimmed();
        // An empty line, or one of spaces alone, gives the prompt up instead of counting as a
        // typed answer.
        const Drill::Result result = answer.isEmpty() ? drill.giveUp() : drill.answer(answer);
        if (progress.writable && !saveFailed) {
            if (const auto failed = ProgressFile::save(path, drill.scheduler())) {
                saveFailed = true;
                if (!err(u"morvelka-cli: the practice progress could not be saved to \"%1\": %2"_s
                             .arg(QDir::toNativeSeparators(path), *failed)))
                    return 3;
            }
        }
        // A count of 0 sets no limit. With a count of 3, no further prompt is drawn once asked()
        // is 3: the reply then carries no next prompt and the loop ends.
        prompt = options.count > 0 && drill.asked() >= options.count ? std::nullopt : drill.next();
        bytes.clear();
        if (json) {
            appendResult(bytes, result, prompt);
        } else {
            bytes = (result.feedback + u"\n"_s
                     + u"%1 of %2 right, %3 due\n\n"_s.arg(drill.right())
                           .arg(drill.asked())
                           .arg(drill.dueCount()))
                        .toUtf8();
            if (prompt)
                bytes += promptText(*prompt);
        }
        if (!out(bytes))
            return 3;
    }
    // JSON output gets no summary, as it would be a line that is not an object. The leading line
    // break leaves the "> " of a prompt that the end of the input left unanswered.
    if (!json) {
        const QByteArray summary = ((drill.asked() == 1 ? u"\nPractised %1 prompt, %2 right.\n"_s
                                                        : u"\nPractised %1 prompts, %2 right.\n"_s)
                                        .arg(drill.asked())
                                        .arg(drill.right()))
                                       .toUtf8();
        if (!out(summary))
            return 3;
    }
    // Wrong answers do not change the status; a rejected verb does, even after a full practice.
    return allAccepted ? 0 : 1;
}

} // namespace mrk
