#include "VerbForms.h"

#include "Conjugation.h"
#include "FindText.h"
#include "PersianStems.h"
#include "StemIndex.h"
#include "VerbModel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

std::uint64_t lettersOf(QStringView text)
{
    std::uint64_t letters = 0;
    for (const QChar c : text)
        letters |= std::uint64_t(1) << (c.unicode() % 64);
    return letters;
}

// Whether the texts could be at most most letters apart, from their first and last
// letters alone: of the first most + 1 letters of one, at most most are edited, so one
// stands in the other within most places of where it stands; the same from the end.
bool endsNear(QStringView a, QStringView b, int most)
{
    const auto near = [&](bool fromEnd) {
        for (qsizetype i = 0; i <= most && i < a.size(); ++i) {
            for (qsizetype j = std::max<qsizetype>(0, i - most); j <= i + most && j < b.size();
                 ++j) {
                const QChar x = fromEnd ? a[a.size() - 1 - i] : a[i];
                const QChar y = fromEnd ? b[b.size() - 1 - j] : b[j];
                if (x == y)
                    return true;
            }
        }
        return false;
    };
    return near(false) && near(true);
}

void sortByHash(std::vector<std::uint64_t> &order)
{
    std::sort(order.begin(), order.end());
}

} // namespace

QString VerbForms::persianInfinitive(const QString &verb, const VerbList &list,
                                     const SpellingTable &spellings, const GrammarTable &grammar)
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

VerbForms::VerbForms(const QString &input, Script script, const VerbList &list,
                     const SpellingTable &spellings, const GrammarTable &grammar,
                     const std::function<QString(const QString &)> &joinPreverbs)
    : m_script(script)
{
    const Conjugation conjugation(input, list, &spellings, &grammar, Registers);
    m_verb = conjugation.verb();
    if (conjugation.hasScript(Script::Persian))
        m_infinitivePersian = persianInfinitive(m_verb, list, spellings, grammar);
    m_forms.reserve(1100);
    QHash<QString, Form> placed; // each form met, where its texts stand
    placed.reserve(512);
    // The infinitive, and the negative one: na- before it as before the Simple Past
    // (naraftan, nayâmadan, dust nadâštan, برنگشتن).
    add(FormKey(), true, script == Script::Latin ? m_verb : m_infinitivePersian, joinPreverbs,
        placed);
    const FormKey negativePast(TenseId::SimplePast, 2,
                               {Polarity::Negative, Voice::Active, Register::Written});
    if (conjugation.status(negativePast) == FormStatus::Formed) {
        const QString past = conjugation.text(negativePast, script);
        if (!past.isEmpty()) {
            FormKey negative;
            negative.table.polarity = Polarity::Negative;
            add(negative, true, past + (script == Script::Latin ? u"an"_s : u"\u0646"_s),
                joinPreverbs, placed);
        }
    }
    ConjugationGrid grid;
    for (const Register formRegister : Registers) {
        for (const Voice voice : Voices) {
            for (const Polarity polarity : Polarities) {
                const TableKey table{polarity, voice, formRegister};
                const Conjugation::StatusTable *statuses = conjugation.statuses(table);
                if (!statuses)
                    continue;
                conjugation.fill(grid, table, script);
                for (int row = 0; row < FormKey::RowCount; ++row) {
                    for (int person = 0; person < PersonCount; ++person) {
                        const FormKey key(row, person, table);
                        if (!key.exists()
                            || (*statuses)[std::size_t(row)][std::size_t(person)]
                                   != FormStatus::Formed)
                            continue;
                        add(key, false,
                            key.isImperative() ? conjugation.text(key, script)
                                               : grid.cell(row, person),
                            joinPreverbs, placed);
                    }
                }
            }
        }
    }
    m_byKey.reserve(m_forms.size());
    m_byJoinedKey.reserve(m_forms.size());
    for (std::size_t i = 0; i < m_forms.size(); ++i) {
        m_byKey.push_back(std::uint64_t(StemIndex::hashOf(keyOf(m_forms[i]))) << 32 | i);
        m_byJoinedKey.push_back(std::uint64_t(StemIndex::hashOf(joinedKeyOf(m_forms[i]))) << 32
                                | i);
    }
    sortByHash(m_byKey);
    sortByHash(m_byJoinedKey);
    // The infinitives suggested are the listed verbs', not their negatives.
    for (std::size_t i = 0; i < m_forms.size(); ++i) {
        const Form &form = m_forms[i];
        if (!form.infinitive || form.formKey.table.polarity != Polarity::Negative)
            m_suggestible.push_back(std::uint32_t(i));
    }
    const auto order = [this](std::uint32_t a, std::uint32_t b) {
        const Form &x = m_forms[a];
        const Form &y = m_forms[b];
        if (x.infinitive != y.infinitive)
            return x.infinitive < y.infinitive;
        if (x.keyLength != y.keyLength)
            return x.keyLength < y.keyLength;
        return keyOf(x) < keyOf(y);
    };
    std::stable_sort(m_suggestible.begin(), m_suggestible.end(), order);
    m_suggestible.erase(std::unique(m_suggestible.begin(), m_suggestible.end(),
                                    [this](std::uint32_t a, std::uint32_t b) {
                                        return m_forms[a].infinitive == m_forms[b].infinitive
                                               && keyOf(m_forms[a]) == keyOf(m_forms[b]);
                                    }),
                        m_suggestible.end());
}

