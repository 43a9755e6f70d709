#include "FormIndex.h"

#include "Conjugation.h"
#include "FindText.h"
#include "FormSplitter.h"
#include "LatinWriter.h"
#include "PersianStems.h"
#include "PersianWriter.h"
#include "StemRules.h"
#include "VerbModel.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Short texts are too near too many others to suggest anything for.
int mostEditsFor(qsizetype length)
{
    return length < 6 ? 0 : length < 9 ? 1 : 2;
}

// The characters the verb list's bytes read as.
const std::array<char16_t, 256> &charactersOfBytes()
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char, 256> bytes{};
        for (int b = 0; b < 256; ++b)
            bytes[std::size_t(b)] = char(b);
        const QString read = Windows1252::decode(QByteArrayView(bytes.data(), 256));
        std::array<char16_t, 256> out{};
        for (int b = 0; b < 256; ++b)
            out[std::size_t(b)] = read.at(b).unicode();
        return out;
    }();
    return characters;
}

// A field of the verb list as FindText compares it, into text (held by the caller, its
// room kept from one field to the next); false when no form can be it. Most fields are
// printable ASCII, â, š and ž, spelt here at once; any other goes through FindText.
bool fieldKey(QByteArrayView bytes, QString &text)
{
    const std::array<char16_t, 256> &characters = charactersOfBytes();
    if (bytes.size() <= FindText::MaxLength) {
        text.resize(bytes.size());
        auto *out = reinterpret_cast<char16_t *>(text.data());
        qsizetype size = 0;
        bool plain = true;
        char16_t previous = 0;
        for (const char byte : bytes) {
            char16_t c = characters[static_cast<unsigned char>(byte)];
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
            else if (c >= u'1' && c <= u'3')
                c = c == u'1' ? u'\u00e2' : c == u'2' ? u'\u0161' : u'\u017e';
            else if (!((c > u' ' && c < 0x7F) || c == u'\u00e2' || c == u'\u0161'
                       || c == u'\u017e')) {
                plain = false; // a space, a control character or another letter
                break;
            }
            // The ASCII pairs, as FindText folds them.
            if (c == u'h' && (previous == u's' || previous == u'k' || previous == u'z')) {
                out[size - 1] = previous == u's' ? u'\u0161' : previous == u'k' ? u'x' : u'\u017e';
                previous = 0;
                continue;
            }
            if (c == u'a' && previous == u'a') {
                out[size - 1] = u'\u00e2';
                previous = 0;
                continue;
            }
            out[size++] = c;
            previous = c;
        }
        if (plain) {
            text.truncate(size);
            return size > 0;
        }
    }
    const std::optional<QString> normal = FindText::normalised(Windows1252::decode(bytes));
    text = normal.value_or(QString());
    return normal.has_value();
}

QString withoutSpaces(QString text)
{
    text.remove(u' ');
    return text;
}

QStringView lastWord(QStringView text)
{
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        if (text[at] == u' ')
            return text.sliced(at + 1);
    }
    return text;
}

// A stem of the Latin list (row, gu) as the forms write it before an ending: row is rav
// in miravam and ro in boro.
template <typename Add>
void addLatinPresent(QStringView stem, Add add)
{
    add(stem);
    if (stem.endsWith(u"ow")) {
        add(QString(stem.chopped(2) + u"av"_s));
        add(stem.chopped(1));
    }
}

const QString &latinLetters()
{
    static const QString letters = u"abcdefghijklmnopqrstuvwxyz\u00e2\u0161\u017e'"_s;
    return letters;
}

const QString &persianLetters()
{
    static const QString letters =
        u"\u0627\u0622\u0628\u067e\u062a\u062b\u062c\u0686\u062d\u062e\u062f\u0630\u0631"
        "\u0632\u0698\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063a\u0641\u0642\u06a9"
        "\u06af\u0644\u0645\u0646\u0648\u0647\u06cc\u0621\u0626"_s;
    return letters;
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
    clearIndexes();
}

void FormIndex::clearIndexes()
{
    m_built = false;
    m_persianBuilt = false;
    m_latinStems.clear();
    m_persianStems.clear();
    m_hasNearStems = false;
    for (StemIndex &stems : m_nearStems)
        stems.clear();
    for (NearWords &words : m_nearInfinitives)
        words.clear();
    m_spokenStems.clear();
    m_compoundParts = {};
    m_preverbs = {};
    m_joinedPreverbs = {};
    m_joinedPreverbTexts = {};
    m_cache = {};
    m_listedCache = {};
}

