#include "FormIndex.h"

#include "Conjugation.h"
#include "FindText.h"
#include "LatinWriter.h"
#include "PersianStems.h"
#include "PersianWriter.h"
#include "VerbModel.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr int VoiceCount = countOf<Voice>;
constexpr int RegisterCount = countOf<Register>;

std::uint8_t tableIndex(const TableKey &table)
{
    const auto polarity = int(std::find(Polarities.begin(), Polarities.end(), table.polarity)
                              - Polarities.begin());
    const auto voice = int(std::find(Voices.begin(), Voices.end(), table.voice) - Voices.begin());
    const auto formRegister = int(std::find(Registers.begin(), Registers.end(), table.formRegister)
                                  - Registers.begin());
    return std::uint8_t(polarity + PolarityCount * (voice + VoiceCount * formRegister));
}

TableKey tableAt(int index)
{
    return {Polarities[std::size_t(index % PolarityCount)],
            Voices[std::size_t(index / PolarityCount % VoiceCount)],
            Registers[std::size_t(index / (PolarityCount * VoiceCount))]};
}

static_assert(PolarityCount * VoiceCount * RegisterCount <= 256);

// The infinitive of a verb as the Persian forms spell it, its preverb included: joined
// where the forms join it (برگشتن), a word apart otherwise (دوست داشتن, باز کردن).
QString persianInfinitive(const QString &verb, const VerbList &list, const SpellingTable &spellings,
                          const GrammarTable &grammar)
{
    // As the written register spells it: the line of the whole input wins over the verb's
    // own (bar xâstan برخاستن, not برخواستن).
    const VerbModel model(verb, list);
    const PersianStems stems = PersianStems::findWhole(model.preverb(), model.verb(),
                                                       model.presentStem(), spellings);
    if (stems.preverb.isEmpty())
        return stems.infinitive;
    // Only a preverb of one word is joined: the words of a longer non-verbal part stand
    // apart, the last one too (در نظر داشتن).
    const std::optional<PreverbRule> rule = grammar.preverbRule(model.preverb(), model.verb());
    const bool joined = rule && *rule != PreverbRule::Apart && !stems.preverb.contains(u' ');
    return stems.preverb + (joined ? QString() : u" "_s) + stems.infinitive;
}

// Short texts are too near too many others to suggest anything for.
int mostEditsFor(qsizetype length)
{
    return length < 6 ? 0 : length < 9 ? 1 : 2;
}

} // namespace

FormIndex::FormIndex(VerbList list, SpellingTable spellings, GrammarTable grammar)
    : m_list(std::move(list))
    , m_spellings(std::move(spellings))
    , m_grammar(std::move(grammar))
{}

void FormIndex::setSources(VerbList list, SpellingTable spellings, GrammarTable grammar)
{
    m_list = std::move(list);
    m_spellings = std::move(spellings);
    m_grammar = std::move(grammar);
    m_built = false;
    m_entries = {};
    m_text = QString();
    m_verbs = QStringList();
    m_persianInfinitives = QStringList();
    m_preverbs = {};
    m_joinedPreverbs = {};
}

int FormIndex::registerRank(Register formRegister)
{
    static constexpr std::array<QStringView, 3> order{u"written", u"window", u"spoken"};
    const QString name = nameOf(formRegister);
    const auto at = std::find(order.begin(), order.end(), QStringView(name));
    return int(at - order.begin());
}

void FormIndex::add(std::uint32_t verb, const FormKey &key, std::uint8_t flags, const QString &form)
{
    if (form.size() > 0xFFFF)
        return;
    // A form many cells share (raftam is a form of three registers) is spelt as compared,
    // and held, once.
    const qsizetype held = m_textOffsets.size();
    Placed &placed = m_textOffsets[form]; // one look-up, adding it if new
    const bool added = m_textOffsets.size() != held;
    if (added) {
        const std::optional<QString> normal = FindText::normalised(form);
        if (!normal) {
            placed.keyLength = 0;
            return;
        }
        placed.keyOffset = std::uint32_t(m_text.size());
        placed.keyLength = std::uint16_t(normal->size());
        m_text += *normal;
        if (form == *normal) {
            placed.formOffset = placed.keyOffset;
        } else {
            placed.formOffset = std::uint32_t(m_text.size());
            m_text += form;
        }
    }
    if (placed.keyLength == 0)
        return; // no form can be it
    Entry entry{};
    entry.keyOffset = placed.keyOffset;
    entry.keyLength = placed.keyLength;
    entry.formOffset = placed.formOffset;
    entry.formLength = std::uint16_t(form.size());
    entry.verb = verb;
    entry.row = std::uint8_t(key.row);
    entry.person = std::uint8_t(key.person);
    entry.table = tableIndex(key.table);
    entry.flags = flags;
    m_entries.push_back(entry);
}

