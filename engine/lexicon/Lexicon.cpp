#include "Lexicon.h"

#include "DataLine.h"
#include "SpellingTable.h"
#include "VerbList.h"
#include "Windows1252.h"

#include <QStringDecoder>
#include <QVarLengthArray>
#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Ranked verbs come first; then the unranked ones by band, in file order.
constexpr int UnrankedBase = 1 << 28;
constexpr int BandStep = 1 << 24;
// After every entry: UnrankedBase + 3 bands.
constexpr int UnlistedCompoundBase = INT_MAX / 2 + UnrankedBase;

// The letters a lexicon's fields are made of: none of them a format character, and a
// text of them alone is NFC as it stands. Anything else takes the general checks.
bool isPlainLetter(char16_t c)
{
    return c < 0x00AD || (c > 0x00AD && c < 0x0300) || (c >= 0x0621 && c <= 0x064A)
           || (c >= 0x067E && c <= 0x06D3) || c == 0x200C;
}

bool isPlain(QStringView text)
{
    const char16_t *c = text.utf16();
    const char16_t *end = c + text.size();
    while (c != end && isPlainLetter(*c))
        ++c;
    return c == end;
}

// A byte that was not UTF-8 was decoded as U+FFFD, which is no plain letter.
bool isUsableField(QStringView field)
{
    return DataLine::isUsableField(field)
           && (isPlain(field)
               || (!field.contains(QChar::ReplacementCharacter)
                   && !DataLine::holdsFormatCharacter(field)));
}

QString latinField(QStringView field)
{
    return isPlain(field) ? field.toString() : DataLine::latinField(field);
}

// Arabic yeh, alef maksura and kaf become Persian letters (DataLine::persianField).
QString persianField(QStringView field)
{
    bool plain = isPlain(field);
    for (const QChar c : field)
        plain = plain && c != u'\u064A' && c != u'\u0649' && c != u'\u0643';
    return plain ? field.toString() : DataLine::persianField(field);
}

// The most fields a line of the lexicon has: a compound's seven.
constexpr qsizetype MaxFields = 7;

std::optional<std::uint8_t> bandNamed(QStringView value)
{
    if (value.size() == 1 && value[0] >= u'1' && value[0] <= u'3')
        return std::uint8_t(value[0].unicode() - u'0');
    return std::nullopt;
}

std::optional<int> rankNamed(QStringView value)
{
    bool ok = false;
    const int rank = value.toInt(&ok);
    if (!ok || rank < 1 || rank >= UnrankedBase || value.front() == u'+')
        return std::nullopt;
    return rank;
}

// Lower-case Latin words, one space apart: the words of an infinitive as typed.
bool isLatinInfinitive(QStringView text)
{
    if (!text.endsWith(u"an"))
        return false;
    QChar before = u' ';
    for (const QChar c : text) {
        if (c == u' ' ? before == u' ' : !(c.isLower() || c == u'\''))
            return false;
        before = c;
    }
    return true;
}

// Persian letters, the ZWNJ and single spaces between words.
bool isPersianText(QStringView text)
{
    QChar before = u' ';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 0x0621 && u <= 0x064A) || (u >= 0x067E && u <= 0x06D3)
                            || u == 0x0670 || (u >= 0x064B && u <= 0x0652);
        if (u == u' ' ? before == u' ' : !(letter || u == 0x200C))
            return false;
        before = c;
    }
    return true;
}

// A sense as compared: lower-case, without "to " before a verb and without what stands
// in brackets, single spaces.
QString senseKey(QStringView sense)
{
    QString text;
    text.reserve(sense.size());
    int depth = 0;
    for (const QChar c : sense) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            text += c.toLower();
    }
    text = text.simplified();
    if (text.startsWith(u"to "_s))
        text.remove(0, 3);
    return text;
}

bool holdsWord(QStringView text, QStringView word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || text[at - 1] == u' ') && (end == text.size() || text[end] == u' '))
            return true;
    }
    return false;
}

} // namespace

namespace {

// One sense of a gloss as meanings() compares it: its key, in the senses' keys.
struct Sense
{
    std::int32_t entry;
    std::int32_t from;
    std::int16_t size;
    std::int16_t number; // which sense of the entry's gloss, from 0
};

// A key of the indexes: bytes of the file (or of a key kept beside it), hashed eight at a
// time: the indexes are made of every line, and Qt's hash of bytes costs several times
// as much.
struct ByteKey
{
    ByteKey(QByteArrayView of) noexcept // NOLINT: a key is its bytes
        : bytes(of)
    {
    }
    QByteArrayView bytes;
    friend bool operator==(ByteKey a, ByteKey b) noexcept
    {
        return a.bytes.size() == b.bytes.size()
               && (a.bytes.isEmpty()
                   || std::memcmp(a.bytes.data(), b.bytes.data(), std::size_t(a.bytes.size()))
                          == 0);
    }
};

std::size_t qHash(ByteKey key, std::size_t seed) noexcept
{
    constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = (std::uint64_t(seed) ^ std::uint64_t(key.bytes.size())) * Multiplier;
    const char *at = key.bytes.data();
    qsizetype left = key.bytes.size();
    for (; left >= 8; left -= 8, at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, std::size_t(left));
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    }
    return std::size_t(hash ^ (hash >> 32));
}

} // namespace

