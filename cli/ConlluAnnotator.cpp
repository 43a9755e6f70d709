#include "ConlluAnnotator.h"

#include "ReadAnalysis.h"
#include "TextReader.h"

#include <QList>
#include <QMap>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

struct TokenLine
{
    qsizetype line;  // in the block's lines
    qsizetype first; // the word numbers it covers
    qsizetype last;
    bool multiword;
    qsizetype start = 0; // its code points in the sentence's text
    qsizetype end = 0;
};

QList<QByteArray> fieldsOf(QByteArrayView line)
{
    return line.toByteArray().split('\t');
}

} // namespace

QString ConlluAnnotator::pastStemOf(const ReadAnalysis &analysis)
{
    QString last = analysis.infinitive.section(u' ', -1);
    if (last.endsWith(u'\u0646'))
        last.chop(1);
    return last;
}

QByteArray ConlluAnnotator::featsOf(const ReadAnalysis &a, Role role)
{
    const bool participle = role == Role::Participle;
    QMap<QByteArray, QByteArray> feats; // sorted by name, as CoNLL-U orders them
    static const QStringList persons{u"1st person singular"_s, u"2nd person singular"_s,
                                     u"3rd person singular"_s, u"1st person plural"_s,
                                     u"2nd person plural"_s,   u"3rd person plural"_s};
    const qsizetype person = persons.indexOf(a.person);
    if (person >= 0 && !participle) {
        feats.insert("Person", QByteArray::number(person % 3 + 1));
        feats.insert("Number", person < 3 ? "Sing" : "Plur");
    }
    if (a.polarity == Polarity::Negative)
        feats.insert("Polarity", "Neg");
    const QString &t = a.tense;
    if (role == Role::Auxiliary) {
        // An auxiliary carries the person and the polarity of its form, as the treebanks
        // give them (خواهم, است after رفته).
    } else if (a.voice == Voice::Passive) {
        feats.insert("Voice", "Pass");
    }
    if (role == Role::Auxiliary) {
    } else if (t == u"Infinitive") {
        feats.insert("VerbForm", "Inf");
    } else if (t == u"Imperative") {
        feats.insert("Mood", "Imp");
        feats.insert("VerbForm", "Fin");
    } else {
        feats.insert("VerbForm", participle ? "Part" : "Fin");
        if (t.contains(u"Subjunctive"))
            feats.insert("Mood", "Sub");
        if (t.contains(u"Future") && t != u"Present-Future")
            feats.insert("Tense", "Fut");
        else if (t.startsWith(u"Present"))
            feats.insert("Tense", "Pres");
        else
            feats.insert("Tense", "Past");
    }
    QByteArrayList out;
    for (auto f = feats.cbegin(); f != feats.cend(); ++f)
        out.append(f.key() + '=' + f.value());
    return out.join('|');
}