void FormIndex::addPreverb(const QString &written, const QString &latin)
{
    if (const std::optional<QString> key = FindText::normalised(written))
        m_preverbs.insert(*key, latin);
}

void FormIndex::build()
{
    m_entries.clear();
    m_preverbs.clear();
    m_joinedPreverbs.clear();
    m_textOffsets.clear();
    m_text.clear();
    m_verbs.clear();
    m_persianInfinitives.clear();
    QSet<QString> seen;
    ConjugationGrid grid;
    // About a thousand forms a verb, a third of them met before.
    m_textOffsets.reserve(m_list.size() / 2 * 700);
    for (qsizetype field = 0; field < m_list.size(); field += 2) {
        const QString infinitive = m_list.at(field);
        if (infinitive.trimmed().isEmpty())
            continue;
        const Conjugation conjugation(infinitive, m_list, &m_spellings, &m_grammar, Registers);
        const QString verb = conjugation.verb();
        if (seen.contains(verb))
            continue;
        seen.insert(verb);
        const auto index = std::uint32_t(m_verbs.size());
        m_verbs.append(verb);

        const QString persian = persianInfinitive(verb, m_list, m_spellings, m_grammar);
        m_persianInfinitives.append(persian);
        add(index, {}, InfinitiveFlag, verb);
        add(index, {}, InfinitiveFlag | PersianFlag, persian);
        if (verb.contains(u' ')) {
            const QString preverb = verb.section(u' ', 0, -2);
            addPreverb(preverb, preverb);
            if (persian.contains(u' '))
                addPreverb(persian.section(u' ', 0, -2), preverb);
        }
        for (const Register formRegister : Registers) {
            for (const Voice voice : Voices) {
                for (const Polarity polarity : Polarities) {
                    const TableKey table{polarity, voice, formRegister};
                    for (const Script script : {Script::Latin, Script::Persian}) {
                        const std::uint8_t flags = script == Script::Persian ? PersianFlag : 0;
                        conjugation.fill(grid, table, script);
                        const Conjugation::StatusTable *statuses = conjugation.statuses(table);
                        for (int row = 0; row < FormKey::RowCount; ++row) {
                            for (int person = 0; person < PersonCount; ++person) {
                                const FormKey key(row, person, table);
                                if (!key.exists() || !statuses
                                    || (*statuses)[std::size_t(row)][std::size_t(person)]
                                           != FormStatus::Formed)
                                    continue;
                                add(index, key, flags,
                                    key.isImperative() ? conjugation.text(key, script)
                                                       : grid.cell(row, person));
                            }
                        }
                    }
                }
            }
        }
    }
    m_textOffsets = {};
    sortEntries();
    m_text.squeeze();

    for (auto word = m_spellings.words().cbegin(); word != m_spellings.words().cend(); ++word)
        addPreverb(word.key(), word.key());
    for (auto word = m_spellings.words().cbegin(); word != m_spellings.words().cend(); ++word)
        addPreverb(word.value(), word.key());
    for (const QString &latin : m_grammar.preverbs()) {
        for (const QString &written : {latin, m_grammar.preverb(latin)->persian}) {
            const std::optional<QString> key = FindText::normalised(written);
            if (key && !key->isEmpty() && !key->contains(u' '))
                m_joinedPreverbs.insert(*key, latin);
        }
    }
    m_built = true;
}