// What the lexicon holds. The file's bytes are kept: a line whose fields are plain (Latin
// letters, Persian letters, ASCII) is checked and indexed as bytes and made into an entry
// when it is first asked for; any other line is taken apart at once by the general checks.
struct Lexicon::Data
{
    QByteArray bytes;
    // The lexicons whose ranks were added (addRanks()): their keys point into them.
    std::vector<std::shared_ptr<const Data>> rankSources;
    // A verb's rank: its first rank line's here, else in the lexicons added, in turn.
    int rankOf(ByteKey latin) const
    {
        if (const auto it = ranks.constFind(latin); it != ranks.cend())
            return *it;
        for (const auto &source : rankSources) {
            if (const int rank = source->rankOf(latin))
                return rank;
        }
        return 0;
    }
    // The keys of the lines taken apart at once, NFC, as UTF-8.
    std::deque<QByteArray> keys;
    // An entry's line in bytes; empty for one taken apart at once.
    struct Line
    {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
    };
    std::vector<Line> lines;
    // An entry's place among those taken from their lines, by line order; -1 for one not
    // yet taken. The entries taken: a deque, so that a pointer to one stays good.
    mutable std::vector<std::int32_t> places;
    mutable std::deque<LexiconEntry> taken;
    // Every entry in file order, made when all are asked for (Lexicon::entries()).
    mutable std::vector<LexiconEntry> all;
    mutable bool allMade = false;
    QHash<ByteKey, qsizetype> index; // latin -> entry
    QHash<ByteKey, int> ranks;       // latin -> its first rank line's rank
    // A compound's word (its latin before the last space) -> the first compound of it
    // that spells it (whose Persian has as many words), or -1 when none does.
    QHash<ByteKey, qsizetype> words;
    std::vector<qsizetype> verbs; // the simple verbs, for their causatives
    QList<qsizetype> skipped;
    // What the spellings and the English look-ups take, made as they are first asked for;
    // node-based, so that a pointer to one stays good.
    mutable std::unordered_map<qsizetype, QString> wordSpellings;
    mutable std::unordered_map<qsizetype, VerbSpelling> causativeSpellings;
    // The formal partners the file does not list (Lexicon::entry()), by infinitive.
    mutable std::unordered_map<QString, LexiconEntry> partners;
    mutable std::vector<Sense> senses;
    mutable QString senseKeys;
    mutable QHash<QString, QList<qsizetype>> glossWords;
    mutable bool glossWordsMade = false;
};

namespace {

QByteArrayView viewOf(const QByteArray &bytes)
{
    return QByteArrayView(bytes.constData(), bytes.size());
}

// A text as UTF-8 in a buffer of its own, without a heap allocation for a short one: a
// key looked up in the indexes, which hold the file's bytes.
class Utf8Key
{
public:
    explicit Utf8Key(QStringView text)
    {
        m_bytes.reserve(text.size() * 3);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char32_t c = text[i].unicode();
            if (c < 0x80) {
                m_bytes.append(char(c));
            } else if (c < 0x800) {
                m_bytes.append(char(0xC0 | (c >> 6)));
                m_bytes.append(char(0x80 | (c & 0x3F)));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                       && text[i + 1].isLowSurrogate()) {
                const char32_t u = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
                m_bytes.append(char(0xF0 | (u >> 18)));
                m_bytes.append(char(0x80 | ((u >> 12) & 0x3F)));
                m_bytes.append(char(0x80 | ((u >> 6) & 0x3F)));
                m_bytes.append(char(0x80 | (u & 0x3F)));
            } else {
                m_bytes.append(char(0xE0 | (c >> 12)));
                m_bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
                m_bytes.append(char(0x80 | (c & 0x3F)));
            }
        }
    }
    QByteArrayView view() const
    {
        return QByteArrayView(m_bytes.constData(), m_bytes.size());
    }

private:
    QVarLengthArray<char, 128> m_bytes;
};

// About what a hash takes: its buckets and its nodes.
template<typename Key, typename T>
qsizetype hashBytes(const QHash<Key, T> &hash)
{
    return hash.capacity() + hash.size() * qsizetype(sizeof(Key) + sizeof(T) + 8);
}

// The plain lines' checks, on bytes. Each says yes only to a field that the general
// checks (isUsableField, latinField, persianField, isLatinInfinitive, isPersianText) take
// as it stands; for anything else the line takes those checks.