int FormIndex::registerRank(Register formRegister)
{
    switch (formRegister) {
    case Register::Written: return 0;
    case Register::Window: return 1;
    case Register::Spoken: return 2;
    }
    return 3;
}

void FormIndex::orderAnalyses(QList<FormAnalysis> &analyses) const
{
    // Stable: within a verb's register, as they were found.
    std::stable_sort(analyses.begin(), analyses.end(),
                     [this](const FormAnalysis &a, const FormAnalysis &b) {
                         // A verb of the lexicon that says the text in the active before
                         // the passive of another: bâz šod is bâz šodan's first, then the
                         // passive of bâz kardan.
                         const bool aListed = m_lexicon.entry(a.verb) != nullptr;
                         const bool bListed = m_lexicon.entry(b.verb) != nullptr;
                         if (aListed != bListed)
                             return aListed;
                         const bool aPassive = a.key.table.voice == Voice::Passive;
                         const bool bPassive = b.key.table.voice == Voice::Passive;
                         if (aPassive != bPassive)
                             return bPassive;
                         const int commoner = m_lexicon.commonness(a.verb);
                         const int other = m_lexicon.commonness(b.verb);
                         if (commoner != other)
                             return commoner < other;
                         return registerRank(a.key.table.formRegister)
                                < registerRank(b.key.table.formRegister);
                     });
}

void FormIndex::addPreverb(const QString &written, const QString &latin) const
{
    const std::optional<QString> key = FindText::normalised(written);
    if (!key)
        return;
    const auto add = [&](const QString &as) {
        QList<PartText> &parts = m_preverbs[as];
        const bool held = std::any_of(parts.cbegin(), parts.cend(), [&](const PartText &part) {
            return part.latin == latin && part.written == *key;
        });
        if (!held)
            parts.append({latin, *key});
    };
    add(*key);
    if (key->contains(u' '))
        add(withoutSpaces(*key));
}

void FormIndex::preparePreverbs() const
{
    if (!m_lexiconWordsAdded) {
        m_spellings.forEachLexiconWord([this](const QString &latin, const QString &persian) {
            addPreverb(latin, latin);
            addPreverb(persian, latin);
        });
        m_lexiconWordsAdded = true;
        m_preverbsSorted = false;
    }
    if (!m_preverbsSorted) {
        sortPreverbs();
        m_preverbsSorted = true;
    }
}

void FormIndex::sortPreverbs() const
{
    // The words of the lexicon's compounds: سر is sar in sar zadan, which the lexicon
    // lists, before sor.
    for (QList<PartText> &parts : m_preverbs) {
        if (parts.size() < 2)
            continue;
        std::sort(parts.begin(), parts.end(), [&](const PartText &a, const PartText &b) {
            const bool aListed = m_lexicon.hasCompoundOfWord(a.latin);
            const bool bListed = m_lexicon.hasCompoundOfWord(b.latin);
            if (aListed != bListed)
                return aListed;
            return a.latin != b.latin ? a.latin < b.latin : a.written < b.written;
        });
    }
}

bool FormIndex::readsIndefinite(const QString &word, const QString &compound) const
{
    const LexiconEntry *entry = m_lexicon.entry(compound);
    if (!entry)
        return false;
    // An adjective makes a pair of compounds, "to make X" and "to become X" (bozorg
    // kardan, bozorg šodan), and its -i is the noun of it: bozorgi kard, he was generous.
    // A noun's compound of šodan is the passive of its compound of kardan instead, "to be
    // X-ed" (ešâre šodan, to be mentioned), and its -i is the indefinite: ešâre'i kard.
    const LexiconEntry *making = m_lexicon.entry(word + u" kardan"_s);
    const LexiconEntry *becoming = m_lexicon.entry(word + u" \u0161odan"_s);
    return !(making && making->transitivity == Transitivity::Transitive && becoming
             && !becoming->gloss.startsWith(u"to be "_s));
}

