/*
 * Appends one find result to the caller's buffer, either as tab-separated lines or as one JSON
 * object on a line of its own. Neither writer keeps state or clears the buffer, so results for
 * several texts can follow one another in it. The table drops what is empty and falls back to a
 * "not found" line, while the JSON writes its four top-level keys every time, with empty arrays
 * where there is nothing.
 */
#include "FindFormat.h"

#include "JsonFormat.h"
#include "TerminalText.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

void FindFormat::appendTable(QByteArray &out, const FindResult &result)
{
    QString input;
    TerminalText::appendEscaped(input, result.input);
    for (const VerbMeaning &meaning : result.meanings)
        out +=
            (QStringList{input, u"means"_s, meaning.verb, meaning.infinitive, meaning.gloss}.join(
                 u'\t')
             + u'\n')
                .toUtf8();
    // Meanings alone count as a find: their lines are already written, so neither "not found" nor
    // the suggestions follow them.
    if (result.analyses.isEmpty()) {
        if (!result.meanings.isEmpty())
            return;
        QString line = input + u"\tnot found"_s;
        if (!result.suggestions.isEmpty())
            line += u"\tdid you mean: "_s + result.suggestions.join(u", "_s);
        out += (line + u'\n').toUtf8();
        return;
    }
    for (const FormAnalysis &analysis : result.analyses) {
        const TableKey &table = analysis.key.table;
        // Nine fields in a fixed order; the "-" placeholders keep a missing person or gloss from
        // leaving a column empty.
        const QStringList fields{input,
                                 analysis.verb,
                                 analysis.rowName(),
                                 analysis.infinitive ? u"-"_s : analysis.personName(),
                                 nameOf(table.polarity),
                                 nameOf(table.formRegister),
                                 nameOf(table.voice),
                                 analysis.form,
                                 analysis.gloss.isEmpty() ? u"-"_s : analysis.gloss};
        out += (fields.join(u'\t') + u'\n').toUtf8();
    }
}

void FindFormat::appendJson(QByteArray &out, const FindResult &result)
{
    out += "{\"input\":";
    // Takes the raw input, since appendString() does the JSON escaping itself.
    JsonFormat::appendString(out, result.input);
    out += ",\"analyses\":[";
    bool first = true;
    for (const FormAnalysis &analysis : result.analyses) {
        if (!first)
            out += ',';
        first = false;
        const TableKey &table = analysis.key.table;
        out += "{\"verb\":";
        JsonFormat::appendString(out, analysis.verb);
        // The infinitive in Persian script; null when there is no Persian.
        out += ",\"infinitive\":";
        if (analysis.infinitivePersian.isEmpty())
            out += "null";
        else
            JsonFormat::appendString(out, analysis.infinitivePersian);
        out += ",\"tense\":";
        JsonFormat::appendString(out, analysis.rowName());
        out += ",\"person\":";
        if (analysis.infinitive)
            out += "null";
        else
            JsonFormat::appendString(out, analysis.personName());
        out += ",\"polarity\":";
        JsonFormat::appendString(out, nameOf(table.polarity));
        out += ",\"register\":";
        JsonFormat::appendString(out, nameOf(table.formRegister));
        out += ",\"voice\":";
        JsonFormat::appendString(out, nameOf(table.voice));
        out += ",\"form\":";
        JsonFormat::appendString(out, analysis.form);
        out += ",\"gloss\":";
        // Tests for null, not empty: an empty but non-null gloss is written as "", where the table
        // shows "-" for both.
        if (analysis.gloss.isNull())
            out += "null";
        else
            JsonFormat::appendString(out, analysis.gloss);
        out += '}';
    }
    out += "],\"suggestions\":[";
    // Without this reset, a result with analyses would start its suggestions with a comma.
    first = true;
    // Written even when there are analyses or meanings, unlike in the table.
    for (const QString &suggestion : result.suggestions) {
        if (!first)
            out += ',';
        first = false;
        JsonFormat::appendString(out, suggestion);
    }
    out += "],\"meanings\":[";
    first = true;
    for (const VerbMeaning &meaning : result.meanings) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"verb\":";
        JsonFormat::appendString(out, meaning.verb);
        out += ",\"infinitive\":";
        JsonFormat::appendString(out, meaning.infinitive);
        out += ",\"gloss\":";
        JsonFormat::appendString(out, meaning.gloss);
        out += '}';
    }
    // appendString() escapes line breaks inside texts, so this newline is the object's only one
    // and a reader can split the output by lines.
    out += "]}\n";
}

} // namespace mrk