// Lower-case a to z, the apostrophe, â š ž, one space between words, ending in "an".
bool isPlainInfinitive(QByteArrayView field)
{
    // The bytes that stand for a letter alone: a to z and the apostrophe.
    static constexpr auto Letter = [] {
        std::array<bool, 256> letter{};
        for (int c = 'a'; c <= 'z'; ++c)
            letter[std::size_t(c)] = true;
        letter['\''] = true;
        return letter;
    }();
    if (field.size() < 2 || !field.endsWith("an"))
        return false;
    char before = ' ';
    const auto *at = reinterpret_cast<const unsigned char *>(field.data());
    const auto *end = at + field.size();
    while (at != end) {
        const unsigned char c = *at++;
        if (Letter[c]) {
            before = 'a';
            continue;
        }
        if (c == ' ') {
            if (before == ' ')
                return false;
            before = ' ';
        } else if ((c == 0xC3 || c == 0xC5) && at != end) {
            const unsigned char next = *at++;
            if (!(c == 0xC3 ? next == 0xA2 : (next == 0xA1 || next == 0xBE)))
                return false;
            before = 'a';
        } else {
            return false;
        }
    }
    return true;
}

// Whether a field is the given word.
template<std::size_t N>
bool is(QByteArrayView field, const char (&word)[N])
{
    return field.size() == qsizetype(N - 1) && std::memcmp(field.data(), word, N - 1) == 0;
}

// Persian letters that need no change (not ي ى ك, no presentation form, no diacritic),
// the ZWNJ, one space between words.
bool isPlainPersian(QByteArrayView field)
{
    if (field.isEmpty() || field.back() == ' ')
        return false;
    char before = ' ';
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        if (c == ' ') {
            if (before == ' ')
                return false;
            before = ' ';
            continue;
        }
        before = 'x';
        if (c == 0xE2) {
            if (field.size() - i < 3 || static_cast<unsigned char>(field[i + 1]) != 0x80
                || static_cast<unsigned char>(field[i + 2]) != 0x8C)
                return false;
            i += 2;
            continue;
        }
        if (c < 0xD8 || c > 0xDB || i + 1 == field.size())
            return false;
        const auto next = static_cast<unsigned char>(field[++i]);
        if (next < 0x80 || next > 0xBF)
            return false;
        const unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
        const bool letter = (code >= 0x0621 && code <= 0x064A) || (code >= 0x067E && code <= 0x06D3);
        if (!letter || code == 0x0643 || code == 0x0649 || code == 0x064A)
            return false;
    }
    return true;
}

// Printable ASCII, not empty, no space first or last.
bool isPlainText(QByteArrayView field)
{
    if (field.isEmpty() || field.front() == ' ' || field.back() == ' ')
        return false;
    for (const char c : field) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

qsizetype countOf(QByteArrayView bytes, char c)
{
    return qsizetype(std::count(bytes.begin(), bytes.end(), c));
}

std::optional<int> plainRank(QByteArrayView field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    int rank = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        rank = rank * 10 + (c - '0');
    }
    if (rank < 1 || rank >= UnrankedBase)
        return std::nullopt;
    return rank;
}

std::optional<Transitivity> transitivityOf(QByteArrayView field)
{
    if (field == "transitive")
        return Transitivity::Transitive;
    if (field == "intransitive")
        return Transitivity::Intransitive;
    if (field == "both")
        return Transitivity::Both;
    return std::nullopt;
}

std::optional<LexiconClass> classOf(QByteArrayView field)
{
    if (field == "-")
        return LexiconClass::None;
    if (field == "have")
        return LexiconClass::Have;
    if (field == "hold")
        return LexiconClass::Hold;
    if (field == "stative")
        return LexiconClass::Stative;
    return std::nullopt;
}

// The fields of a line split at its tabs, at most MaxFields + 1 (a field too many).
qsizetype splitFields(QByteArrayView line, std::array<QByteArrayView, MaxFields + 1> &fields)
{
    qsizetype count = 0;
    qsizetype from = 0;
    while (count < qsizetype(fields.size())) {
        const auto *tab = static_cast<const char *>(
            std::memchr(line.data() + from, '\t', std::size_t(line.size() - from)));
        const qsizetype end = tab ? qsizetype(tab - line.data()) : line.size();
        fields[std::size_t(count++)] = line.sliced(from, end - from);
        if (end == line.size())
            break;
        from = end + 1;
    }
    return count;
}

} // namespace

Lexicon::Lexicon()
    : d(std::make_shared<Data>())
{
}

const LexiconEntry &Lexicon::decoded(qsizetype at, const QString *latin) const
{
    std::int32_t &slot = d->places[std::size_t(at)];
    if (slot >= 0)
        return d->taken[std::size_t(slot)];
    slot = std::int32_t(d->taken.size());
    LexiconEntry &entry = d->taken.emplace_back();
    const Data::Line line = d->lines[std::size_t(at)];
    std::array<QByteArrayView, MaxFields + 1> fields;
    const qsizetype count = splitFields(
        QByteArrayView(d->bytes).sliced(line.from, line.to - line.from), fields);
    entry.compound = count == 7;
    // The text it was asked by is its infinitive as the file writes it: the same UTF-8.
    entry.latin = latin ? *latin : QString::fromUtf8(fields[1]);
    entry.persian = QString::fromUtf8(fields[2]);
    entry.gloss = QString::fromUtf8(fields[3]);
    if (entry.compound) {
        entry.transitivity = transitivityOf(fields[4]);
        entry.verbClass = classOf(fields[5]).value_or(LexiconClass::None);
    }
    entry.band = std::uint8_t(fields[std::size_t(count - 1)][0] - '0');
    entry.rank = d->rankOf(fields[1]);
    return entry;
}