QList<FormIndex::PartText> FormIndex::preverbsOf(const QStringList &span) const
{
    preparePreverbs();
    QList<PartText> out;
    bool indefinite = false;
    const auto take = [&](const QString &text) {
        for (PartText part : m_preverbs.value(text)) {
            part.indefinite = indefinite;
            if (!out.contains(part))
                out.append(part);
        }
    };
    const auto takeWhole = [&](const QStringList &words) {
        take(words.join(u' '));
        if (words.size() > 1)
            take(words.join(QString()));
    };
    takeWhole(span);
    if (!out.isEmpty())
        return out;
    // The indefinite -i on the word (negâhi kard, نگاهی کرد; after a vowel -yi, یی; after
    // the silent h of Persian script -'i, ای; after the plural, -hâ-yi), the last word of
    // the part.
    const bool persian = FindText::isPersian(span.last());
    static const QStringList persianEndings{u"\u0647\u0627\u06cc\u06cc"_s, u"\u06cc\u06cc"_s,
                                            u"\u0627\u06cc"_s, u"\u06cc"_s};
    static const QStringList latinEndings{u"h\u00e2yi"_s, u"yi"_s, u"'i"_s, u"i"_s};
    const QString &word = span.last();
    indefinite = true;
    for (const QString &ending : persian ? persianEndings : latinEndings) {
        QStringList bare = span;
        if (word == ending && span.size() > 1) {
            bare.removeLast(); // written apart: اشاره ای
        } else if (word.size() >= ending.size() + 2 && word.endsWith(ending)) {
            bare.last().chop(ending.size());
        } else {
            continue;
        }
        // ای is the indefinite after the silent h alone (اشاره‌ای); elsewhere ی is.
        if (persian && ending == u"\u0627\u06cc"_s && !bare.last().endsWith(u'\u0647'))
            continue;
        takeWhole(bare);
        if (!out.isEmpty())
            break;
    }
    return out;
}

void FormIndex::addCompound(std::uint32_t verb, const QString &infinitive)
{
    // As the old pattern of the window reads it: the words before the last.
    const std::optional<QString> normal = FindText::normalised(infinitive);
    if (!normal || !normal->contains(u' '))
        return;
    const QString preverb = normal->section(u' ', 0, -2);
    addPreverb(preverb, preverb);
    const QString persian = VerbForms::persianInfinitive(*normal, m_list, m_spellings, m_grammar);
    if (persian.contains(u' '))
        addPreverb(persian.section(u' ', 0, -2), preverb);
    m_compoundParts[verb][0] = withoutSpaces(preverb);
}

void FormIndex::build()
{
    clearIndexes();
    QString infinitive;
    QString stem;
    QByteArrayView infinitiveBytes;
    const auto addPair = [&](std::uint32_t verb, QByteArrayView present) {
        if (!fieldKey(infinitiveBytes, infinitive))
            return;
        const auto add = [&](QStringView s) {
            m_latinStems.add(s, verb);
            if (m_hasNearStems)
                addNearStem(s, verb, false);
        };
        const QStringView word = lastWord(infinitive);
        if (word.size() > 2 && word.endsWith(u"an"))
            add(word.chopped(2));
        else
            add(word);
        // The present stem as stored, or as the suffix rules give it.
        if (fieldKey(present, stem))
            addLatinPresent(lastWord(stem), add);
        // -idan gives the stem before it, -ândan and -ânidan keep the ân (xân, xâbân).
        if (word.size() > 4 && word.endsWith(u"dan")) {
            if (word.endsWith(u"idan"))
                add(word.chopped(4));
            else if (word.endsWith(u"\u00e2ndan"))
                add(word.chopped(3));
        }
        if (infinitive.contains(u' '))
            addCompound(verb, Windows1252::decode(infinitiveBytes));
    };
    // No room is kept ahead: the stems grow with the verbs found, and a list of empty
    // fields holds none.
    // Told from the fields, before the pass, so that no index is built only to be dropped:
    // a list of few verbs among many empty fields goes without, and edits its stems.
    m_hasNearStems = m_list.size() / 2 <= NearStemVerbs;
    m_list.forEachFieldBytes([&](qsizetype index, QByteArrayView bytes) {
        if (index % 2 == 0) {
            infinitiveBytes = bytes;
            if (index + 1 == m_list.size())
                addPair(std::uint32_t(index / 2), {});
        } else {
            addPair(std::uint32_t(index / 2), bytes);
        }
    });
    m_latinStems.finish();
    m_nearStems[0].finish();

    // Speech's stems and the auxiliaries', to the verbs they are forms of: those whose
    // last word has the verb's past stem.
    std::vector<std::uint32_t> targets;
    const auto redirect = [&](QStringView written, const QString &verb) {
        const std::optional<QString> key = FindText::normalised(written);
        const std::optional<QString> infinitive = FindText::normalised(verb);
        if (!key || !infinitive || infinitive->size() < 3)
            return;
        targets.clear();
        m_latinStems.find(lastWord(*infinitive).chopped(2), targets);
        for (const std::uint32_t target : targets)
            m_spokenStems.add(*key, target);
    };
    for (const QString &verb : m_grammar.spokenVerbs()) {
        for (const SpokenForm *form : {m_grammar.spokenStem(verb), m_grammar.spokenPastStem(verb),
                                       m_grammar.spokenImperative(verb)}) {
            if (!form)
                continue;
            redirect(form->latin, verb);
            redirect(form->persian, verb);
            FormSplitter::forEachStem(form->latin, false, {},
                                      [&](QStringView part) { redirect(part, verb); });
            FormSplitter::forEachStem(form->persian, true, {},
                                      [&](QStringView part) { redirect(part, verb); });
        }
    }
    // budan's present (hastam, nistam, ast) and šodan, which takes kardan's place in the
    // passive of its compounds (dorost šod).
    for (const QString &written : {u"hast"_s, u"nist"_s, u"ast"_s, u"st"_s, u"\u0647\u0633\u062a"_s,
                                   u"\u0646\u06cc\u0633\u062a"_s, u"\u0627\u0633\u062a"_s})
        redirect(written, u"budan"_s);
    for (const QString &written : {u"\u0161od"_s, u"\u0161av"_s, u"\u0161ow"_s, u"\u0161o"_s,
                                   u"\u0161"_s, u"\u0634\u062f"_s, u"\u0634\u0648"_s, u"\u0634"_s})
        redirect(written, u"kardan"_s);
    m_spokenStems.finish();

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
    m_joinedPreverbTexts = m_joinedPreverbs.keys();
    std::sort(m_joinedPreverbTexts.begin(), m_joinedPreverbTexts.end());
    m_lexiconWordsAdded = false;
    m_preverbsSorted = false;
    m_built = true;
}

