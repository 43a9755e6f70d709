#include "Lexicon.h"

#include "DataLine.h"
#include "SpellingTable.h"
#include "VerbList.h"
#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <cstring>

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

std::optional<LexiconClass> classNamed(QStringView value)
{
    if (value == u"-")
        return LexiconClass::None;
    if (value == u"have")
        return LexiconClass::Have;
    if (value == u"hold")
        return LexiconClass::Hold;
    if (value == u"stative")
        return LexiconClass::Stative;
    return std::nullopt;
}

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

const LexiconEntry *Lexicon::entry(const QString &latin) const
{
    const auto it = m_index.constFind(latin);
    return it == m_index.cend() ? nullptr : &m_entries[std::size_t(*it)];
}

QString Lexicon::gloss(const QString &latin) const
{
    const LexiconEntry *found = entry(latin);
    return found ? found->gloss : QString();
}

int Lexicon::commonness(const QString &latin) const
{
    const auto it = m_index.constFind(latin);
    if (it == m_index.cend()) {
        const auto ranked = m_ranks.constFind(latin);
        if (ranked != m_ranks.cend())
            return *ranked;
        const qsizetype space = latin.lastIndexOf(u' ');
        if (space < 0)
            return Unlisted;
        const int light = commonness(latin.sliced(space + 1));
        return light == Unlisted ? Unlisted - 1 : UnlistedCompoundBase + light / 4;
    }
    const LexiconEntry &found = m_entries[std::size_t(*it)];
    if (found.rank > 0)
        return found.rank;
    return UnrankedBase + found.band * BandStep + int(std::min<qsizetype>(*it, BandStep - 1));
}

const QHash<QString, QList<qsizetype>> &Lexicon::glossWords() const
{
    if (m_glossWordsMade)
        return m_glossWords;
    m_glossWordsMade = true;
    m_senseKeys.reserve(m_entries.size() * 16);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::int16_t number = 0;
        for (const QStringView sense : QStringTokenizer(m_entries[i].gloss, u", "_s)) {
            const qsizetype at = qsizetype(m_senses.size());
            const QString key = senseKey(sense).left(SHRT_MAX);
            m_senses.push_back({std::int32_t(i), std::int32_t(m_senseKeys.size()),
                                std::int16_t(key.size()), number});
            number += number < SHRT_MAX;
            m_senseKeys += key;
            for (const QStringView word : QStringTokenizer(key, u' ', Qt::SkipEmptyParts)) {
                QList<qsizetype> &holding = m_glossWords[word.toString()];
                if (holding.isEmpty() || holding.back() != at)
                    holding.append(at);
            }
        }
    }
    m_senseKeys.squeeze();
    return m_glossWords;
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
        const Sense &sense = m_senses[std::size_t(at)];
        const QStringView key = QStringView(m_senseKeys).sliced(sense.from, sense.size);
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
        const LexiconEntry *entry = &m_entries[std::size_t(sense.entry)];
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
    for (const LexiconEntry &entry : m_entries) {
        if (!entry.compound)
            continue;
        if (entry.transitivity && !grammar.m_transitivity.contains(entry.latin))
            grammar.m_transitivity.insert(entry.latin, *entry.transitivity);
        const qsizetype space = entry.latin.lastIndexOf(u' ');
        const QString word = entry.latin.left(space);
        const bool dashtan = QStringView(entry.latin).sliced(space + 1) == u"dâštan";
        if (dashtan
            && (entry.verbClass == LexiconClass::Have || entry.verbClass == LexiconClass::Hold)
            && !grammar.m_dashtanSenses.contains(word))
            grammar.m_dashtanSenses.insert(word, entry.verbClass == LexiconClass::Have
                                                     ? DashtanSense::Have
                                                     : DashtanSense::Hold);
        if (entry.verbClass == LexiconClass::Stative)
            grammar.m_stative.insert(entry.latin);
    }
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
    for (const LexiconEntry &entry : m_entries) {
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

void Lexicon::completeSpellings(SpellingTable &spellings) const
{
    for (const LexiconEntry &entry : m_entries) {
        if (!entry.compound) {
            // A causative's stem comes from its Persian infinitive by rule.
            if (!causativeStem(entry.latin).isEmpty() && !spellings.m_verbs.contains(entry.latin))
                spellings.m_verbs.insert(entry.latin, VerbSpelling{entry.persian, QString()});
            continue;
        }
        const qsizetype latinSpace = entry.latin.lastIndexOf(u' ');
        const qsizetype persianSpace = entry.persian.lastIndexOf(u' ');
        // A joined preverb (برگشتن) is the grammar file's; only a word apart is added.
        if (latinSpace < 0 || persianSpace < 0
            || entry.latin.count(u' ') != entry.persian.count(u' '))
            continue;
        const QString word = entry.latin.left(latinSpace);
        if (!spellings.m_words.contains(word)) {
            // The first compound of a word spells it.
            QString &held = spellings.m_lexiconWords[word];
            if (held.isEmpty())
                held = entry.persian.left(persianSpace);
        }
    }
}

void Lexicon::addRanks(const Lexicon &ranks)
{
    for (auto it = ranks.m_ranks.cbegin(); it != ranks.m_ranks.cend(); ++it) {
        const auto at = m_index.constFind(it.key());
        if (at == m_index.cend()) {
            if (!m_ranks.contains(it.key()))
                m_ranks.insert(it.key(), it.value());
        } else if (m_entries[std::size_t(*at)].rank == 0) {
            m_entries[std::size_t(*at)].rank = it.value();
        }
    }
}

qsizetype Lexicon::memoryBytes() const
{
    qsizetype bytes = qsizetype(m_entries.capacity() * sizeof(LexiconEntry));
    for (const LexiconEntry &entry : m_entries)
        bytes += 2 * (entry.latin.capacity() + entry.persian.capacity() + entry.gloss.capacity())
                 + 3 * 24;
    // A hash node: the key, the value and the bucket's share.
    bytes += m_index.capacity() * 48 + m_ranks.capacity() * 48;
    for (auto it = m_glossWords.cbegin(); it != m_glossWords.cend(); ++it)
        bytes += 48 + 2 * it.key().capacity()
                 + it.value().capacity() * qsizetype(sizeof(qsizetype));
    bytes += qsizetype(m_senses.capacity() * sizeof(Sense)) + 2 * m_senseKeys.capacity();
    return bytes;
}

Lexicon readLexicon(QByteArrayView bytes)
{
    Lexicon lexicon;
    // Decoded whole, once: bytes that are not UTF-8 become U+FFFD, which no field may
    // hold, so that their line is skipped as DataLine's readers skip it.
    QByteArrayView rest = bytes;
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    const QString text = QString::fromUtf8(rest);
    const auto eachLine = [&](auto entry) {
        qsizetype lineNumber = 0;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = text.size();
            QStringView line = QStringView(text).sliced(start, end - start);
            start = end + 1;
            ++lineNumber;
            if (line.endsWith(u'\r'))
                line.chop(1);
            bool blank = true;
            for (const QChar c : line)
                blank = blank && (c == u' ' || c == u'\t');
            if (!blank && !line.startsWith(u'#'))
                entry(lineNumber, line);
        }
    };
    eachLine([&](qsizetype lineNumber, QStringView line) {
        // Split here rather than by DataLine::forEachRecord: a compound has seven fields.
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
            usable = rank && isLatinInfinitive(latin);
            if (usable) {
                if (const auto at = lexicon.m_index.constFind(latin);
                    at != lexicon.m_index.cend()) {
                    int &held = lexicon.m_entries[std::size_t(*at)].rank;
                    if (held == 0)
                        held = *rank;
                } else if (!lexicon.m_ranks.contains(latin)) {
                    lexicon.m_ranks.insert(latin, *rank);
                }
            }
        } else if (usable
                   && ((kind == u"verb" && count == 5) || (kind == u"compound" && count == 7))) {
            LexiconEntry entry;
            entry.compound = kind == u"compound";
            entry.latin = latinField(fields[1]);
            entry.persian = persianField(fields[2]);
            entry.gloss = fields[3].toString();
            const std::optional<std::uint8_t> band = bandNamed(fields[std::size_t(count - 1)]);
            usable = band && isLatinInfinitive(entry.latin) && isPersianText(entry.persian)
                     && (entry.latin.contains(u' ') || !entry.compound);
            if (usable && entry.compound) {
                entry.transitivity = transitivityNamed(fields[4]);
                const std::optional<LexiconClass> verbClass = classNamed(fields[5]);
                usable = entry.transitivity && verbClass;
                entry.verbClass = verbClass.value_or(LexiconClass::None);
            }
            if (usable && !lexicon.m_index.contains(entry.latin)) {
                entry.band = *band;
                entry.rank = lexicon.m_ranks.take(entry.latin);
                entry.latin.squeeze();
                entry.persian.squeeze();
                lexicon.m_index.insert(entry.latin, qsizetype(lexicon.m_entries.size()));
                lexicon.m_entries.push_back(std::move(entry));
            }
        } else {
            usable = false;
        }
        if (!usable)
            lexicon.m_skippedLines.append(lineNumber);
    });
    lexicon.m_entries.shrink_to_fit();
    return lexicon;
}