const std::vector<LexiconEntry> &Lexicon::entries() const
{
    if (!d->allMade) {
        d->all.reserve(d->places.size());
        for (std::size_t i = 0; i < d->places.size(); ++i)
            d->all.push_back(decoded(qsizetype(i)));
        d->allMade = true;
    }
    return d->all;
}

qsizetype Lexicon::size() const
{
    return qsizetype(d->places.size());
}

bool Lexicon::isEmpty() const
{
    if (!d->places.empty() || !d->ranks.isEmpty())
        return false;
    return std::all_of(d->rankSources.cbegin(), d->rankSources.cend(),
                       [](const auto &source) { return source->ranks.isEmpty(); });
}

const QList<qsizetype> &Lexicon::skippedLines() const
{
    return d->skipped;
}

const LexiconEntry *Lexicon::entry(const QString &latin) const
{
    if (d->index.isEmpty())
        return nullptr;
    const auto it = d->index.constFind(Utf8Key(latin).view());
    if (it != d->index.cend())
        return &decoded(*it, &latin);
    return formalPartner(latin);
}

namespace {

// Formal prose says a compound of kardan with namudan and one of šodan with gardidan, the
// same verb in a higher style (Lazard 1992): entekhâb namud, montašer gardid.
struct PartnerRule
{
    QStringView formal;  // the formal light verb, after the word's space
    QStringView plain;   // the light verb it stands for
    QStringView persian; // the formal light verb in Persian
};
constexpr std::array<PartnerRule, 2> PartnerRules{{
    {u" namudan", u" kardan", u"\u0646\u0645\u0648\u062f\u0646"},
    {u" gardidan", u" \u0161odan", u"\u06af\u0631\u062f\u06cc\u062f\u0646"},
}};

// The rule of a compound of namudan or gardidan; null for any other verb.
const PartnerRule *partnerRuleOf(const QString &latin)
{
    for (const PartnerRule &rule : PartnerRules) {
        if (latin.endsWith(rule.formal) && latin.size() > rule.formal.size())
            return &rule;
    }
    return nullptr;
}

QString plainPartnerOf(const QString &latin, const PartnerRule &rule)
{
    return latin.chopped(rule.formal.size()) + rule.plain;
}

} // namespace

const LexiconEntry *Lexicon::formalPartner(const QString &latin) const
{
    const PartnerRule *rule = partnerRuleOf(latin);
    if (!rule)
        return nullptr;
    if (const auto held = d->partners.find(latin); held != d->partners.end())
        return &held->second;
    const auto it = d->index.constFind(Utf8Key(plainPartnerOf(latin, *rule)).view());
    if (it == d->index.cend())
        return nullptr;
    const LexiconEntry &of = decoded(*it);
    const qsizetype space = of.persian.lastIndexOf(u' ');
    if (!of.compound || space < 0)
        return nullptr;
    LexiconEntry partner = of;
    partner.latin = latin;
    partner.persian = of.persian.left(space + 1) + rule->persian;
    partner.rank = 0;
    partner.band = std::uint8_t(std::min(3, of.band + 1));
    return &d->partners.emplace(latin, std::move(partner)).first->second;
}

QString Lexicon::gloss(const QString &latin) const
{
    const LexiconEntry *found = entry(latin);
    return found ? found->gloss : QString();
}

int Lexicon::commonness(const QString &latin) const
{
    const Utf8Key key(latin);
    const auto it = d->index.constFind(key.view());
    if (it == d->index.cend()) {
        if (const int rank = d->rankOf(key.view()))
            return rank;
        // A formal partner right after the compound it stands for.
        if (formalPartner(latin)) {
            const int of = commonness(plainPartnerOf(latin, *partnerRuleOf(latin)));
            return of < Unlisted - 1 ? of + 1 : of;
        }
        const qsizetype space = latin.lastIndexOf(u' ');
        if (space < 0)
            return Unlisted;
        const int light = commonness(latin.sliced(space + 1));
        return light == Unlisted ? Unlisted - 1 : UnlistedCompoundBase + light / 4;
    }
    const LexiconEntry &found = decoded(*it, &latin);
    if (found.rank > 0)
        return found.rank;
    return UnrankedBase + found.band * BandStep + int(std::min<qsizetype>(*it, BandStep - 1));
}