void FormIndex::buildPersian()
{
    m_persianStems.clear();
    QString infinitive;
    const auto addPair = [&](std::uint32_t verb, QByteArrayView presentBytes) {
        if (infinitive.isEmpty())
            return;
        const auto add = [&](const QString &s) {
            if (const std::optional<QString> key = FindText::normalised(s)) {
                m_persianStems.add(lastWord(*key), verb);
                if (m_hasNearStems)
                    addNearStem(lastWord(*key), verb, true);
            }
        };
        // A verb of one word in small letters is read as it stands, with the present stem
        // beside it; any other as the verb's own reading gives it, and from the list's
        // present stem where that reading has none (a compound the list holds whole).
        const bool plain = !infinitive.contains(u' ') && infinitive == infinitive.toLower();
        if (plain) {
            QString present = Windows1252::decode(presentBytes);
            if (present.isEmpty() || present != present.toLower() || present.contains(u' '))
                present = storedPresentStem(infinitive, m_list);
            const PersianStems stems = PersianStems::find(QString(), infinitive, present,
                                                          m_spellings);
            add(stems.pastStem);
            add(stems.presentStem);
            return;
        }
        const VerbModel model(infinitive, m_list);
        const QString latinPresent = model.presentStem().isEmpty()
                                         ? storedPresentStem(infinitive.trimmed(), m_list)
                                         : model.presentStem();
        const PersianStems stems = PersianStems::find(model.preverb(), model.verb(), latinPresent,
                                                      m_spellings);
        add(stems.pastStem);
        add(stems.presentStem);
        if (!model.preverb().isEmpty()) {
            const PersianStems whole = PersianStems::findWhole(
                model.preverb().trimmed(), model.verb(), latinPresent, m_spellings);
            add(whole.pastStem);
            add(whole.presentStem);
            const auto part = m_compoundParts.find(verb);
            if (part != m_compoundParts.end()) {
                if (const std::optional<QString> key = FindText::normalised(stems.preverb))
                    (*part)[1] = withoutSpaces(*key);
            }
        }
    };
    m_list.forEachFieldBytes([&](qsizetype index, QByteArrayView bytes) {
        if (index % 2 == 0) {
            infinitive = Windows1252::decode(bytes);
            if (index + 1 == m_list.size())
                addPair(std::uint32_t(index / 2), {});
        } else {
            addPair(std::uint32_t(index / 2), bytes);
        }
    });
    m_persianStems.finish();
    m_nearStems[1].finish();
    m_persianBuilt = true;
}

