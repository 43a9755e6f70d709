/*
 * Turns the bytes of the grammar data into lookup tables and answers questions about single verbs
 * and preverbs from them. readGrammarTable takes one line at a time: the first field names its
 * kind, and so the table it goes to, and a line that fits no kind is only noted by its number. The
 * lookups compare Latin text exactly with keys stored in NFC, so a caller must pass NFC too. For
 * dâštan compounds, statives and transitivity, a compound entry of the lexicon, if one is set,
 * answers where the file's own lines do not.
 */
#include "GrammarTable.h"

#include "Lexicon.h"

#include "DataLine.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// A field is usable when it holds something, starts and ends with a letter rather than
// white space, and holds no invisible format character but the ZWNJ: a bidi control or a
// zero-width joiner would change how a form shows without showing itself.
bool isUsableField(QStringView field)
{
    return DataLine::isUsableField(field) && !DataLine::holdsFormatCharacter(field);
}

// The value must match exactly; anything else gives nullopt, and the reader then skips the line.
// "apart" is accepted only where the caller allows it, which is for a preverb together with one
// verb, not for a preverb in general.
std::optional<PreverbRule> preverbRuleNamed(QStringView value, bool apartAllowed)
{
    if (value == u"drop-be")
        return PreverbRule::DropsBe;
    if (value == u"keep-be")
        return PreverbRule::KeepsBe;
    if (value == u"keep-be-apart")
        return PreverbRule::KeepsBeApart;
    if (apartAllowed && value == u"apart")
        return PreverbRule::Apart;
    return std::nullopt;
}

std::optional<SpokenPrefix> prefixNamed(QStringView value)
{
    if (value == u"be")
        return SpokenPrefix::Be;
    if (value == u"bo")
        return SpokenPrefix::Bo;
    return std::nullopt;
}

// The first line for a key wins. A later one is dropped without being reported as skipped, so the
// order of lines in the file matters.
template <typename Value>
void insertFirst(QHash<QString, Value> &hash, const QString &key, Value value)
{
    if (!hash.contains(key))
        hash.insert(key, std::move(value));
}

// The pointer leads into the hash itself and holds only until that hash is changed; null means the
// key has no entry.
template <typename Value>
const Value *find(const QHash<QString, Value> &hash, const QString &key)
{
    const auto it = hash.constFind(key);
    return it == hash.cend() ? nullptr : &it.value();
}

} // namespace

std::optional<Transitivity> transitivityNamed(QStringView name)
{
    if (name == u"transitive")
        return Transitivity::Transitive;
    if (name == u"intransitive")
        return Transitivity::Intransitive;
    if (name == u"both")
        return Transitivity::Both;
    return std::nullopt;
}


// Fields are split at tabs and so cannot contain one, which keeps two different pairs from the
// file from sharing a key.
QString GrammarTable::pairKey(const QString &preverb, const QString &verb)
{
    return preverb + u'\t' + verb;
}

const Preverb *GrammarTable::preverb(const QString &latin) const
{
    return find(m_preverbs, latin);
}

std::optional<PreverbRule> GrammarTable::preverbRule(const QString &preverb,
                                                     const QString &verb) const
{
    // The preverb needs a line of its own: without it a rule for the pair has no effect. With it,
    // the rule for this verb goes before the preverb's general one.
    const Preverb *known = find(m_preverbs, preverb);
    if (!known)
        return std::nullopt;
    if (const PreverbRule *pair = find(m_preverbVerbs, pairKey(preverb, verb)))
        return *pair;
    return known->rule;
}

DashtanSense GrammarTable::dashtanSense(const QString &word) const
{
    // A word that neither the file nor the lexicon knows counts as a "have" compound.
    return listedDashtanSense(word).value_or(DashtanSense::Have);
}

std::optional<DashtanSense> GrammarTable::listedDashtanSense(const QString &word) const
{
    if (const DashtanSense *sense = find(m_dashtanSenses, word))
        return *sense;
    // The lexicon is asked for the whole compound, so the word "dust" is looked up as "dust
    // dâštan". An entry of another class, or one not marked as a compound, leaves the sense
    // unlisted.
    const LexiconEntry *entry = lexiconEntry(word + u" d\u00e2\u0161tan"_s);
    if (!entry || !entry->compound)
        return std::nullopt;
    if (entry->verbClass == LexiconClass::Have)
        return DashtanSense::Have;
    if (entry->verbClass == LexiconClass::Hold)
        return DashtanSense::Hold;
    return std::nullopt;
}