const QString *Lexicon::wordSpelling(const QString &latinWord) const
{
    const auto it = d->words.constFind(Utf8Key(latinWord).view());
    if (it == d->words.cend() || *it < 0)
        return nullptr;
    auto held = d->wordSpellings.find(*it);
    if (held == d->wordSpellings.end()) {
        const QString &persian = decoded(*it).persian;
        held = d->wordSpellings.emplace(*it, persian.left(persian.lastIndexOf(u' '))).first;
    }
    return &held->second;
}

void Lexicon::forEachWordSpelling(
    const std::function<void(const QString &latin, const QString &persian)> &each) const
{
    for (auto it = d->words.cbegin(); it != d->words.cend(); ++it) {
        if (*it < 0)
            continue;
        const QString latin = QString::fromUtf8(it.key().bytes);
        each(latin, *wordSpelling(latin));
    }
    // A compound that spells its word otherwise than the word's first compound does: ظن
    // in zan bordan beside زن in zan gereftan.
    std::deque<QByteArray> held; // the words of the lines taken apart at once, as UTF-8
    const auto wordsOf = [&](qsizetype at, QByteArrayView &latin, QByteArrayView &persian) {
        if (d->lines[std::size_t(at)].to == 0) {
            const LexiconEntry &entry = decoded(at);
            held.push_back(entry.latin.left(entry.latin.lastIndexOf(u' ')).toUtf8());
            latin = viewOf(held.back());
            held.push_back(entry.persian.left(entry.persian.lastIndexOf(u' ')).toUtf8());
            persian = viewOf(held.back());
            return entry.compound;
        }
        const Data::Line line = d->lines[std::size_t(at)];
        std::array<QByteArrayView, MaxFields + 1> fields;
        if (splitFields(QByteArrayView(d->bytes).sliced(line.from, line.to - line.from), fields)
            != 7)
            return false;
        latin = fields[1].first(fields[1].lastIndexOf(' '));
        const qsizetype space = fields[2].lastIndexOf(' ');
        persian = space < 0 ? QByteArrayView() : fields[2].first(space);
        return true;
    };
    for (qsizetype at = 0; at < qsizetype(d->places.size()); ++at) {
        QByteArrayView latin;
        QByteArrayView persian;
        if (!wordsOf(at, latin, persian) || persian.isEmpty()
            || countOf(latin, ' ') != countOf(persian, ' '))
            continue;
        const qsizetype first = d->words.value(latin, -1);
        if (first < 0 || first == at)
            continue;
        QByteArrayView firstLatin;
        QByteArrayView firstPersian;
        wordsOf(first, firstLatin, firstPersian);
        if (persian != firstPersian)
            each(QString::fromUtf8(latin), QString::fromUtf8(persian));
    }
}

bool Lexicon::hasCompoundOfWord(const QString &latinWord) const
{
    return d->words.contains(Utf8Key(latinWord).view());
}

const VerbSpelling *Lexicon::causativeSpelling(const QString &latin) const
{
    const LexiconEntry *found = entry(latin);
    if (!found || found->compound || causativeStem(latin).isEmpty())
        return nullptr;
    const qsizetype at = d->index.value(Utf8Key(latin).view());
    auto held = d->causativeSpellings.find(at);
    if (held == d->causativeSpellings.end())
        held = d->causativeSpellings.emplace(at, VerbSpelling{found->persian, QString()}).first;
    return &held->second;
}

const QHash<QString, QList<qsizetype>> &Lexicon::glossWords() const
{
    if (d->glossWordsMade)
        return d->glossWords;
    d->glossWordsMade = true;
    const std::vector<LexiconEntry> &all = entries();
    d->senseKeys.reserve(qsizetype(all.size()) * 16);
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::int16_t number = 0;
        for (const QStringView sense : QStringTokenizer(all[i].gloss, u", "_s)) {
            const qsizetype at = qsizetype(d->senses.size());
            const QString key = senseKey(sense).left(SHRT_MAX);
            d->senses.push_back({std::int32_t(i), std::int32_t(d->senseKeys.size()),
                                std::int16_t(key.size()), number});
            number += number < SHRT_MAX;
            d->senseKeys += key;
            for (const QStringView word : QStringTokenizer(key, u' ', Qt::SkipEmptyParts)) {
                QList<qsizetype> &holding = d->glossWords[word.toString()];
                if (holding.isEmpty() || holding.back() != at)
                    holding.append(at);
            }
        }
    }
    d->senseKeys.squeeze();
    return d->glossWords;
}

