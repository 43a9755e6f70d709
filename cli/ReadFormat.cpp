/*
 * Writes the verbs found in one line of text, either as tab-separated lines for a reader or as one
 * JSON object. Both append to the caller's buffer and keep no state between calls. The table shows
 * the first analysis of a verb and counts the others, while the JSON lists them all in the order
 * given.
 */
#include "ReadFormat.h"

#include "JsonFormat.h"
#include "TerminalText.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

void ReadFormat::appendTable(QByteArray &out, qsizetype lineNumber, const QList<ReadVerb> &verbs)
{
    for (const ReadVerb &verb : verbs) {
        // A verb without analyses has no best one to show and gets no line; the JSON keeps it,
        // with an empty list.
        if (verb.analyses.isEmpty())
            continue;
        const ReadAnalysis &best = verb.analyses.first();
        QString text;
        TerminalText::appendEscaped(text, verb.text);
        QStringList fields{
            u"%1:%2-%3"_s.arg(lineNumber).arg(verb.codePointStart).arg(verb.codePointEnd),
            text,
            best.verb,
            best.infinitive,
            best.tense,
            best.person.isEmpty() ? u"-"_s : best.person,
            nameOf(best.polarity),
            best.formRegister,
            nameOf(best.voice)};
        if (best.guessed)
            fields << u"guessed"_s;
        if (const std::optional<QString> gloss = best.gloss())
            fields << u"\u201c"_s + *gloss + u"\u201d"_s;
        // The best analysis is already shown, so three analyses give "(+2 more)".
        if (verb.analyses.size() > 1)
            fields << u"(+%1 more)"_s.arg(verb.analyses.size() - 1);
        out += (fields.join(u'\t') + u'\n').toUtf8();
    }
}

void ReadFormat::appendJson(QByteArray &out, qsizetype lineNumber, const QList<ReadVerb> &verbs)
{
    // A line without verbs still gets its object, with "verbs":[], so each call writes exactly one
    // line.
    out += "{\"line\":" + QByteArray::number(lineNumber) + ",\"verbs\":[";
    bool firstVerb = true;
    for (const ReadVerb &verb : verbs) {
        if (!firstVerb)
            out += ',';
        firstVerb = false;
        out += "{\"start\":" + QByteArray::number(verb.codePointStart)
               + ",\"end\":" + QByteArray::number(verb.codePointEnd) + ",\"text\":";
        JsonFormat::appendString(out, verb.text);
        out += ",\"analyses\":[";
        bool first = true;
        for (const ReadAnalysis &a : verb.analyses) {
            if (!first)
                out += ',';
            first = false;
            out += "{\"verb\":";
            JsonFormat::appendString(out, a.verb);
            out += ",\"infinitive\":";
            JsonFormat::appendString(out, a.infinitive);
            out += ",\"gloss\":";
            // No gloss is null, but a gloss that is present and empty is written as an empty
            // string.
            if (const std::optional<QString> gloss = a.gloss())
                JsonFormat::appendString(out, *gloss);
            else
                out += "null";
            out += ",\"tense\":";
            JsonFormat::appendString(out, a.tense);
            out += ",\"person\":";
            // An empty person becomes null here, where the table puts "-".
            if (a.person.isEmpty())
                out += "null";
            else
                JsonFormat::appendString(out, a.person);
            out += ",\"polarity\":";
            JsonFormat::appendString(out, nameOf(a.polarity));
            out += ",\"register\":";
            JsonFormat::appendString(out, a.formRegister);
            out += ",\"voice\":";
            JsonFormat::appendString(out, nameOf(a.voice));
            out += ",\"form\":";
            JsonFormat::appendString(out, a.form);
            out += ",\"guessed\":";
            out += a.guessed ? "true" : "false";
            out += '}';
        }
        out += "]}";
    }
    out += "]}\n";
}

} // namespace mrk