const LexiconEntry *GrammarTable::lexiconEntry(const QString &verb) const
{
    if (!m_lexicon)
        return nullptr;
    // A table asks of its verb, its light verb and its word again and again.
    for (const Asked &asked : m_asked) {
        if (asked.verb == verb)
            return asked.entry;
    }
    // Keeps the latest answers with the newest in front: the others move back one place, the last
    // falls out, and slot 0 is then free to be overwritten. A verb the lexicon lacks is remembered
    // as well, with its null entry, so it is not searched for again while it stays here.
    std::move_backward(m_asked.begin(), m_asked.end() - 1, m_asked.end());
    m_asked[0] = {verb, m_lexicon->entry(verb)};
    return m_asked[0].entry;
}

bool GrammarTable::isStative(const QString &verb) const
{
    if (m_stative.contains(verb))
        return true;
    const LexiconEntry *entry = lexiconEntry(verb);
    return entry && entry->compound && entry->verbClass == LexiconClass::Stative;
}

std::optional<Transitivity> GrammarTable::transitivity(const QString &verb) const
{
    // The file's own line wins over the lexicon. When neither says anything the result is nullopt,
    // which callers can tell apart from each of the three values.
    if (const Transitivity *value = find(m_transitivity, verb))
        return *value;
    const LexiconEntry *entry = lexiconEntry(verb);
    return entry && entry->compound ? entry->transitivity : std::nullopt;
}

bool GrammarTable::hasNoPassive(const QString &verb) const
{
    return m_noPassive.contains(verb);
}

const SpokenForm *GrammarTable::spokenStem(const QString &verb) const
{
    // One hash holds both kinds of answer: a changed stem, and an empty form from a "spoken-keeps"
    // line. The empty one is hidden here and reported by keepsWrittenStemInSpeech(); a verb with
    // no line gives null here and false there.
    const SpokenForm *form = find(m_spokenStems, verb);
    return form && !form->latin.isEmpty() ? form : nullptr;
}

bool GrammarTable::keepsWrittenStemInSpeech(const QString &verb) const
{
    const SpokenForm *form = find(m_spokenStems, verb);
    return form && form->latin.isEmpty();
}

const SpokenForm *GrammarTable::spokenPastStem(const QString &verb) const
{
    return find(m_spokenPastStems, verb);
}

const SpokenForm *GrammarTable::spokenImperative(const QString &verb) const
{
    return find(m_spokenImperatives, verb);
}

std::optional<SpokenPrefix> GrammarTable::spokenPrefix(const QString &verb) const
{
    const SpokenPrefix *prefix = find(m_spokenPrefixes, verb);
    return prefix ? std::optional(*prefix) : std::nullopt;
}

const SpokenForm *GrammarTable::spokenPreverb(const QString &verb) const
{
    return find(m_spokenPreverbs, verb);
}

bool GrammarTable::hasNoImperative(const QString &verb) const
{
    return m_noImperative.contains(verb);
}

bool GrammarTable::imperativeKeepsGlide(const QString &verb) const
{
    return m_imperativeGlide.contains(verb);
}

QStringList GrammarTable::spokenVerbs() const
{
    // These keys include the "spoken-keeps" verbs, whose stem does not change. The order is that
    // of the hashes, not of the file.
    QStringList verbs = m_spokenStems.keys();
    for (const QHash<QString, SpokenForm> *table : {&m_spokenPastStems, &m_spokenImperatives}) {
        for (auto verb = table->cbegin(); verb != table->cend(); ++verb) {
            if (!m_spokenStems.contains(verb.key()))
                verbs.append(verb.key());
        }
    }
    return verbs;
}

qsizetype GrammarTable::entryCount() const
{
    // Counts what is stored, so a repeated key counts once, and neither skipped lines nor the
    // lexicon add to it.
    return m_preverbs.size() + m_preverbVerbs.size() + m_dashtanSenses.size() + m_stative.size()
           + m_transitivity.size() + m_noPassive.size() + m_spokenStems.size()
           + m_spokenPastStems.size() + m_spokenImperatives.size() + m_spokenPrefixes.size()
           + m_spokenPreverbs.size() + m_noImperative.size() + m_imperativeGlide.size();
}

