#include "VerbList.h"

#include "Windows1252.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mrk {

namespace {

// A slot of the hash table is 0 when open. A taken one holds the top eight bits of the
// infinitive's hash over the byte where it starts, plus one: most probes that meet another
// infinitive are told apart by those bits without reading its bytes, which lie anywhere in
// the list. Byte offsets stay below 2^56, more than a 64-bit process can address.
constexpr quint64 OpenSlot = 0;
constexpr int TagShift = 56;
constexpr quint64 StartMask = (quint64(1) << TagShift) - 1;

void prefetch(const void *address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

quint64 tagOf(size_t hash)
{
    return quint64(hash >> (sizeof(size_t) * 8 - 8)) << TagShift;
}

quint64 slotFor(size_t hash, qsizetype start)
{
    return tagOf(hash) | quint64(start + 1);
}

qsizetype startIn(quint64 slot)
{
    return qsizetype(slot & StartMask) - 1;
}

using Key = QVarLengthArray<char, 64>;

// The byte each character is read from: the decoder's own table turned round, so that a
// verb is found exactly when its characters are what the field's bytes read as.
class ByteOfCharacter
{
public:
    ByteOfCharacter()
    {
        std::array<char, 256> all{};
        for (int b = 0; b < 256; ++b)
            all[std::size_t(b)] = char(b);
        const QString read = Windows1252::decode(QByteArrayView(all.data(), 256));
        for (int b = 0; b < 256; ++b) {
            const char16_t unit = read.at(b).unicode();
            m_identity[std::size_t(b)] = unit == b;
            m_sorted[std::size_t(b)] = {unit, static_cast<unsigned char>(b)};
        }
        std::sort(m_sorted.begin(), m_sorted.end());
    }

    // -1 when no byte reads as this character.
    int operator()(char16_t unit) const
    {
        if (unit < 256 && m_identity[unit])
            return unit;
        const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(),
                                         std::pair<char16_t, unsigned char>(unit, 0));
        return it != m_sorted.end() && it->first == unit ? it->second : -1;
    }

private:
    std::array<bool, 256> m_identity{};
    std::array<std::pair<char16_t, unsigned char>, 256> m_sorted{};
};

// The bytes a field equal to text would hold. False when no field can be equal to it: a
// character no byte reads as, a comma or a CR LF pair (which would have ended the field).
bool fieldBytes(QStringView text, Key &key)
{
    static const ByteOfCharacter byteOf;
    key.resize(text.size());
    bool possible = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = byteOf(text[i].unicode());
        if (byte < 0 || byte == ',' || (byte == '\n' && i > 0 && key[i - 1] == '\r'))
            possible = false;
        key[i] = char(byte);
    }
    return possible;
}

// Calls separator(end, next) for each separator of the bytes, a comma or a CR LF pair,
// from left to right: end where the field before it ends, next where the one after it
// starts. Sixteen bytes are looked at a step for a comma or a line feed; a line feed
// separates only after a CR, and CR LF pairs cannot overlap.
template <typename Separator>
void forEachSeparator(QByteArrayView bytes, Separator separator)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    const auto at = [&](qsizetype i) {
        if (data[i] == ',')
            separator(i, i + 1);
        else if (i > 0 && data[i - 1] == '\r')
            separator(i - 1, i + 1);
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        auto found = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, comma), _mm_cmpeq_epi8(block, lineFeed))));
        while (found) {
            at(i + std::countr_zero(found));
            found &= found - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == ',' || data[i] == '\n')
            at(i);
    }
}

} // namespace

qsizetype VerbList::firstFieldLongerThan(QByteArrayView bytes, qsizetype limit)
{
    qsizetype field = 1;
    qsizetype start = 0;
    qsizetype found = 0;
    forEachSeparator(bytes, [&](qsizetype end, qsizetype next) {
        if (!found && end - start > limit)
            found = field;
        ++field;
        start = next;
    });
    if (!found && bytes.size() - start > limit)
        found = field;
    return found;
}

