#include "CliRunner.h"

#include "InputCheck.h"
#include "JsonFormat.h"
#include "LineReader.h"
#include "ParadigmBuilder.h"
#include "TableFormat.h"
#include "VerbListFile.h"

#include <QCommandLineParser>
#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr auto Usage =
    u"Usage: morvelka-cli [--verblist FILE] [--json] [INPUT...]\n"
    u"Conjugates Persian verbs written in the Latin transliteration (â, š, ž, x).\n"
    u"\n"
    u"Each INPUT is one text as it would be typed into the input box, such as\n"
    u"\"raftan\" or \"dust dâštan\". Without INPUT, inputs are read from standard\n"
    u"input, one a line.\n"
    u"\n"
    u"Options:\n"
    u"  --verblist FILE  read present stems from FILE instead of the verblist.csv\n"
    u"                   beside this program\n"
    u"  --json           print one JSON object a line for each input\n"
    u"  -h, --help       print this help and exit\n"
    u"\n"
    u"Exit status: 0 when every input was conjugated, 1 when an input was rejected,\n"
    u"2 on a usage error or a verb list that cannot be read.\n";

// Records are written once this much has gathered, even while more input lines wait.
constexpr qsizetype OutputChunk = 64 * 1024;

} // namespace

CliRunner::CliRunner(QIODevice *in, QIODevice *out, QIODevice *err)
    : m_in(in)
    , m_out(out)
    , m_err(err)
{}

int CliRunner::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption verblistOption(u"verblist"_s, QString(), u"FILE"_s);
    const QCommandLineOption jsonOption(u"json"_s);
    const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s});
    parser.addOptions({verblistOption, jsonOption, helpOption});

    if (!parser.parse(arguments)) {
        writeErr(u"morvelka-cli: "_s + parser.errorText());
        writeErr(u"Try 'morvelka-cli --help' for more information."_s);
        return UsageOrVerbListError;
    }
    if (parser.isSet(helpOption)) {
        m_out->write(QString::fromUtf16(Usage).toUtf8());
        return Ok;
    }

    const QString path = parser.isSet(verblistOption) ? parser.value(verblistOption)
                                                      : VerbListFile::defaultPath();
    VerbListFile::Result loaded = VerbListFile::load(path);
    if (loaded.status != VerbListFile::Status::Loaded) {
        const QString what = loaded.status == VerbListFile::Status::Missing
                                 ? u"verb list not found"_s
                                 : u"cannot read verb list"_s;
        writeErr(u"morvelka-cli: %1: \"%2\": %3"_s.arg(what, path, loaded.reason));
        return UsageOrVerbListError;
    }
    m_verbList = std::move(loaded.list);
    if (parser.isSet(jsonOption))
        m_format = std::make_unique<JsonFormat>();
    else
        m_format = std::make_unique<TableFormat>();
    m_output.reserve(2 * OutputChunk);

    bool allAccepted = true;
    const QStringList inputs = parser.positionalArguments();
    if (!inputs.isEmpty()) {
        for (const QString &input : inputs) {
            allAccepted = conjugate(input) && allAccepted;
            if (m_output.size() >= OutputChunk)
                writeOutput();
        }
    } else {
        LineReader lines(m_in);
        QByteArrayView line;
        while (lines.readLine(line)) {
            allAccepted = conjugate(QString::fromUtf8(line)) && allAccepted;
            // Answer before waiting for the next line, so that a program feeding lines
            // one at a time reads each answer; while whole lines wait, gather records.
            if (!lines.hasCompleteLine() || m_output.size() >= OutputChunk)
                writeOutput();
        }
    }
    writeOutput();
    return allAccepted ? Ok : InputRejected;
}

bool CliRunner::conjugate(const QString &input)
{
    if (const auto message = InputCheck::rejection(input)) {
        writeOutput(); // the records before it come first on a shared terminal
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(input, *message));
        return false;
    }
    m_record.input = input;
    conjugateVerb(input, m_verbList, m_record.grid);
    m_format->append(m_output, m_record);
    return true;
}

void CliRunner::writeOutput()
{
    if (m_output.isEmpty())
        return;
    m_out->write(m_output);
    m_output.resize(0);
}

void CliRunner::writeErr(const QString &line)
{
    m_err->write((line + u'\n').toUtf8());
}

} // namespace mrk