Lexicon readLexiconOf(QByteArrayView bytes, const QStringList &infinitives)
{
    // An entry's line starts with its kind and its infinitive: "compound\tkâr kardan\t".
    // A line is kept when it is one of the infinitives' or a compound of their words: the
    // infinitive and a tab after the kind, or the words and a space after "compound".
    QList<QByteArray> whole;
    QList<QByteArray> words;
    for (const QString &infinitive : infinitives) {
        const QByteArray latin = infinitive.normalized(QString::NormalizationForm_C).toUtf8();
        if (latin.isEmpty())
            continue;
        whole.append(latin + '\t');
        if (const qsizetype space = latin.lastIndexOf(' '); space > 0)
            words.append(latin.left(space + 1));
    }
    const auto startsWith = [](const char *at, const char *end, const QByteArray &key) {
        return end - at >= key.size() && *at == key.front()
               && std::memcmp(at, key.constData(), std::size_t(key.size())) == 0;
    };
    QByteArray kept;
    QList<qsizetype> numbers; // of the kept lines in the file, from 1
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        at += 3;
    for (qsizetype number = 1; at < end; ++number) {
        const auto *found = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *const lineEnd = found ? found : end;
        const char *rest = nullptr;
        bool compound = false;
        if (lineEnd - at > 5 && *at == 'v' && std::memcmp(at, "verb\t", 5) == 0) {
            rest = at + 5;
        } else if (lineEnd - at > 9 && *at == 'c' && std::memcmp(at, "compound\t", 9) == 0) {
            rest = at + 9;
            compound = true;
        }
        bool keep = false;
        for (qsizetype i = 0; rest && !keep && i < whole.size(); ++i)
            keep = startsWith(rest, lineEnd, whole[i]);
        for (qsizetype i = 0; compound && !keep && i < words.size(); ++i)
            keep = startsWith(rest, lineEnd, words[i]);
        if (keep) {
            kept.append(at, lineEnd - at);
            kept.append('\n');
            numbers.append(number);
        }
        at = lineEnd + 1;
    }
    Lexicon lexicon = readLexicon(kept);
    for (qsizetype &line : lexicon.m_skippedLines)
        line = numbers[line - 1];
    return lexicon;
}

} // namespace mrk