namespace {

// One field more than there are separators, except that no bytes hold no field.
qsizetype countFields(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    qsizetype count = 1;
    forEachSeparator(bytes, [&](qsizetype, qsizetype) { ++count; });
    return count;
}

// Qt's lists do not report an allocation that fails: they would go on to write through a
// null pointer. The room is asked for first, and its lack thrown as std::bad_alloc, which
// the file's reader reports as a lack of memory.
template <typename T>
void reserveOrThrow(QList<T> &list, qsizetype size)
{
    list.reserve(size);
    if (list.capacity() < size)
        throw std::bad_alloc();
}

} // namespace

VerbList::VerbList(std::initializer_list<QString> fields)
    : m_size(qsizetype(fields.size()))
{
    Key key;
    bool first = true;
    for (const QString &field : fields) {
        const bool fits = fieldBytes(field, key);
        Q_ASSERT_X(fits, "VerbList",
                   "a field holds a comma, a CR LF pair or a character Windows-1252 lacks");
        if (!first)
            m_bytes.append(',');
        first = false;
        m_bytes.append(key.constData(), key.size());
    }
    buildIndex();
}

VerbList::VerbList(QByteArray bytes, qsizetype size)
    : m_bytes(std::move(bytes))
    , m_size(size)
{
    buildIndex();
}

VerbList VerbList::read(const QByteArray &bytes)
{
    return VerbList(bytes, countFields(bytes));
}

VerbList VerbList::withLines(QByteArrayView lines) const
{
    if (lines.isEmpty())
        return *this;
    // One allocation of the size it ends at: the list may be tens of megabytes.
    QByteArray bytes;
    bytes.reserve(m_bytes.size() + lines.size() + 3);
    bytes.append(m_bytes);
    if (m_size % 2 != 0)
        bytes += ',';
    if (!bytes.isEmpty())
        bytes += "\r\n";
    bytes += lines;
    return read(bytes);
}

qsizetype VerbList::fieldEnd(qsizetype start) const
{
    const auto *data = reinterpret_cast<const unsigned char *>(m_bytes.constData());
    const qsizetype size = m_bytes.size();
    for (qsizetype i = start; i < size; ++i) {
        // Letters and digits lie above the comma (and CR below it): one test passes them.
        if (data[i] > ',')
            continue;
        if (data[i] == ',' || (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n'))
            return i;
    }
    return size;
}

qsizetype VerbList::nextFieldStart(qsizetype end) const
{
    Q_ASSERT(end < m_bytes.size()); // the last field has none after it
    return end + (m_bytes.at(end) == ',' ? 1 : 2);
}

bool VerbList::endsField(qsizetype at) const
{
    const qsizetype size = m_bytes.size();
    if (at == size)
        return true;
    const char c = m_bytes.at(at);
    return c == ',' || (c == '\r' && at + 1 < size && m_bytes.at(at + 1) == '\n');
}

bool VerbList::holdsAt(qsizetype start, QByteArrayView key) const
{
    // The key holds no separator, so the field starting here is the key exactly when its
    // bytes come first and a separator (or the end) right after them.
    return start + key.size() <= m_bytes.size()
           && std::memcmp(m_bytes.constData() + start, key.data(), size_t(key.size())) == 0
           && endsField(start + key.size());
}

QString VerbList::decoded(qsizetype start, qsizetype end) const
{
    return Windows1252::decode(QByteArrayView(m_bytes.constData() + start, end - start));
}

template <typename Visit>
void VerbList::forEachField(Visit visit) const
{
    if (m_size == 0)
        return;
    qsizetype index = 0;
    qsizetype start = 0;
    forEachSeparator(m_bytes, [&](qsizetype end, qsizetype next) {
        visit(index++, start, end);
        start = next;
    });
    visit(index, start, m_bytes.size());
}

void VerbList::buildIndex()
{
    dropIndex();
    if (m_size == 0)
        return;
    reserveOrThrow(m_checkpoints, (m_size + CheckpointInterval - 1) / CheckpointInterval);
    // At most half the slots are taken, so a probe meets an open slot soon.
    const qsizetype infinitives = (m_size + 1) / 2;
    qsizetype capacity = 2;
    while (capacity < 2 * infinitives)
        capacity *= 2;
    reserveOrThrow(m_slots, capacity);
    m_slots.resize(capacity, OpenSlot);
    quint64 *table = m_slots.data();
    const size_t mask = size_t(capacity - 1);
    const char *data = m_bytes.constData();
    m_seed = QHashSeed::globalSeed(); // kept: the global seed may be set anew later
    const size_t seed = m_seed;

    // Infinitives go in a batch at a time: the slots of the whole batch are fetched from
    // memory together before the first is filled, instead of one cache miss after another.
    struct Pending
    {
        qsizetype start;
        qsizetype length;
        size_t hash;
    };
    std::array<Pending, 16> batch{};
    std::size_t pending = 0;
    const auto insertBatch = [&] {
        for (std::size_t k = 0; k < pending; ++k) {
            const Pending &p = batch[k];
            const QByteArrayView key(data + p.start, p.length);
            const quint64 tag = tagOf(p.hash);
            for (size_t slot = p.hash & mask;; slot = (slot + 1) & mask) {
                const quint64 held = table[slot];
                if (held == OpenSlot) {
                    table[slot] = slotFor(p.hash, p.start);
                    break;
                }
                if ((held & ~StartMask) == tag && holdsAt(startIn(held), key))
                    break; // the earlier entry of this infinitive is the one found
            }
        }
        pending = 0;
    };

    forEachField([&](qsizetype index, qsizetype start, qsizetype end) {
        if (index % CheckpointInterval == 0)
            m_checkpoints.append(start);
        if (index % 2 != 0)
            return;
        const QByteArrayView key(data + start, end - start);
        m_longestInfinitive = qMax(m_longestInfinitive, key.size());
        const size_t hash = qHash(key, seed);
        prefetch(table + (hash & mask));
        batch[pending++] = {start, key.size(), hash};
        if (pending == batch.size())
            insertBatch();
    });
    insertBatch();
}

void VerbList::dropIndex()
{
    // Assigned, not cleared: clear() would keep the memory.
    m_checkpoints = QList<qsizetype>();
    m_slots = QList<quint64>();
    m_longestInfinitive = 0;
}

QString VerbList::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_size);
    qsizetype start = m_checkpoints.at(i / CheckpointInterval);
    for (qsizetype k = i % CheckpointInterval; k > 0; --k)
        start = nextFieldStart(fieldEnd(start));
    return decoded(start, fieldEnd(start));
}