QList<const LexiconEntry *> Lexicon::meanings(QStringView english) const
{
    const QString wanted = senseKey(english);
    if (wanted.isEmpty())
        return {};
    // Every sense that is, starts with or holds the text holds its first word.
    const auto holding = glossWords().constFind(wanted.section(u' ', 0, 0));
    if (holding == glossWords().cend())
        return {};
    struct Found
    {
        int kind;  // 0 the sense, 1 starts with it, 2 holds it as a word
        int sense; // which sense of the gloss
        int commonness;
        const LexiconEntry *entry;
    };
    std::vector<Found> found;
    // The senses come in the entries' order: an entry's best is among its neighbours.
    for (const qsizetype at : *holding) {
        const Sense &sense = d->senses[std::size_t(at)];
        const QStringView key = QStringView(d->senseKeys).sliced(sense.from, sense.size);
        int kind = -1;
        if (key == wanted)
            kind = 0;
        else if (key.startsWith(wanted) && key.size() > wanted.size()
                 && key[wanted.size()] == u' ')
            kind = 1;
        else if (holdsWord(key, wanted))
            kind = 2;
        if (kind < 0)
            continue;
        const LexiconEntry *entry = &d->all[std::size_t(sense.entry)];
        if (!found.empty() && found.back().entry == entry) {
            if (kind < found.back().kind)
                found.back() = Found{kind, sense.number, found.back().commonness, entry};
            continue;
        }
        found.push_back(Found{kind, sense.number, commonness(entry->latin), entry});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.sense != b.sense)
            return a.sense < b.sense;
        return a.commonness < b.commonness;
    });
    QList<const LexiconEntry *> result;
    for (const Found &one : found) {
        result.append(one.entry);
        if (result.size() == MaxMeanings)
            break;
    }
    return result;
}


void Lexicon::completeGrammar(GrammarTable &grammar) const
{
    grammar.m_lexicon = std::make_shared<const Lexicon>(*this);
}

void Lexicon::completeSpellings(SpellingTable &spellings) const
{
    spellings.m_lexicon = std::make_shared<const Lexicon>(*this);
}

QString Lexicon::causativeStem(const QString &latin)
{
    if (latin.contains(u' '))
        return QString();
    if (latin.size() > 7 && latin.endsWith(u"ânidan"))
        return latin.chopped(4);
    if (latin.size() > 6 && latin.endsWith(u"ândan"))
        return latin.chopped(3);
    return QString();
}


VerbList Lexicon::withCausatives(const VerbList &list) const
{
    // Only the lines the list lacks: its own bytes are read again with them, never taken
    // apart into texts, whatever its size.
    QByteArray lines;
    for (const qsizetype at : d->verbs) {
        const LexiconEntry &entry = decoded(at);
        const QString stem = causativeStem(entry.latin);
        if (stem.isEmpty() || list.storedStem(entry.latin))
            continue;
        if (!lines.isEmpty())
            lines += "\r\n";
        for (const QString *field : {&entry.latin, &stem}) {
            if (field == &stem)
                lines += ',';
            for (const QChar c : *field) {
                const int byte = Windows1252::byteFor(c.unicode());
                lines += char(byte < 0 ? '?' : byte);
            }
        }
    }
    return list.withLines(lines);
}

void Lexicon::addRanks(const Lexicon &ranks)
{
    if (ranks.d == d)
        return;
    d->rankSources.push_back(ranks.d);
    // The entries already taken from their lines take the ranks now added.
    for (LexiconEntry &entry : d->taken) {
        if (entry.rank == 0)
            entry.rank = d->rankOf(Utf8Key(entry.latin).view());
    }
}

qsizetype Lexicon::memoryBytes() const
{
    // A hash node: the key, the value and the bucket's share.
    constexpr qsizetype Node = 48;
    qsizetype bytes = d->bytes.capacity()
                      + qsizetype(d->lines.capacity() * sizeof(Data::Line))
                      + qsizetype(d->places.capacity() * sizeof(std::int32_t))
                      + qsizetype((d->taken.size() + d->all.capacity()) * sizeof(LexiconEntry))
                      + qsizetype(d->verbs.capacity() * sizeof(qsizetype));
    for (const auto &source : d->rankSources)
        bytes += source->bytes.capacity() + hashBytes(source->ranks);
    for (const QByteArray &key : d->keys)
        bytes += key.capacity() + 24;
    // The texts of an entry in all are those of the one taken: shared, counted once.
    for (const LexiconEntry &entry : d->taken)
        bytes += 2 * (entry.latin.capacity() + entry.persian.capacity() + entry.gloss.capacity())
                 + 3 * 24;
    bytes += hashBytes(d->index) + hashBytes(d->ranks) + hashBytes(d->words);
    bytes += qsizetype(d->wordSpellings.size() + d->causativeSpellings.size()) * (Node + 48);
    bytes += hashBytes(d->glossWords);
    for (auto it = d->glossWords.cbegin(); it != d->glossWords.cend(); ++it)
        bytes += 2 * it.key().capacity()
                 + it.value().capacity() * qsizetype(sizeof(qsizetype));
    bytes += qsizetype(d->senses.capacity() * sizeof(Sense)) + 2 * d->senseKeys.capacity();
    return bytes;
}

