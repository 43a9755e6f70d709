/*
 * Parses the reader's word file into the sets, lists and hashes that its queries look up. load
 * fetches the bytes and fromBytes builds a new grammar from them, record by record: the first
 * field names the kind, and the kind fixes how many fields the record must have. A record that
 * fits no kind is noted by its line number and the rest are still read. Order in the file matters
 * for the common verbs and for a modal given twice.
 */
#include "ReaderGrammar.h"

#include "DataLine.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString ReaderGrammar::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

DataFile::Status ReaderGrammar::load(const QString &path, ReaderGrammar &grammar, QString &reason)
{
    const DataFile::Contents contents = DataFile::read(path, MaxBytes);
    reason = contents.reason;
    // Only a loaded file replaces grammar, so a failed load leaves the caller's as it was, while
    // reason is overwritten either way.
    if (contents.status == DataFile::Status::Loaded)
        grammar = fromBytes(contents.bytes);
    return contents.status;
}

ReaderGrammar ReaderGrammar::fromBytes(QByteArrayView bytes)
{
    ReaderGrammar grammar;
    DataLine::forEachRecord(bytes, [&grammar](qsizetype lineNumber, QByteArrayView,
                                              const auto &fields, bool decoded) {
        // An index past the end gives an empty view, so reading the kind is defined even for a
        // record with no fields.
        const auto field = [&fields](qsizetype i) {
            return i < fields.size() ? fields[i] : QStringView();
        };
        const QStringView kind = field(0);
        bool ok = decoded && fields.size() >= 2;
        // Starts at 1 because the kind is checked by the comparisons below. One bad field clears
        // ok, which sends the whole record to the skipped lines.
        for (qsizetype i = 1; ok && i < fields.size(); ++i)
            ok = DataLine::isUsableField(fields[i]) && !DataLine::holdsFormatCharacter(fields[i]);
        if (ok && kind == u"light-verb" && fields.size() == 2) {
            grammar.m_lightVerbs.insert(DataLine::latinField(field(1)));
        } else if (ok && kind == u"motion" && fields.size() == 2) {
            grammar.m_motionVerbs.insert(DataLine::latinField(field(1)));
        } else if (ok && kind == u"function" && fields.size() == 2) {
            grammar.m_functionWords.insert(DataLine::persianField(field(1)));
        } else if (ok && kind == u"preposition" && fields.size() == 2) {
            // Goes into both sets: TextReader bars function words from guessed compounds, yet lets
            // a preposition begin a compound it looks up in the lexicon.
            const QString word = DataLine::persianField(field(1));
            grammar.m_prepositions.insert(word);
            grammar.m_functionWords.insert(word);
        } else if (ok && kind == u"conjunction" && fields.size() == 2) {
            const QString word = DataLine::persianField(field(1));
            grammar.m_conjunctions.insert(word);
            grammar.m_functionWords.insert(word);
        } else if (ok && kind == u"pronoun" && fields.size() == 2) {
            const QString word = DataLine::persianField(field(1));
            grammar.m_pronouns.insert(word);
            grammar.m_functionWords.insert(word);
        } else if (ok && kind == u"impersonal" && fields.size() == 2) {
            grammar.m_impersonal.insert(DataLine::latinField(field(1)));
        } else if (ok && kind == u"formal" && fields.size() == 2) {
            grammar.m_formalVerbs.insert(DataLine::latinField(field(1)));
        } else if (ok && kind == u"formal-form" && fields.size() == 2) {
            grammar.m_formalForms.append(DataLine::persianField(field(1)));
        } else if (ok && kind == u"past-variant" && fields.size() == 4) {
            grammar.m_pastVariants.append({DataLine::latinField(field(1)),
                                           DataLine::persianField(field(2)),
                                           DataLine::persianField(field(3))});
        } else if (ok && kind == u"common" && fields.size() == 2) {
            const QString verb = DataLine::latinField(field(1));
            // The rank is the map's size before the insertion, and a repeat neither moves a verb
            // nor uses up a rank: a, b, a, c gives a 0, b 1 and c 2.
            if (!grammar.m_common.contains(verb))
                grammar.m_common.insert(verb, int(grammar.m_common.size()));
        } else if (ok && kind == u"modal" && fields.size() == 6
                   && (field(4) == u"affirmative" || field(4) == u"negative")) {
            // The record's order is word, verb, infinitive, polarity, tense, so field 5 is taken
            // before field 4. The register is not in the record and is set to written.
            Modal modal{DataLine::latinField(field(2)), DataLine::persianField(field(3)),
                        field(5).toString(), field(4) == u"negative", u"written"_s};
            const QString word = DataLine::persianField(field(1));
            // The first record for a word wins; a later one is dropped without being counted as
            // skipped.
            if (!grammar.m_modals.contains(word))
                grammar.m_modals.insert(word, modal);
        } else {
            grammar.m_skipped.append(lineNumber);
        }
    });
    return grammar;
}

bool ReaderGrammar::isFormalForm(const QString &persian) const
{
    // A prefix cannot be looked up by hash, so the list is walked until one form matches; with no
    // forms listed the answer is false.
    for (const QString &form : m_formalForms) {
        if (persian.startsWith(form))
            return true;
    }
    return false;
}

} // namespace mrk