void FormIndex::buildNearInfinitives(bool persian) const
{
    NearWords &words = m_nearInfinitives[persian ? 1 : 0];
    QString infinitive;
    m_list.forEachFieldBytes([&](qsizetype index, QByteArrayView bytes) {
        if (index % 2 != 0 || !fieldKey(bytes, infinitive))
            return;
        if (!persian) {
            words.add(infinitive, std::uint32_t(index / 2));
            return;
        }
        const std::optional<QString> key = FindText::normalised(VerbForms::persianInfinitive(
            Windows1252::decode(bytes), m_list, m_spellings, m_grammar));
        if (key)
            words.add(*key, std::uint32_t(index / 2));
    });
}

void FormIndex::addNearStem(QStringView stem, std::uint32_t verb, bool persian)
{
    StemIndex &near = m_nearStems[persian ? 1 : 0];
    near.add(stem, verb);
    if (stem.size() < 2 || stem.size() > 60)
        return;
    std::array<QChar, 64> shorter;
    for (qsizetype at = 0; at < stem.size(); ++at) {
        std::copy(stem.begin(), stem.begin() + at, shorter.begin());
        std::copy(stem.begin() + at + 1, stem.end(), shorter.begin() + at);
        near.add(QStringView(shorter.data(), stem.size() - 1), verb);
    }
}

qsizetype FormIndex::memoryBytes() const
{
    qsizetype bytes = m_latinStems.memoryBytes() + m_persianStems.memoryBytes()
                      + m_nearStems[0].memoryBytes() + m_nearStems[1].memoryBytes()
                      + m_nearInfinitives[0].memoryBytes() + m_nearInfinitives[1].memoryBytes();
    for (auto word = m_preverbs.cbegin(); word != m_preverbs.cend(); ++word) {
        bytes += qsizetype(sizeof(QString)) + 2 * word.key().size();
        for (const PartText &part : word.value())
            bytes += 2 * qsizetype(sizeof(QString)) + 2 * (part.latin.size() + part.written.size());
    }
    for (auto part = m_compoundParts.cbegin(); part != m_compoundParts.cend(); ++part)
        bytes += 16 + 2 * (part.value()[0].size() + part.value()[1].size());
    for (const Cached &cached : m_cache)
        bytes += cached.forms->memoryBytes();
    return bytes;
}

void FormIndex::findStem(QStringView stem, bool persian, std::vector<std::uint32_t> &verbs,
                         bool spoken) const
{
    if (stem.isEmpty())
        return;
    const std::uint32_t hash = StemIndex::hashOf(stem);
    (persian ? m_persianStems : m_latinStems).findHash(hash, verbs);
    if (spoken)
        m_spokenStems.findHash(hash, verbs);
}

std::vector<std::uint32_t> FormIndex::candidates(QStringView key, bool persian) const
{
    std::vector<std::uint32_t> verbs;
    for (const QStringView word : key.tokenize(u' ')) {
        FormSplitter::forEachStem(word, persian, m_joinedPreverbTexts,
                                  [&](QStringView stem) { findStem(stem, persian, verbs); });
    }
    std::sort(verbs.begin(), verbs.end());
    verbs.erase(std::unique(verbs.begin(), verbs.end()), verbs.end());
    // A listed compound is a candidate only when the text holds its non-verbal part.
    if (!m_compoundParts.isEmpty()) {
        const QString letters = withoutSpaces(key.toString());
        std::erase_if(verbs, [&](std::uint32_t verb) {
            const auto part = m_compoundParts.constFind(verb);
            if (part == m_compoundParts.cend())
                return false;
            const QString &nonVerbal = (*part)[persian ? 1 : 0];
            return !nonVerbal.isEmpty() && !letters.contains(nonVerbal);
        });
    }
    return verbs;
}

std::shared_ptr<const VerbForms> FormIndex::formsOf(const QString &input, Script script) const
{
    const QString key = input + (script == Script::Persian ? u"\u0001p"_s : u"\u0001l"_s);
    auto cached = m_cache.find(key);
    if (cached == m_cache.end()) {
        if (m_cache.size() >= CachedCompounds) {
            auto oldest = m_cache.begin();
            for (auto at = m_cache.begin(); at != m_cache.end(); ++at) {
                if (at->used < oldest->used)
                    oldest = at;
            }
            m_cache.erase(oldest);
        }
        auto forms = std::make_shared<const VerbForms>(
            input, script, m_list, m_spellings, m_grammar,
            [this](const QString &text) { return withPreverbsJoined(text); });
        cached = m_cache.insert(key, Cached{std::move(forms), 0});
    }
    cached->used = ++m_uses;
    return cached->forms;
}