void FormIndex::sortEntries()
{
    // By key, then in the order added. Most keys differ in their first twelve letters,
    // compared at once as three numbers in the keys' own order; only the rest of those that
    // do not is compared as text.
    static constexpr qsizetype HeadLetters = 12;
    struct Order
    {
        std::array<std::uint64_t, HeadLetters / 4> head;
        std::uint32_t entry;
    };
    std::vector<Order> order(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QStringView key = keyOf(m_entries[i]);
        Order &o = order[i];
        o.head = {};
        for (qsizetype k = 0; k < HeadLetters; ++k) {
            std::uint64_t &part = o.head[std::size_t(k / 4)];
            part = part << 16 | (k < key.size() ? key[k].unicode() : 0u);
        }
        o.entry = std::uint32_t(i);
    }
    std::sort(order.begin(), order.end(), [this](const Order &a, const Order &b) {
        for (std::size_t k = 0; k < a.head.size(); ++k) {
            if (a.head[k] != b.head[k])
                return a.head[k] < b.head[k];
        }
        const Entry &first = m_entries[a.entry];
        const Entry &second = m_entries[b.entry];
        const QStringView left = keyOf(first);
        const QStringView right = keyOf(second);
        // A text is held once: the same place is the same key.
        if (first.keyOffset != second.keyOffset
            && (left.size() > HeadLetters || right.size() > HeadLetters)) {
            const int tails = left.sliced(std::min(HeadLetters, left.size()))
                                  .compare(right.sliced(std::min(HeadLetters, right.size())));
            if (tails != 0)
                return tails < 0;
        }
        return a.entry < b.entry;
    });
    std::vector<Entry> sorted;
    sorted.reserve(m_entries.size());
    for (const Order &o : order)
        sorted.push_back(m_entries[o.entry]);
    m_entries = std::move(sorted);
}

qsizetype FormIndex::memoryBytes() const
{
    qsizetype bytes = qsizetype(m_entries.capacity() * sizeof(Entry))
                      + m_text.capacity() * qsizetype(sizeof(QChar));
    for (const QString &verb : m_verbs)
        bytes += qsizetype(sizeof(QString)) + verb.capacity() * qsizetype(sizeof(QChar));
    for (auto word = m_preverbs.cbegin(); word != m_preverbs.cend(); ++word)
        bytes += 2 * qsizetype(sizeof(QString)) + 2 * (word.key().size() + word.value().size());
    return bytes;
}

FormAnalysis FormIndex::analysisOf(const Entry &entry) const
{
    FormAnalysis analysis;
    analysis.verb = m_verbs.at(entry.verb);
    analysis.infinitivePersian = m_persianInfinitives.at(entry.verb);
    analysis.infinitive = entry.flags & InfinitiveFlag;
    analysis.key = analysis.infinitive ? FormKey()
                                       : FormKey(entry.row, entry.person, tableAt(entry.table));
    analysis.script = entry.flags & PersianFlag ? Script::Persian : Script::Latin;
    analysis.form = formOf(entry).toString();
    return analysis;
}

void FormIndex::lookUp(QStringView key, QList<FormAnalysis> &analyses) const
{
    const auto [first, last] = std::equal_range(
        m_entries.begin(), m_entries.end(), key, [this](const auto &a, const auto &b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Entry>)
                return keyOf(a) < b;
            else
                return a < keyOf(b);
        });
    for (auto entry = first; entry != last; ++entry)
        analyses.append(analysisOf(*entry));
}