GrammarTable readGrammarTable(QByteArrayView bytes)
{
    GrammarTable table;
    DataLine::forEachRecord(
        bytes,
        [&](qsizetype lineNumber, QByteArrayView,
            const QVarLengthArray<QStringView, DataLine::MaxFields + 1> &fields, bool decoded) {
            bool usable = decoded;
            // One bad field spoils the whole line, the kind included. An empty field is bad too,
            // so a doubled tab between two values gets the line skipped.
            for (const QStringView field : fields)
                usable = usable && isUsableField(field);
            const QStringView kind = fields.front();
            // At most MaxFields + 1, that is 7, however many tabs the line has. Each kind below
            // asks for an exact count of 2 to 4, so a line with a field too many falls through to
            // the last branch: "stative" with two verbs has 3 fields and is skipped.
            const qsizetype count = fields.size();

            // Must stay the first branch: it keeps an unusable line away from the branches that
            // store.
            if (!usable) {
                // Counted below.
            } else if (kind == u"preverb" && count == 4) {
                const std::optional<PreverbRule> rule = preverbRuleNamed(fields[3], false);
                usable = rule.has_value();
                if (usable)
                    insertFirst(table.m_preverbs, DataLine::latinField(fields[1]),
                                Preverb{DataLine::persianField(fields[2]), *rule});
            } else if (kind == u"preverb-verb" && count == 4) {
                const std::optional<PreverbRule> rule = preverbRuleNamed(fields[3], true);
                usable = rule.has_value();
                if (usable)
                    insertFirst(table.m_preverbVerbs,
                                GrammarTable::pairKey(DataLine::latinField(fields[1]),
                                                      DataLine::latinField(fields[2])),
                                *rule);
            } else if ((kind == u"have" || kind == u"hold") && count == 2) {
                // Both kinds share one hash, so a word listed under "have" and again under "hold"
                // keeps the sense of the earlier line.
                insertFirst(table.m_dashtanSenses, DataLine::latinField(fields[1]),
                            kind == u"have" ? DashtanSense::Have : DashtanSense::Hold);
            } else if (kind == u"stative" && count == 2) {
                table.m_stative.insert(DataLine::latinField(fields[1]));
            } else if (kind == u"transitivity" && count == 3) {
                const std::optional<Transitivity> value = transitivityNamed(fields[2]);
                usable = value.has_value();
                if (usable)
                    insertFirst(table.m_transitivity, DataLine::latinField(fields[1]), *value);
            } else if (kind == u"no-passive" && count == 2) {
                table.m_noPassive.insert(DataLine::latinField(fields[1]));
            } else if (kind == u"spoken-stem" && count == 4) {
                insertFirst(
                    table.m_spokenStems, DataLine::latinField(fields[1]),
                    SpokenForm{DataLine::latinField(fields[2]), DataLine::persianField(fields[3])});
            } else if (kind == u"spoken-past-stem" && count == 4) {
                insertFirst(
                    table.m_spokenPastStems, DataLine::latinField(fields[1]),
                    SpokenForm{DataLine::latinField(fields[2]), DataLine::persianField(fields[3])});
            } else if (kind == u"spoken-keeps" && count == 2) {
                // Stored beside the changed stems with empty texts. If a verb has both a
                // "spoken-stem" and a "spoken-keeps" line, the one that comes first decides.
                insertFirst(table.m_spokenStems, DataLine::latinField(fields[1]), SpokenForm{});
            } else if (kind == u"spoken-imperative" && count == 4) {
                insertFirst(
                    table.m_spokenImperatives, DataLine::latinField(fields[1]),
                    SpokenForm{DataLine::latinField(fields[2]), DataLine::persianField(fields[3])});
            } else if (kind == u"spoken-prefix" && count == 3) {
                const std::optional<SpokenPrefix> prefix = prefixNamed(fields[2]);
                usable = prefix.has_value();
                if (usable)
                    insertFirst(table.m_spokenPrefixes, DataLine::latinField(fields[1]), *prefix);
            } else if (kind == u"spoken-preverb" && count == 4) {
                insertFirst(
                    table.m_spokenPreverbs, DataLine::latinField(fields[1]),
                    SpokenForm{DataLine::latinField(fields[2]), DataLine::persianField(fields[3])});
            } else if (kind == u"no-imperative" && count == 2) {
                table.m_noImperative.insert(DataLine::latinField(fields[1]));
            } else if (kind == u"imperative-glide" && count == 2) {
                table.m_imperativeGlide.insert(DataLine::latinField(fields[1]));
            } else {
                usable = false;
            }
            // The number counts every line of the file from 1, comments and blank lines included,
            // so it matches what an editor shows.
            if (!usable)
                table.m_skippedLines.append(lineNumber);
        });
    return table;
}

} // namespace mrk
