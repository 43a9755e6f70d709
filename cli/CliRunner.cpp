#include "CliRunner.h"

#include "InputCheck.h"
#include "JsonFormat.h"
#include "ParadigmBuilder.h"
#include "TableFormat.h"
#include "VerbListFile.h"

#include <QCommandLineParser>

#include <stdio.h>

#include <cstdlib>
#include <memory>
#include <string>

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

// Reads one line from the stream without its LF or CR LF; false at the end of the input.
bool readLine(std::FILE *in, std::string &line)
{
    char *buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&buffer, &capacity, in);
    if (length < 0) {
        std::free(buffer);
        return false;
    }
    line.assign(buffer, std::size_t(length));
    std::free(buffer);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

CliRunner::CliRunner(std::FILE *in, std::FILE *out, std::FILE *err)
    : m_in(in)
    , m_out(out)
    , m_err(err)
{
}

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
        write(m_out, QString::fromUtf16(Usage).toUtf8());
        return Ok;
    }

    const QString path = parser.isSet(verblistOption) ? parser.value(verblistOption)
                                                      : VerbListFile::defaultPath();
    const VerbListFile::Result loaded = VerbListFile::load(path);
    if (loaded.status != VerbListFile::Status::Loaded) {
        const QString what = loaded.status == VerbListFile::Status::Missing
                                 ? u"verb list not found"_s
                                 : u"cannot read verb list"_s;
        writeErr(u"morvelka-cli: %1: \"%2\": %3"_s.arg(what, path, loaded.reason));
        return UsageOrVerbListError;
    }

    std::unique_ptr<OutputFormat> format;
    if (parser.isSet(jsonOption))
        format = std::make_unique<JsonFormat>();
    else
        format = std::make_unique<TableFormat>();
    bool allAccepted = true;
    const QStringList inputs = parser.positionalArguments();
    if (!inputs.isEmpty()) {
        for (const QString &input : inputs)
            allAccepted = conjugate(input, loaded.list, *format) && allAccepted;
    } else {
        std::string line;
        while (readLine(m_in, line)) {
            const QString input = QString::fromUtf8(line.data(), qsizetype(line.size()));
            allAccepted = conjugate(input, loaded.list, *format) && allAccepted;
            std::fflush(m_out); // a script that feeds lines one by one reads each answer
        }
    }
    std::fflush(m_out);
    return allAccepted ? Ok : InputRejected;
}

bool CliRunner::conjugate(const QString &input, const VerbList &list, OutputFormat &format)
{
    if (const auto message = InputCheck::rejection(input)) {
        std::fflush(m_out);
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(input, *message));
        return false;
    }
    m_record.input = input;
    conjugateVerb(input, list, m_record.grid);
    m_output.resize(0);
    format.append(m_output, m_record);
    write(m_out, m_output);
    return true;
}

void CliRunner::writeErr(const QString &line)
{
    write(m_err, (line + u'\n').toUtf8());
    std::fflush(m_err);
}

} // namespace mrk