Lexicon readLexicon(QByteArrayView bytes)
{
    Lexicon lexicon;
    Lexicon::Data &d = *lexicon.d;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    d.bytes = bytes.toByteArray();
    const QByteArrayView all(d.bytes);

    // A compound's word, for the spellings: the first compound of it whose Persian has as
    // many words spells it.
    const auto addWord = [&d](QByteArrayView word, qsizetype at, bool spells) {
        const qsizetype before = d.words.size();
        qsizetype &held = d.words[word];
        if (d.words.size() != before)
            held = spells ? at : -1;
        else if (held < 0 && spells)
            held = at;
    };
    const auto keyOf = [&d](const QString &text) {
        d.keys.push_back(text.toUtf8());
        return viewOf(d.keys.back());
    };
    // A line the plain checks did not take, by the general ones: false when skipped.
    const auto takeApart = [&](QByteArrayView bytesOfLine) {
        const QString text = QString::fromUtf8(bytesOfLine);
        const QStringView line(text);
        std::array<QStringView, MaxFields + 1> fields;
        qsizetype count = 0;
        qsizetype from = 0;
        while (count < qsizetype(fields.size())) {
            qsizetype tab = line.indexOf(u'\t', from);
            if (tab < 0)
                tab = line.size();
            fields[std::size_t(count++)] = line.sliced(from, tab - from);
            if (tab == line.size())
                break;
            from = tab + 1;
        }
        bool usable = count <= MaxFields;
        for (qsizetype i = 0; i < count && usable; ++i)
            usable = isUsableField(fields[std::size_t(i)]);
        const QStringView kind = fields.front();
        if (usable && kind == u"rank" && count == 3) {
            const QString latin = latinField(fields[1]);
            const std::optional<int> rank = rankNamed(fields[2]);
            if (!rank || !isLatinInfinitive(latin))
                return false;
            const QByteArray key = latin.toUtf8();
            if (!d.ranks.contains(viewOf(key)))
                d.ranks.insert(keyOf(latin), *rank);
            return true;
        }
        if (!usable || !((kind == u"verb" && count == 5) || (kind == u"compound" && count == 7)))
            return false;
        LexiconEntry entry;
        entry.compound = kind == u"compound";
        entry.latin = latinField(fields[1]);
        entry.persian = persianField(fields[2]);
        entry.gloss = fields[3].toString();
        const std::optional<std::uint8_t> band = bandNamed(fields[std::size_t(count - 1)]);
        usable = band && isLatinInfinitive(entry.latin) && isPersianText(entry.persian)
                 && (entry.latin.contains(u' ') || !entry.compound);
        if (usable && entry.compound) {
            entry.transitivity = transitivityOf(fields[4].toUtf8());
            const std::optional<LexiconClass> verbClass = classOf(fields[5].toUtf8());
            usable = entry.transitivity && verbClass;
            entry.verbClass = verbClass.value_or(LexiconClass::None);
        }
        if (!usable)
            return false;
        const QByteArray key = entry.latin.toUtf8();
        if (d.index.contains(viewOf(key)))
            return true; // the first entry of a verb wins
        entry.band = *band;
        entry.latin.squeeze();
        entry.persian.squeeze();
        const qsizetype at = qsizetype(d.places.size());
        d.index.insert(keyOf(entry.latin), at);
        if (entry.compound) {
            const qsizetype latinSpace = entry.latin.lastIndexOf(u' ');
            addWord(keyOf(entry.latin.left(latinSpace)), at,
                    entry.persian.contains(u' ')
                        && entry.latin.count(u' ') == entry.persian.count(u' '));
        } else {
            d.verbs.push_back(at);
        }
        d.places.push_back(std::int32_t(d.taken.size()));
        d.taken.push_back(std::move(entry));
        d.lines.push_back({});
        return true;
    };

    // As many entries as lines, about: the indexes are not grown one step at a time.
    qsizetype lines = 1;
    for (const char *at = all.data(), *end = at + all.size();
         at != end && (at = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at))));
         ++at)
        ++lines;
    d.index.reserve(lines);
    d.words.reserve(lines);
    d.ranks.reserve(lines);
    d.places.reserve(std::size_t(lines));
    d.lines.reserve(std::size_t(lines));
    qsizetype lineNumber = 0;
    qsizetype start = 0;
    std::array<QByteArrayView, MaxFields + 1> fields;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArrayView line = all.sliced(start, end - start);
        const qsizetype from = start;
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#')
            || std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; }))
            continue;
        const qsizetype count = splitFields(line, fields);
        const QByteArrayView kind = fields.front();
        bool taken = false;
        if (count == 3 && is(kind, "rank")) {
            const std::optional<int> rank = plainRank(fields[2]);
            if (rank && isPlainInfinitive(fields[1])) {
                int &held = d.ranks[fields[1]]; // ranks start at 1: 0 is none yet
                if (held == 0)
                    held = *rank;
                taken = true;
            }
        } else if ((count == 5 && is(kind, "verb")) || (count == 7 && is(kind, "compound"))) {
            const bool compound = count == 7;
            const QByteArrayView band = fields[std::size_t(count - 1)];
            taken = isPlainInfinitive(fields[1]) && isPlainPersian(fields[2])
                    && isPlainText(fields[3]) && band.size() == 1 && band[0] >= '1'
                    && band[0] <= '3'
                    && (!compound
                        || (fields[1].contains(' ') && transitivityOf(fields[4])
                            && classOf(fields[5])));
            const qsizetype at = qsizetype(d.places.size());
            const qsizetype before = d.index.size();
            qsizetype *slot = taken ? &d.index[fields[1]] : nullptr;
            // The first entry of a verb wins: a later one finds its slot held.
            if (slot && d.index.size() != before) {
                *slot = at;
                if (compound) {
                    const QByteArrayView latin = fields[1];
                    const QByteArrayView persian = fields[2];
                    addWord(latin.first(latin.lastIndexOf(' ')), at,
                            persian.contains(' ') && countOf(latin, ' ') == countOf(persian, ' '));
                } else {
                    d.verbs.push_back(at);
                }
                d.places.push_back(-1);
                d.lines.push_back({std::uint32_t(from), std::uint32_t(from + line.size())});
            }
        }
        if (!taken && !takeApart(line))
            d.skipped.append(lineNumber);
    }
    // An entry taken apart at once takes its rank, which a later line may give.
    for (LexiconEntry &entry : d.taken)
        entry.rank = d.rankOf(Utf8Key(entry.latin).view());
    d.places.shrink_to_fit();
    d.lines.shrink_to_fit();
    if (d.index.isEmpty()) { // a file of ranks
        d.index = {};
        d.words = {};
    }
    if (d.ranks.isEmpty())
        d.ranks = {};
    return lexicon;
}

