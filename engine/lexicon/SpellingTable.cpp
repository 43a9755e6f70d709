/*
 * Parses the spelling file into two hashes, verbs and words, which lookups try before falling back
 * on the attached lexicon, if there is one. Each record is checked before its key is normalised
 * and stored, and ends as an entry, an ignored repeat or a skipped line number. wordsOf() differs
 * from the other lookups in that it asks the lexicon alone.
 */
#include "SpellingTable.h"

#include "Lexicon.h"

#include "DataFile.h"
#include "DataLine.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Whether any tab-separated field of the line is longer than a field may be.
bool holdsLongField(QByteArrayView line)
{
    // No field is longer than its line, so a short line needs no scan.
    if (line.size() <= DataFile::MaxFieldBytes)
        return false;
    qsizetype start = 0;
    // With <=, an empty field after a trailing tab is still visited. For a four-byte line with its
    // tab at 1, the fields span 0 to 1 and 2 to 4; start then becomes 5 and the loop ends.
    while (start <= line.size()) {
        qsizetype end = line.indexOf('\t', start);
        if (end < 0)
            end = line.size();
        if (end - start > DataFile::MaxFieldBytes)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// The pointer leads into m_verbs or comes from the lexicon, so it must not be kept across a change
// to the table.
const VerbSpelling *SpellingTable::verb(const QString &latinInfinitive) const
{
    if (const auto it = m_verbs.constFind(latinInfinitive); it != m_verbs.cend())
        return &it.value();
    return m_lexicon ? m_lexicon->causativeSpelling(latinInfinitive) : nullptr;
}

void SpellingTable::forEachLexiconWord(
    const std::function<void(const QString &latin, const QString &persian)> &each) const
{
    if (!m_lexicon)
        return;
    m_lexicon->forEachWordSpelling([&](const QString &latin, const QString &persian) {
        const auto own = m_words.constFind(latin);
        // Only an identical spelling is passed over: a word the file spells differently is still
        // handed on, so a key may also occur in words().
        if (own == m_words.cend() || *own != persian)
            each(latin, persian);
    });
}

QStringList SpellingTable::wordsOf(const QString &latinCompound) const
{
    const LexiconEntry *entry = m_lexicon ? m_lexicon->entry(latinCompound) : nullptr;
    if (!entry || !entry->compound)
        return {};
    QStringList persian = entry->persian.split(u' ');
    // Words are counted by single spaces: "zan bordan" has one, so its Persian must split into two
    // parts, and dropping the last leaves ظن. A doubled space adds an empty part and makes the
    // counts differ.
    if (persian.size() != entry->latin.count(u' ') + 1)
        return {};
    persian.removeLast();
    return persian;
}

const QString *SpellingTable::word(const QString &latinWord) const
{
    if (const auto it = m_words.constFind(latinWord); it != m_words.cend())
        return &it.value();
    return m_lexicon ? m_lexicon->wordSpelling(latinWord) : nullptr;
}

SpellingTable readSpellingTable(QByteArrayView bytes)
{
    SpellingTable table;
    // The fields are views into the line: only what the table keeps becomes a string of
    // its own.
    DataLine::forEachRecord(
        bytes,
        [&](qsizetype lineNumber, QByteArrayView line,
            const QVarLengthArray<QStringView, DataLine::MaxFields + 1> &fields, bool decoded) {
            // The length limit is in bytes, so it is tested on the raw line, not on the decoded
            // UTF-16 fields.
            bool usable = decoded && !holdsLongField(line)
                          && std::none_of(fields.begin(), fields.end(), [](QStringView field) {
                                 return DataLine::holdsFormatCharacter(field);
                             });
            const QStringView kind = fields.front();
            if (usable && kind == u"verb"_s && (fields.size() == 3 || fields.size() == 4)) {
                usable = DataLine::isUsableField(fields[1]) && DataLine::isUsableField(fields[2])
                         && (fields.size() == 3 || fields[3].isEmpty()
                             || DataLine::isUsableField(fields[3]));
                // Normalised before the ending is tested, so a final ن written as a presentation
                // form is accepted too.
                const QString infinitive = usable ? DataLine::persianField(fields[2]) : QString();
                // The past stem is the infinitive less its ن: without one there is none.
                usable = usable && infinitive.endsWith(u'ن');
                if (usable) {
                    const QString key = DataLine::latinField(fields[1]);
                    if (!table.m_verbs.contains(key)) {
                        const QString stem = fields.size() == 4 ? DataLine::persianField(fields[3])
                                                                : QString();
                        table.m_verbs.insert(key, VerbSpelling{infinitive, stem});
                    }
                }
            } else if (usable && kind == u"word"_s && fields.size() == 3) {
                usable = DataLine::isUsableField(fields[1]) && DataLine::isUsableField(fields[2]);
                if (usable) {
                    const QString key = DataLine::latinField(fields[1]);
                    if (!table.m_words.contains(key))
                        table.m_words.insert(key, DataLine::persianField(fields[2]));
                }
            } else {
                // Also reached by a verb or word line with the wrong number of fields.
                usable = false;
            }
            if (!usable)
                table.m_skippedLines.append(lineNumber);
        });
    return table;
}

} // namespace mrk