void VerbForms::add(const FormKey &key, bool infinitive, const QString &form,
                    const std::function<QString(const QString &)> &joinPreverbs,
                    QHash<QString, Form> &placed)
{
    if (form.isEmpty())
        return;
    // A form many cells share (raftam is a form of three registers) is spelt as compared,
    // and held, once.
    auto at = placed.find(form);
    if (at == placed.end()) {
        const std::optional<QString> normal = FindText::normalised(form);
        Form f{};
        if (normal && normal->size() <= 0xFFFF) {
            const QString joined = normal->contains(u' ') ? joinPreverbs(*normal) : *normal;
            f.keyOffset = std::uint32_t(m_text.size());
            f.keyLength = std::uint16_t(normal->size());
            m_text += *normal;
            if (joined == *normal) {
                f.joinedOffset = f.keyOffset;
            } else {
                f.joinedOffset = std::uint32_t(m_text.size());
                m_text += joined;
            }
            f.joinedLength = std::uint16_t(joined.size());
            f.written = std::uint32_t(m_written.size());
            m_written.append(form);
            f.letters = lettersOf(*normal);
        } else {
            f.keyLength = 0; // no text can be it
        }
        at = placed.insert(form, f);
    }
    if (at->keyLength == 0)
        return;
    Form f = *at;
    f.formKey = key;
    f.infinitive = infinitive;
    m_forms.push_back(f);
}

FormAnalysis VerbForms::analysisOf(const Form &form) const
{
    FormAnalysis analysis;
    analysis.verb = m_verb;
    analysis.infinitivePersian = m_infinitivePersian;
    analysis.key = form.formKey;
    analysis.infinitive = form.infinitive;
    analysis.script = m_script;
    analysis.form = m_written.at(form.written);
    return analysis;
}

void VerbForms::find(QStringView key, bool joined, QList<FormAnalysis> &analyses) const
{
    const std::vector<std::uint64_t> &order = joined ? m_byJoinedKey : m_byKey;
    const std::uint64_t hash = StemIndex::hashOf(key);
    // The places of the forms, in the order they were written.
    QVarLengthArray<std::uint32_t, 32> places;
    for (auto at = std::lower_bound(order.begin(), order.end(), hash << 32);
         at != order.end() && (*at >> 32) == hash; ++at) {
        const Form &form = m_forms[std::uint32_t(*at)];
        if ((joined ? joinedKeyOf(form) : keyOf(form)) == key)
            places.append(std::uint32_t(*at));
    }
    std::sort(places.begin(), places.end());
    for (const std::uint32_t place : places)
        analyses.append(analysisOf(m_forms[place]));
}

void VerbForms::forEachNear(QStringView key, int most, bool infinitives,
                            const std::function<void(const FormAnalysis &, int)> &near) const
{
    const std::uint64_t letters = lettersOf(key);
    // From the first form of the kind whose key is at least key.size() - most letters long.
    auto at = std::lower_bound(m_suggestible.begin(), m_suggestible.end(), key.size() - most,
                               [&](std::uint32_t index, qsizetype length) {
                                   const Form &form = m_forms[index];
                                   return form.infinitive != infinitives
                                              ? form.infinitive < infinitives
                                              : form.keyLength < length;
                               });
    for (; at != m_suggestible.end(); ++at) {
        const Form &form = m_forms[*at];
        if (form.infinitive != infinitives || form.keyLength > key.size() + most)
            break;
        // An edit changes at most two of the letters a text holds.
        if (std::popcount(form.letters ^ letters) > 2 * most || !endsNear(key, keyOf(form), most))
            continue;
        const int distance = FindText::distance(key, keyOf(form), most);
        if (distance <= most)
            near(analysisOf(form), distance);
    }
}

qsizetype VerbForms::memoryBytes() const
{
    qsizetype bytes = qsizetype(sizeof(*this) + m_forms.capacity() * sizeof(Form)
                                + (m_byKey.capacity() + m_byJoinedKey.capacity()) * 8
                                + m_suggestible.capacity() * 4)
                      + 2 * m_text.capacity();
    for (const QString &written : m_written)
        bytes += qsizetype(sizeof(QString)) + 2 * written.capacity();
    return bytes;
}

} // namespace mrk