QByteArray ConlluAnnotator::annotate(QByteArrayView conllu)
{
    // The lines with their ends, so that each is written back as it came.
    QList<QByteArrayView> lines;
    for (qsizetype at = 0; at < conllu.size();) {
        qsizetype end = conllu.indexOf('\n', at);
        end = end < 0 ? conllu.size() : end + 1;
        lines.append(conllu.sliced(at, end - at));
        at = end;
    }
    QByteArray out;
    out.reserve(conllu.size() + conllu.size() / 8);
    const auto content = [](QByteArrayView line) {
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    qsizetype i = 0;
    while (i < lines.size()) {
        // One sentence: up to a blank line.
        qsizetype end = i;
        while (end < lines.size() && !content(lines[end]).trimmed().isEmpty())
            ++end;
        QList<QByteArray> block;
        for (qsizetype k = i; k < end; ++k)
            block.append(lines[k].toByteArray());
        // Its text, token by token, and where each token stands in it.
        QString text;
        QList<TokenLine> tokens;
        qsizetype coveredUntil = 0;
        qsizetype codePoints = 0;
        for (qsizetype k = 0; k < block.size(); ++k) {
            const QByteArrayView line = content(block[k]);
            if (line.startsWith('#'))
                continue;
            const QList<QByteArray> f = fieldsOf(line);
            if (f.size() != 10)
                continue;
            const QByteArray &id = f[0];
            TokenLine token{k, 0, 0, false};
            if (id.contains('.'))
                continue; // an empty node is no token of the text
            if (const qsizetype dash = id.indexOf('-'); dash > 0) {
                token.first = id.left(dash).toLongLong();
                token.last = id.mid(dash + 1).toLongLong();
                token.multiword = true;
                coveredUntil = token.last;
            } else {
                token.first = token.last = id.toLongLong();
                if (token.first <= coveredUntil) {
                    token.multiword = false;
                    token.start = -1; // a word inside a multiword token: its span is the token's
                    tokens.append(token);
                    continue;
                }
            }
            const QString form = QString::fromUtf8(f[1]);
            token.start = codePoints;
            codePoints += form.toUcs4().size();
            token.end = codePoints;
            text += form;
            if (!f[9].split('|').contains("SpaceAfter=No")) {
                text += u' ';
                ++codePoints;
            }
            tokens.append(token);
        }
        // The words' spans, a multiword token's words taking the token's.
        QMap<qsizetype, std::pair<qsizetype, qsizetype>> spanOfWord;
        QMap<qsizetype, qsizetype> lineOfWord;
        for (const TokenLine &token : std::as_const(tokens)) {
            if (token.multiword) {
                for (qsizetype w = token.first; w <= token.last; ++w)
                    spanOfWord.insert(w, {token.start, token.end});
            } else if (token.start >= 0) {
                spanOfWord.insert(token.first, {token.start, token.end});
                lineOfWord.insert(token.first, token.line);
            } else {
                lineOfWord.insert(token.first, token.line);
            }
        }
        const QList<ReadVerb> verbs = m_reader.read(text);
        const QList<TextTokenizer::Word> words = m_reader.words();
        // What to write into a word's LEMMA and FEATS.
        QMap<qsizetype, std::pair<QByteArray, QByteArray>> filled;
        for (const ReadVerb &verb : verbs) {
            if (verb.analyses.isEmpty())
                continue;
            const ReadAnalysis &best = verb.analyses.first();
            // The non-verbal word of a compound stays as it is: the verb's words begin at
            // the lexical word or at an auxiliary before it.
            for (const qsizetype w : verb.words) {
                const TextTokenizer::Word &word = words[w];
                const bool lexical = w == verb.lexicalWord;
                if (!lexical && best.verb.contains(u' ') && w == verb.words.first())
                    continue;
                QString lemma = pastStemOf(best);
                Role role = Role::Lexical;
                if (!lexical) {
                    const QList<ReadVerb> alone = m_reader.read(word.text);
                    if (alone.isEmpty() || alone.first().analyses.isEmpty())
                        continue;
                    lemma = pastStemOf(alone.first().analyses.first());
                    role = Role::Auxiliary;
                } else if (verb.words.size() > 1 && w != verb.words.last()
                           && word.text.endsWith(u'\u0647')) {
                    // A participle before an auxiliary or šodan (رفته است, نوشته شد).
                    role = Role::Participle;
                }
                // The first word of the sentence whose span holds this word's start.
                for (auto span = spanOfWord.cbegin(); span != spanOfWord.cend(); ++span) {
                    if (span->first <= word.codePointStart && word.codePointStart < span->second) {
                        if (!filled.contains(span.key()))
                            filled.insert(span.key(), {lemma.toUtf8(), featsOf(best, role)});
                        break;
                    }
                }
            }
        }
        for (auto fill = filled.cbegin(); fill != filled.cend(); ++fill) {
            const qsizetype k = lineOfWord.value(fill.key(), -1);
            if (k < 0)
                continue;
            QByteArrayView line = block[k];
            QByteArray ending;
            while (line.endsWith('\n') || line.endsWith('\r')) {
                ending.prepend(line.back());
                line.chop(1);
            }
            QList<QByteArray> f = fieldsOf(line);
            f[2] = fill->first;
            f[5] = fill->second.isEmpty() ? QByteArray("_") : fill->second;
            block[k] = f.join('\t') + ending;
        }
        for (const QByteArray &line : std::as_const(block))
            out += line;
        // The blank lines after it, as they are.
        i = end;
        while (i < lines.size() && content(lines[i]).trimmed().isEmpty())
            out += lines[i++];
    }
    return out;
}

} // namespace mrk