Lexicon readLexiconOf(QByteArrayView bytes, const QStringList &infinitives)
{
    // An entry's line starts with its kind and its infinitive: "compound\tkâr kardan\t".
    // A line is kept when it is one of the infinitives' or a compound of their words: the
    // infinitive and a tab after the kind, or the words and a space after "compound".
    // Only a line's first bytes are looked at, and its end found with memchr. Once every
    // infinitive's own line is found the rest is not read: its own entry spells its words
    // and gives its grammar. Should one of those lines be no entry, a later line of the
    // same verb may be, and the whole file is read.
    struct Key
    {
        QByteArray text;
        qsizetype infinitive; // of the infinitive's own line; -1 for its words
    };
    QList<Key> keys;
    QStringList named;
    for (const QString &infinitive : infinitives) {
        const QString nfc = infinitive.normalized(QString::NormalizationForm_C);
        const QByteArray latin = nfc.toUtf8();
        if (latin.isEmpty())
            continue;
        keys.append({latin + '\t', named.size()});
        named.append(nfc);
        if (const qsizetype space = latin.lastIndexOf(' '); space > 0)
            keys.append({latin.left(space + 1), -1});
    }
    bool stoppedEarly = false;
    const auto read = [&](bool whole) {
        QByteArray kept;
        QList<qsizetype> numbers; // of the kept lines in the file, from 1
        std::vector<bool> found(std::size_t(named.size()), false);
        qsizetype left = named.size();
        const char *at = bytes.data();
        const char *const end = at + bytes.size();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            at += 3;
        for (qsizetype number = 1; at < end && (whole || left > 0); ++number) {
            const auto *newline =
                static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
            const char *const lineEnd = newline ? newline : end;
            const qsizetype size = lineEnd - at;
            const char *rest = nullptr;
            bool compound = false;
            if (*at == 'c' && size > 9 && std::memcmp(at, "compound\t", 9) == 0) {
                rest = at + 9;
                compound = true;
            } else if (*at == 'v' && size > 5 && std::memcmp(at, "verb\t", 5) == 0) {
                rest = at + 5;
            }
            bool keep = false;
            for (qsizetype i = 0; rest && i < keys.size(); ++i) {
                const Key &key = keys[i];
                if ((compound || key.infinitive >= 0) && *rest == key.text.front()
                    && lineEnd - rest >= key.text.size()
                    && std::memcmp(rest, key.text.constData(), std::size_t(key.text.size()))
                           == 0) {
                    keep = true;
                    if (key.infinitive >= 0 && !found[std::size_t(key.infinitive)]) {
                        found[std::size_t(key.infinitive)] = true;
                        --left;
                    }
                }
            }
            if (keep) {
                kept.append(at, size);
                kept.append('\n');
                numbers.append(number);
            }
            at = lineEnd + 1;
        }
        stoppedEarly = at < end;
        Lexicon lexicon = readLexicon(kept);
        for (qsizetype &line : lexicon.d->skipped)
            line = numbers[line - 1];
        return lexicon;
    };
    Lexicon lexicon = read(false);
    if (stoppedEarly
        && (!lexicon.skippedLines().isEmpty()
            || std::any_of(named.cbegin(), named.cend(),
                           [&](const QString &latin) { return !lexicon.entry(latin); })))
        lexicon = read(true);
    return lexicon;
}

} // namespace mrk
