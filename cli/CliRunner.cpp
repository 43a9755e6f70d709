#include "CliRunner.h"

#include "InputCheck.h"
#include "ParadigmBuilder.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "VerbListFile.h"

#include <QCommandLineParser>

#include <stdio.h>

#include <algorithm>
#include <cstdlib>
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

    const bool json = parser.isSet(jsonOption);
    bool allAccepted = true;
    bool first = true;
    const QStringList inputs = parser.positionalArguments();
    if (!inputs.isEmpty()) {
        for (const QString &input : inputs) {
            if (conjugate(input, loaded.list, json, first))
                first = false;
            else
                allAccepted = false;
        }
    } else {
        std::string line;
        while (readLine(m_in, line)) {
            const QString input = QString::fromUtf8(line.data(), qsizetype(line.size()));
            if (conjugate(input, loaded.list, json, first))
                first = false;
            else
                allAccepted = false;
            std::fflush(m_out); // a script that feeds lines one by one reads each answer
        }
    }
    std::fflush(m_out);
    return allAccepted ? Ok : InputRejected;
}

bool CliRunner::conjugate(const QString &input, const VerbList &list, bool json, bool first)
{
    if (const auto message = InputCheck::rejection(input)) {
        std::fflush(m_out);
        writeErr(u"morvelka-cli: \"%1\": %2"_s.arg(input, *message));
        return false;
    }
    const ConjugationGrid grid = conjugateVerb(input, list);
    if (json) {
        write(m_out, formatJson(input, grid));
    } else {
        if (!first)
            write(m_out, "\n");
        write(m_out, formatTable(input, grid));
    }
    return true;
}

void CliRunner::writeErr(const QString &line)
{
    write(m_err, (line + u'\n').toUtf8());
    std::fflush(m_err);
}

QByteArray CliRunner::formatTable(const QString &input, const ConjugationGrid &grid)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    qsizetype pronounWidth = 0;
    for (const QString &pronoun : pronouns)
        pronounWidth = std::max(pronounWidth, pronoun.size());

    QString out = input + u'\n';
    for (const auto &row : TenseCatalogue::captionRows()) {
        std::vector<qsizetype> widths;
        for (int tense : row) {
            qsizetype width = TenseCatalogue::tense(tense).caption.size();
            for (const QString &form : grid.column(tense))
                width = std::max(width, form.size());
            widths.push_back(width);
        }
        auto line = [&](const QString &first, auto cell) {
            QString text = first.leftJustified(pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i)
                text += u"  "_s + cell(row[i]).leftJustified(widths[i]);
            while (text.endsWith(u' '))
                text.chop(1);
            out += text + u'\n';
        };
        out += u'\n';
        line(QString(), [](int tense) { return TenseCatalogue::tense(tense).caption; });
        for (int person = 0; person < PersonCount; ++person) {
            line(pronouns[std::size_t(person)], [&](int tense) {
                return person < grid.rowCount(tense) ? grid.text(tense, person) : QString();
            });
        }
    }
    return out.toUtf8();
}

QByteArray CliRunner::formatJson(const QString &input, const ConjugationGrid &grid)
{
    // Written directly rather than through QJsonDocument, which costs ten times as much
    // per record; the keys keep the order a reader expects: input, then tenses; name,
    // then forms.
    QByteArray out;
    out.reserve(4096);
    out += "{\"input\":";
    appendJsonString(out, input);
    out += ",\"tenses\":[";
    for (const Tense &tense : TenseCatalogue::tenses()) {
        if (tense.index > 0)
            out += ',';
        out += "{\"name\":";
        appendJsonString(out, tense.caption);
        out += ",\"forms\":[";
        const QStringList &forms = grid.column(tense.index);
        for (qsizetype i = 0; i < forms.size(); ++i) {
            if (i > 0)
                out += ',';
            appendJsonString(out, forms.at(i));
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

void CliRunner::appendJsonString(QByteArray &out, const QString &text)
{
    // UTF-16 to UTF-8 with JSON's escapes, in one pass into the output's own buffer.
    static constexpr char hex[] = "0123456789abcdef";
    const qsizetype start = out.size();
    out.resize(start + 2 + text.size() * 6); // the longest a code unit can grow to
    char *p = out.data() + start;
    *p++ = '"';
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = s + text.size();
    while (s < end) {
        char32_t c = *s++;
        if (c < 0x80) {
            if (c == u'"' || c == u'\\') {
                *p++ = '\\';
                *p++ = char(c);
            } else if (c >= 0x20) {
                *p++ = char(c);
            } else if (c == u'\n') {
                *p++ = '\\';
                *p++ = 'n';
            } else if (c == u'\r') {
                *p++ = '\\';
                *p++ = 'r';
            } else if (c == u'\t') {
                *p++ = '\\';
                *p++ = 't';
            } else {
                *p++ = '\\';
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hex[c >> 4];
                *p++ = hex[c & 0xF];
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            c = QChar::surrogateToUcs4(char16_t(c), *s++);
        } else if (QChar::isSurrogate(c)) {
            c = QChar::ReplacementCharacter; // a lone half of a pair is no character
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *p++ = char(0x80 | (c & 0x3F));
    }
    *p++ = '"';
    out.resize(p - out.constData());
}

} // namespace mrk