std::shared_ptr<const VerbForms> FormIndex::formsOf(std::uint32_t verb, Script script) const
{
    const std::uint64_t key = std::uint64_t(verb) << 1 | (script == Script::Persian ? 1 : 0);
    auto cached = m_listedCache.find(key);
    if (cached == m_listedCache.end()) {
        if (m_listedCache.size() >= CachedVerbs) {
            auto oldest = m_listedCache.begin();
            for (auto at = m_listedCache.begin(); at != m_listedCache.end(); ++at) {
                if (at->used < oldest->used)
                    oldest = at;
            }
            m_listedCache.erase(oldest);
        }
        auto forms = std::make_shared<const VerbForms>(
            m_list.at(qsizetype(verb) * 2), script, m_list, m_spellings, m_grammar,
            [this](const QString &text) { return withPreverbsJoined(text); });
        cached = m_listedCache.insert(key, Cached{std::move(forms), 0});
    }
    cached->used = ++m_uses;
    return cached->forms;
}

void FormIndex::lookUp(QStringView key, QList<FormAnalysis> &analyses) const
{
    const bool persian = FindText::isPersian(key);
    const Script script = persian ? Script::Persian : Script::Latin;
    // A verb listed twice is read once, where it stands first.
    std::vector<std::shared_ptr<const VerbForms>> read;
    for (const std::uint32_t verb : candidates(key, persian)) {
        std::shared_ptr<const VerbForms> forms = formsOf(verb, script);
        if (std::any_of(read.cbegin(), read.cend(),
                        [&](const auto &other) { return other->verb() == forms->verb(); }))
            continue;
        forms->find(key, false, analyses);
        read.push_back(std::move(forms));
    }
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
        QString key; // the text with the part as the compound's forms write it
        bool indefinite = false;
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
        struct Proposed
        {
            QString compound;
            QString key;
            std::uint32_t persons = 0;
        };
        QList<Proposed> proposed;
        const auto propose = [&](const QString &compound, const QString &text,
                                 const FormAnalysis &found) {
            auto at = std::find_if(proposed.begin(), proposed.end(), [&](const Proposed &p) {
                return p.compound == compound && p.key == text;
            });
            if (at == proposed.end()) {
                proposed.append({compound, text, 0});
                at = proposed.end() - 1;
            }
            if (!found.infinitive)
                at->persons |= 1u << found.key.person;
        };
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
                if (!split.indefinite || readsIndefinite(split.latinPart, compound))
                    propose(compound, split.key, found);
                // šodan takes kardan's place in the passive of its compounds: tašxis šod
                // is tašxis šodan and the passive of tašxis kardan, of a compound of
                // kardan the lexicon lists.
                // A word with the indefinite has no such passive.
                if (found.verb == u"\u0161odan"_s && !split.indefinite
                    && m_lexicon.entry(split.latinPart + u" kardan"_s))
                    propose(split.latinPart + u" kardan"_s, split.key, found);
            }
        }
        for (const Proposed &one : std::as_const(proposed))
            matchCompound(one.compound, one.key, persian ? Script::Persian : Script::Latin,
                          one.persons, analyses);
    };

    // One word or more at the start of the text, or after the auxiliary (dâštam bar
    // migaštam).
    QList<Split> apart;
    for (qsizetype start = 0; start < words.size(); ++start) {
        for (qsizetype count = 1; count < words.size() && start + count <= words.size(); ++count) {
            const QList<PartText> parts = preverbsOf(words.sliced(start, count));
            if (parts.isEmpty())
                continue;
            QStringList rest = words;
            rest.remove(start, count);
            for (const PartText &part : parts) {
                QStringList written = rest;
                written.insert(start, part.written);
                apart.append({part.latin, rest, written.join(u' '), part.indefinite});
            }
        }
    }
    match(apart);
    // A preverb joined to a word (برگشتم, داشتم برمی‌گشتم), unless the text is already a
    // form as it stands: بردم is bordan's, not a bar with a verb after it.
    if (!analyses.isEmpty())
        return;
    QList<Split> joined;
    for (qsizetype at = 0; at < words.size(); ++at) {
        // In the order of their letters, not the hash's: the same text, the same order.
        for (const QString &preverb : m_joinedPreverbTexts) {
            if (words[at].size() <= preverb.size() || !words[at].startsWith(preverb))
                continue;
            QStringList rest = words;
            rest[at] = words[at].sliced(preverb.size());
            joined.append({m_joinedPreverbs.value(preverb), rest, key});
        }
    }
    match(joined);
}

