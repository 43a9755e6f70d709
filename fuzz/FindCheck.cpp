/*
 * Cuts the input into a verb list, a text, a grammar and a spelling table, builds one form index
 * from them and searches it for the text. Each analysis found is then compared with the form table
 * of its verb. The same index and text go on to readFailure, which runs the reader line by line
 * and checks the spans it returns. Both methods stop at the first broken promise and return it as
 * text; an empty string means that all held.
 */
#include "FindCheck.h"

#include "FindText.h"
#include "FormIndex.h"
#include "ReaderGrammar.h"
#include "TextReader.h"

#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FindCheck::failure(QByteArrayView bytes)
{
    // For the bytes "a", 0, "b", 0, "c", 0, "d" the list is "a", the text "b", the grammar "c" and
    // the spelling "d"; a further 0x00 stays inside the spelling bytes.
    const qsizetype split = bytes.indexOf('\0');
    const VerbList list = split < 0 ? VerbList{u"raftan"_s, u"row"_s,        u"kardan"_s,
                                               u"kon"_s,    u"bar gaštan"_s, u"gard"_s}
                                    : readVerbList(bytes.first(split));
    QByteArrayView utf8 = split < 0 ? bytes : bytes.sliced(split + 1);
    // The grammar and spelling files after the text, each after its own 0x00.
    QByteArrayView grammarBytes;
    QByteArrayView spellingBytes;
    if (split >= 0) {
        if (const qsizetype end = utf8.indexOf('\0'); end >= 0) {
            grammarBytes = utf8.sliced(end + 1);
            utf8 = utf8.first(end);
            if (const qsizetype next = grammarBytes.indexOf('\0'); next >= 0) {
                spellingBytes = grammarBytes.sliced(next + 1);
                grammarBytes = grammarBytes.first(next);
            }
        }
    }
    // Stateless makes a sequence cut off at the end of the text an error, where a stateful decoder
    // would hold it back for a next call. The conversion runs when the result becomes a QString,
    // so hasError() has to be asked after that line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(utf8);
    const bool valid = !decoder.hasError();
    // The embedding, override and isolate controls, with the marks that close them.
    const bool controls = text.contains(QRegularExpression(u"[\u202a-\u202e\u2066-\u2069]"_s));

    FormIndex index(list, readSpellingTable(spellingBytes), readGrammarTable(grammarBytes));
    const FindResult found = index.find(text);
    if ((!valid || controls) && (!found.analyses.isEmpty() || !found.suggestions.isEmpty()))
        return u"a text with invalid UTF-8 or a direction control found something"_s;
    if (!found.analyses.isEmpty() && !found.suggestions.isEmpty())
        return u"suggestions beside analyses"_s;
    if (found.suggestions.size() > FormIndex::MaxSuggestions)
        return u"more than %1 suggestions"_s.arg(FormIndex::MaxSuggestions);
    // Compared as an optional, so a text without a normalised form matches only an analysis whose
    // form has none either.
    const std::optional<QString> key = FindText::normalised(text);
    for (const FormAnalysis &analysis : found.analyses) {
        if (FindText::normalised(analysis.form) != key)
            return u"the form %1 does not compare as the text"_s.arg(analysis.form);
        // An infinitive is held only to the comparison above, not to a cell of the table.
        if (analysis.infinitive)
            continue;
        const FormTable forms = index.forms(analysis.verb);
        // The analysis carries the cell's key and the script it matched in, so the form is looked
        // up again from the verb and must be equal exactly, not just after normalising.
        const FormCell &cell = forms.cell(analysis.key);
        const QString &written = analysis.script == Script::Latin ? cell.latin : cell.persian;
        if (written != analysis.form)
            return u"%1 is not the form of %2 in its cell (%3)"_s.arg(analysis.form, analysis.verb,
                                                                      written);
    }
    return readFailure(index, text);
}

QString FindCheck::readFailure(FormIndex &index, const QString &text)
{
    // The reader, as --read runs it, on each line of the text: its verbs stand in order,
    // apart, inside the line, each a text of the line with a reading.
    const ReaderGrammar grammar = ReaderGrammar::fromBytes(
        "light-verb\tkardan\nfunction\t\xd8\xb1\xd8\xa7\ncommon\tkardan\n");
    // The grammar here is a small fixed one; the grammar bytes of the input reach the reader only
    // through the index.
    TextReader reader(index, grammar);
    for (const QString &line : text.split(u'\n')) {
        const QList<ReadVerb> verbs = reader.read(line);
        const QList<uint> points = line.toUcs4();
        // Two running ends, as the offsets differ after a character above U+FFFF: a verb right
        // behind one such character starts at unit 2 but at code point 1.
        qsizetype end = 0;
        qsizetype codePointEnd = 0;
        for (const ReadVerb &verb : verbs) {
            // Tested before the line is sliced, because sliced() needs a range inside the string.
            // A verb may start exactly where the last one ended, but may not be empty.
            if (verb.start < end || verb.end <= verb.start || verb.end > line.size())
                return u"a verb's span %1-%2 overlaps or leaves the line"_s.arg(verb.start)
                    .arg(verb.end);
            if (verb.text != line.sliced(verb.start, verb.end - verb.start))
                return u"a verb's text is not the line's between its offsets"_s;
            // The bounds stand first, so that a codePointEnd beyond the line ends the condition
            // before the conversion reads from points.
            if (verb.codePointStart < codePointEnd || verb.codePointEnd > points.size()
                || QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData())
                                         + verb.codePointStart,
                                     verb.codePointEnd - verb.codePointStart)
                       != verb.text)
                return u"a verb's code points are not its text"_s;
            if (verb.analyses.isEmpty())
                return u"a verb without a reading"_s;
            for (const ReadAnalysis &analysis : verb.analyses) {
                if (analysis.verb.isEmpty() || analysis.infinitive.isEmpty())
                    return u"a reading without its verb or infinitive"_s;
            }
            // Moved on only once the verb has passed, so the next one is measured against a
            // checked span.
            end = verb.end;
            codePointEnd = verb.codePointEnd;
        }
    }
    return QString();
}

} // namespace mrk