QStringList VerbList::toStringList() const
{
    QStringList fields;
    fields.reserve(m_size);
    forEachField(
        [&](qsizetype, qsizetype start, qsizetype end) { fields.append(decoded(start, end)); });
    return fields;
}

QString VerbList::join(QChar separator) const
{
    QString text;
    text.reserve(m_bytes.size());
    forEachField([&](qsizetype index, qsizetype start, qsizetype end) {
        if (index > 0)
            text.append(separator);
        text.append(decoded(start, end));
    });
    return text;
}

std::optional<QString> VerbList::storedStem(const QString &verb) const
{
    if (m_slots.isEmpty() || verb.size() > m_longestInfinitive)
        return std::nullopt;
    Key bytes;
    if (!fieldBytes(verb, bytes))
        return std::nullopt;
    const QByteArrayView key(bytes.constData(), bytes.size());
    const size_t mask = size_t(m_slots.size() - 1);
    const size_t hash = qHash(key, m_seed);
    const quint64 tag = tagOf(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint64 held = m_slots.at(qsizetype(slot));
        if (held == OpenSlot)
            return std::nullopt;
        const qsizetype start = startIn(held);
        if ((held & ~StartMask) != tag || !holdsAt(start, key))
            continue;
        const qsizetype end = start + key.size();
        // A hit on the last field of an odd-sized list has no stem after it.
        if (end == m_bytes.size())
            return QString();
        const qsizetype stem = nextFieldStart(end);
        return decoded(stem, fieldEnd(stem));
    }
}

bool operator==(const VerbList &a, const VerbList &b)
{
    if (a.m_size != b.m_size)
        return false;
    return a.m_bytes == b.m_bytes || a == b.toStringList();
}

bool operator==(const VerbList &a, const QStringList &b)
{
    if (a.m_size != b.size())
        return false;
    bool same = true;
    a.forEachField([&](qsizetype index, qsizetype start, qsizetype end) {
        same = same && a.decoded(start, end) == b.at(index);
    });
    return same;
}

VerbList readVerbList(QByteArrayView bytes)
{
    return VerbList::read(bytes.toByteArray());
}

} // namespace mrk