void FormIndex::matchCompound(const QString &compound, const QString &key, Script script,
                              std::uint32_t persons, QList<FormAnalysis> &analyses) const
{
    QList<FormAnalysis> found;
    formsOf(compound, script)->find(withPreverbsJoined(key), true, found);
    for (FormAnalysis &analysis : found) {
        if (!analysis.infinitive && !analysis.key.isImperative()
            && !(persons >> analysis.key.person & 1u))
            continue;
        if (!analyses.contains(analysis))
            analyses.append(std::move(analysis));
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
    // The verbs whose stems the text holds as they stand (nemiravm: rav), or one letter
    // from a stem it may hold (nevaštan: nevešt).
    std::vector<std::uint32_t> verbs;
    if (infinitive) {
        if (m_nearInfinitives[persian ? 1 : 0].isEmpty())
            buildNearInfinitives(persian);
        m_nearInfinitives[persian ? 1 : 0].find(
            key, most, [&](std::uint32_t verb, int) { verbs.push_back(verb); });
    }
    const QString &letters = persian ? persianLetters() : latinLetters();
    // Stems are two Persian letters or more (رو), three Latin ones (rav).
    const qsizetype shortest = persian ? 2 : 3;
    QStringList stems;
    for (const QStringView word : QStringView(key).tokenize(u' ')) {
        FormSplitter::forEachPart(word, [&](QStringView part) {
            if (part.size() >= shortest)
                findStem(part, persian, verbs);
        });
        FormSplitter::forEachStem(word, persian, m_joinedPreverbTexts, [&](QStringView stem) {
            if (stem.size() >= shortest && stem.size() <= 60 && !stems.contains(stem))
                stems.append(stem.toString());
        });
    }
    if (m_hasNearStems) {
        // The stem and each text one letter shorter, against the same of the verbs' stems:
        // any two one edit apart share one.
        const StemIndex &near = m_nearStems[persian ? 1 : 0];
        for (const QString &stem : std::as_const(stems)) {
            near.find(stem, verbs);
            std::array<QChar, 64> shorter;
            for (qsizetype at = 0; at < stem.size(); ++at) {
                std::copy(stem.begin(), stem.begin() + at, shorter.begin());
                std::copy(stem.begin() + at + 1, stem.end(), shorter.begin() + at);
                near.find(QStringView(shorter.data(), stem.size() - 1), verbs);
            }
        }
        stems.clear();
    }
    for (const QString &stem : std::as_const(stems)) {
        // Each text one letter from the stem, in a buffer of its own.
        std::array<QChar, 64> edit;
        const auto size = stem.size();
        for (qsizetype at = 0; at <= size; ++at) {
            std::copy(stem.begin(), stem.begin() + at, edit.begin());
            std::copy(stem.begin() + at, stem.end(), edit.begin() + at + 1);
            for (const QChar letter : letters) {
                edit[std::size_t(at)] = letter; // inserted
                findStem(QStringView(edit.data(), size + 1), persian, verbs, false);
            }
            if (at == size)
                break;
            std::copy(stem.begin() + at + 1, stem.end(), edit.begin() + at);
            findStem(QStringView(edit.data(), size - 1), persian, verbs, false); // deleted
            std::copy(stem.begin() + at + 1, stem.end(), edit.begin() + at + 1);
            for (const QChar letter : letters) {
                if (letter == stem[at])
                    continue;
                edit[std::size_t(at)] = letter; // replaced
                findStem(QStringView(edit.data(), size), persian, verbs, false);
            }
        }
    }
    std::sort(verbs.begin(), verbs.end());
    verbs.erase(std::unique(verbs.begin(), verbs.end()), verbs.end());
    struct Near
    {
        int distance;
        int commonness;
        QString key;
        QString form;
    };
    std::vector<Near> near;
    QStringList seen;
    const Script script = persian ? Script::Persian : Script::Latin;
    for (const std::uint32_t verb : verbs) {
        const std::shared_ptr<const VerbForms> forms = formsOf(verb, script);
        if (seen.contains(forms->verb()))
            continue;
        seen.append(forms->verb());
        forms->forEachNear(key, most, infinitive, [&](const FormAnalysis &analysis, int distance) {
            near.push_back({distance, m_lexicon.commonness(analysis.verb),
                            FindText::normalised(analysis.form).value_or(QString()),
                            analysis.form});
        });
    }
    std::stable_sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.commonness != b.commonness ? a.commonness < b.commonness : a.key < b.key;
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
    // A text that is a form is no English: the verbs a gloss names are looked for only
    // when it is none.
    const auto meanings = [&] {
        for (const LexiconEntry *entry : m_lexicon.meanings(text))
            result.meanings.append({entry->latin, entry->persian, entry->gloss});
    };
    if (!key) {
        meanings();
        return result;
    }
    try {
        lookUpAll(*key, result.analyses);
        findListedCompound(*key, result.analyses);
        if (result.analyses.isEmpty()) {
            meanings();
            // English that names verbs is no misspelt form.
            if (result.meanings.isEmpty())
                result.suggestions = suggestionsFor(*key, FindText::isPersian(*key));
        }
    } catch (const std::bad_alloc &) {
        // Whatever was half built goes: the next search tries again.
        clearIndexes();
        result.analyses.clear();
        result.suggestions.clear();
        result.error = u"Not enough memory to search the verb list."_s;
    }
    return result;
}

void FormIndex::findListedCompound(const QString &key, QList<FormAnalysis> &analyses)
{
    // Where no reading of a text as typed has a meaning, it is read as a compound the
    // lexicon lists that it stands for as writers vary it.
    if (!key.contains(u' ') || m_lexicon.isEmpty()
        || std::any_of(analyses.cbegin(), analyses.cend(),
                       [](const FormAnalysis &a) { return !a.gloss.isEmpty(); }))
        return;
    const auto readAs = [&](const QString &text) {
        QList<FormAnalysis> found;
        lookUpAll(text, found);
        found.removeIf([](const FormAnalysis &a) {
            return a.gloss.isEmpty() || !a.verb.contains(u' ');
        });
        if (found.isEmpty())
            return false;
        analyses = found + analyses;
        return true;
    };
    // A preverb joined to the verb of a compound whose words the lexicon writes apart: تن
    // دردادیم, tan dar dâdan (تن در دادن).
    const QStringList words = key.split(u' ');
    for (qsizetype at = 1; at < words.size(); ++at) {
        for (const QString &preverb : std::as_const(m_joinedPreverbTexts)) {
            if (words[at].size() <= preverb.size() || !words[at].startsWith(preverb))
                continue;
            QStringList apart = words;
            apart[at] = preverb + u' ' + words[at].sliced(preverb.size());
            if (readAs(apart.join(u' ')))
                return;
        }
    }
    // A compound's word typed without the preposition the compound takes before it (نظر
    // می‌رسد for به نظر می‌رسد, be nazar rasidan).
    static const QStringList Persian{u"\u0628\u0647"_s,       u"\u062f\u0631"_s,
                                     u"\u0627\u0632"_s,       u"\u0628\u0627"_s,
                                     u"\u0628\u0631"_s,       u"\u0632\u06cc\u0631"_s,
                                     u"\u062a\u062d\u062a"_s};
    static const QStringList Latin{u"be"_s,  u"dar"_s, u"az"_s,    u"b\u00e2"_s,
                                   u"bar"_s, u"zir"_s, u"tahte"_s};
    for (const QString &preposition : FindText::isPersian(key) ? Persian : Latin) {
        if (readAs(preposition + u' ' + key))
            return;
    }
}

QList<FormAnalysis> FormIndex::analyses(QStringView text)
{
    QList<FormAnalysis> found;
    const std::optional<QString> key = FindText::normalised(text);
    if (!key)
        return found;
    try {
        lookUpAll(*key, found);
    } catch (const std::bad_alloc &) {
        clearIndexes();
        found.clear();
    }
    return found;
}

void FormIndex::lookUpAll(const QString &key, QList<FormAnalysis> &analyses)
{
    if (!m_built)
        build();
    const bool persian = FindText::isPersian(key);
    if (persian && !m_persianBuilt)
        buildPersian();
    lookUp(key, analyses);
    lookUpCompound(key, analyses);
    // A text in one script is no form of the other's.
    analyses.removeIf([persian](const FormAnalysis &analysis) {
        return (analysis.script == Script::Persian) != persian;
    });
    // Persian has no negative progressive: نمی‌روم is the Present-Future's.
    analyses.removeIf([](const FormAnalysis &analysis) {
        const TenseId tense = TenseId(analysis.key.row);
        return !analysis.infinitive && analysis.key.table.polarity == Polarity::Negative
               && (tense == TenseId::PresentProgressive || tense == TenseId::PastProgressive);
    });
    for (FormAnalysis &analysis : analyses)
        analysis.gloss = m_lexicon.gloss(analysis.verb);
    orderAnalyses(analyses);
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