void FormIndex::lookUpCompound(const QString &key, QList<FormAnalysis> &analyses) const
{
    // A word found as it stands is no compound: a compound of one word is a joined
    // preverb's, tried only for what is not a form as it stands (below).
    if (!analyses.isEmpty() && !key.contains(u' '))
        return;
    const bool persian = FindText::isPersian(key);
    const QStringList words = key.split(u' ');
    // A way the text may split into a non-verbal part and the words of a form of a
    // listed verb.
    struct Split
    {
        QString latinPart;
        QStringList rest;
    };
    // The listed verbs a split's rest may belong to: those the rest, or one of its words,
    // is a form of as it stands or as the simple verb would say it. After a preverb a
    // word may lack the be- (bar gardam: begardam), or have a mi- that the verb alone
    // lacks (bar midâram: dâram), or be a bare stem (bar dâr: dâram). Each compound is
    // then tried whole, so that a word's reading only proposes it.
    const auto variants = [&](const QString &word) {
        QStringList out{word};
        out.append(persian ? PersianWriter::withSubjunctivePrefix(word)
                           : LatinWriter::withSubjunctivePrefix(word));
        const QString nemi = persian ? u"\u0646\u0645\u06cc"_s : u"nemi"_s;
        const QString mi = persian ? u"\u0645\u06cc"_s : u"mi"_s;
        const QString na = persian ? u"\u0646"_s : u"na"_s;
        if (word.startsWith(nemi) && word.size() > nemi.size() + 1)
            out.append(na + word.sliced(nemi.size()));
        else if (word.startsWith(mi) && word.size() > mi.size() + 1)
            out.append(word.sliced(mi.size()));
        out.append(word + (persian ? u"\u0645"_s : u"am"_s));
        return out;
    };
    // Every compound of a split so proposed, then its forms that are the text. A preverb
    // leaves the person's ending as it is, so only the persons the readings give are
    // tried, and the imperative's, whose bare stem no reading gives a person for.
    const auto match = [&](const QList<Split> &splits) {
        QStringList compounds;
        QList<std::uint32_t> persons;
        for (const Split &split : splits) {
            QList<FormAnalysis> simple;
            lookUp(split.rest.join(u' '), simple);
            for (const QString &word : split.rest) {
                for (const QString &variant : variants(word))
                    lookUp(variant, simple);
            }
            for (const FormAnalysis &found : std::as_const(simple)) {
                if (found.verb.contains(u' '))
                    continue; // already a compound
                const QString compound = split.latinPart + u' ' + found.verb;
                qsizetype at = compounds.indexOf(compound);
                if (at < 0) {
                    at = compounds.size();
                    compounds.append(compound);
                    persons.append(0);
                }
                if (!found.infinitive)
                    persons[at] |= 1u << found.key.person;
            }
        }
        for (qsizetype i = 0; i < compounds.size(); ++i)
            matchCompound(compounds[i], key, persian ? Script::Persian : Script::Latin, persons[i],
                          analyses);
    };

    // One word or more at the start of the text, or after the auxiliary (dâštam bar
    // migaštam).
    QList<Split> apart;
    for (qsizetype start = 0; start < words.size(); ++start) {
        for (qsizetype count = 1; count < words.size() && start + count <= words.size(); ++count) {
            const auto preverb = m_preverbs.constFind(words.sliced(start, count).join(u' '));
            if (preverb == m_preverbs.cend())
                continue;
            QStringList rest = words;
            rest.remove(start, count);
            apart.append({preverb.value(), rest});
        }
    }
    match(apart);
    // A preverb joined to a word (برگشتم, داشتم برمی‌گشتم), unless the text is already a
    // form as it stands: بردم is bordan's, not a bar with a verb after it.
    if (!analyses.isEmpty())
        return;
    QList<Split> joined;
    for (qsizetype at = 0; at < words.size(); ++at) {
        for (auto preverb = m_joinedPreverbs.cbegin(); preverb != m_joinedPreverbs.cend();
             ++preverb) {
            if (words[at].size() <= preverb.key().size() || !words[at].startsWith(preverb.key()))
                continue;
            QStringList rest = words;
            rest[at] = words[at].sliced(preverb.key().size());
            joined.append({preverb.value(), rest});
        }
    }
    match(joined);
}

void FormIndex::matchCompound(const QString &compound, const QString &key, Script script,
                              std::uint32_t persons, QList<FormAnalysis> &analyses) const
{
    const QString wanted = withPreverbsJoined(key);
    // The letters of a text but its spaces and zero width non-joiners.
    const auto sameLetters = [](QStringView a, QStringView b) {
        const auto skipped = [](QChar c) { return c == u' ' || c == QChar(0x200C); };
        qsizetype i = 0, j = 0;
        for (;;) {
            while (i < a.size() && skipped(a[i]))
                ++i;
            while (j < b.size() && skipped(b[j]))
                ++j;
            if (i == a.size() || j == b.size())
                return i == a.size() && j == b.size();
            if (a[i++] != b[j++])
                return false;
        }
    };
    const auto matches = [&](const QString &form) {
        // Spelt as compared, the engine's forms differ from what they are written as only
        // by spaces and non-joiners, but for a Latin ASCII pair (sh, aa): anything else
        // is another text, told apart without making a new one.
        const bool pairs = script == Script::Latin
                           && (form.contains(u"sh") || form.contains(u"kh") || form.contains(u"zh")
                               || form.contains(u"aa"));
        if (!pairs && !sameLetters(form, wanted))
            return false;
        const std::optional<QString> normal = FindText::normalised(form);
        return normal && withPreverbsJoined(*normal) == wanted;
    };
    const Conjugation conjugation(compound, m_list, &m_spellings, &m_grammar, Registers);
    const auto found = [&](FormAnalysis analysis) {
        if (!analyses.contains(analysis))
            analyses.append(std::move(analysis));
    };
    const QString persian = persianInfinitive(compound, m_list, m_spellings, m_grammar);
    const QString infinitive = script == Script::Latin ? conjugation.verb() : persian;
    if (matches(infinitive))
        found(FormAnalysis{conjugation.verb(), persian, FormKey(), true, script, infinitive});
    for (const Register formRegister : Registers) {
        for (const Voice voice : Voices) {
            for (const Polarity polarity : Polarities) {
                const TableKey table{polarity, voice, formRegister};
                for (int row = 0; row < FormKey::RowCount; ++row) {
                    for (int person = 0; person < PersonCount; ++person) {
                        const FormKey formKey(row, person, table);
                        if (!formKey.exists()
                            || (!formKey.isImperative() && !(persons >> person & 1u))
                            || conjugation.status(formKey) != FormStatus::Formed)
                            continue;
                        const QString form = conjugation.text(formKey, script);
                        if (matches(form))
                            found(FormAnalysis{conjugation.verb(), persian, formKey, false, script,
                                               form});
                    }
                }
            }
        }
    }
}

QString FormIndex::withPreverbsJoined(const QString &text) const
{
    QStringList words = text.split(u' ');
    QString joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        joined += words[i];
        if (i + 1 < words.size() && !m_joinedPreverbs.contains(words[i]))
            joined += u' ';
    }
    return joined;
}

QStringList FormIndex::suggestionsFor(const QString &key, bool persian) const
{
    const bool infinitive = persian ? key.endsWith(u'\u0646') : key.endsWith(u"an"_s);
    const int most = infinitive ? std::min(2, mostEditsFor(key.size()) + 1)
                                : mostEditsFor(key.size());
    if (most == 0)
        return {};
    struct Near
    {
        int distance;
        int commonness;
        QString form;
    };
    std::vector<Near> near;
    const std::uint8_t script = persian ? PersianFlag : 0;
    QStringView last;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        if ((entry.flags & PersianFlag) != script
            || bool(entry.flags & InfinitiveFlag) != infinitive)
            continue;
        if (std::abs(qsizetype(entry.keyLength) - key.size()) > most || keyOf(entry) == last)
            continue;
        last = keyOf(entry);
        const int distance = FindText::distance(key, last, most);
        if (distance <= most)
            near.push_back(
                {distance, m_lexicon.commonness(m_verbs.at(entry.verb)), formOf(entry).toString()});
    }
    std::stable_sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.commonness < b.commonness;
    });
    QStringList suggestions;
    for (const Near &one : near) {
        if (!suggestions.contains(one.form))
            suggestions.append(one.form);
        if (suggestions.size() == MaxSuggestions)
            break;
    }
    return suggestions;
}

FindResult FormIndex::find(QStringView text)
{
    FindResult result;
    result.input = text.toString();
    const std::optional<QString> key = FindText::normalised(text);
    // English is written in Latin letters: a Persian text means no English word.
    if (!key || !FindText::isPersian(*key)) {
        for (const LexiconEntry *entry : m_lexicon.meanings(text))
            result.meanings.append({entry->latin, entry->persian, entry->gloss});
    }
    result.analyses = analyses(text);
    if (result.analyses.isEmpty() && key)
        result.suggestions = suggestionsFor(*key, FindText::isPersian(*key));
    return result;
}

QList<FormAnalysis> FormIndex::analyses(QStringView text)
{
    QList<FormAnalysis> found;
    const std::optional<QString> key = FindText::normalised(text);
    if (!key)
        return found;
    if (!m_built)
        build();
    const bool persian = FindText::isPersian(*key);
    lookUp(*key, found);
    lookUpCompound(*key, found);
    // A text in one script is no form of the other's.
    found.removeIf([persian](const FormAnalysis &analysis) {
        return (analysis.script == Script::Persian) != persian;
    });
    for (FormAnalysis &analysis : found)
        analysis.gloss = m_lexicon.gloss(analysis.verb);
    std::stable_sort(found.begin(), found.end(), [this](const FormAnalysis &a, const FormAnalysis &b) {
        const int commoner = m_lexicon.commonness(a.verb);
        const int other = m_lexicon.commonness(b.verb);
        if (commoner != other)
            return commoner < other;
        return registerRank(a.key.table.formRegister) < registerRank(b.key.table.formRegister);
    });
    return found;
}

FormTable FormIndex::forms(const QString &verb) const
{
    // The written register first, as the Forms window shows it.
    FormTable table = Conjugation(verb, m_list, &m_spellings, &m_grammar,
                                  {Register::Written, Register::Window, Register::Spoken})
                          .table();
    table.setGloss(m_lexicon.gloss(verb));
    return table;
}

} // namespace mrk
