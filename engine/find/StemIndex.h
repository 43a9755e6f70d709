#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace mrk {

// Stems to the verbs they belong to: a multimap from a stem, spelt as FindText compares
// it, to the numbers of the verbs (their place in the list, in pairs) that are written
// with it. A stem is held as a 32-bit hash beside the verb's number, eight bytes an entry
// whatever its length, so that a list of a million verbs takes a few megabytes; two stems
// of one hash give each other's verbs, which the caller confirms by writing their forms.
//
//     StemIndex stems;
//     stems.add(u"rav", 7);
//     stems.finish();
//     std::vector<std::uint32_t> verbs;
//     stems.find(u"rav", verbs); // 7
class StemIndex
{
public:
    void clear();
    void reserve(qsizetype stems)
    {
        m_entries.reserve(std::size_t(stems));
    }
    void add(QStringView stem, std::uint32_t verb);
    // Puts what was added in order; find() answers only after it.
    void finish();

    // Appends the verbs of the stem, in no set order, a verb perhaps more than once.
    void find(QStringView stem, std::vector<std::uint32_t> &verbs) const
    {
        if (!stem.isEmpty())
            findHash(hashOf(stem), verbs);
    }
    // The same for a stem's hashOf().
    void findHash(std::uint32_t hash, std::vector<std::uint32_t> &verbs) const
    {
        if (m_buckets.empty())
            return;
        const std::size_t bucket = std::size_t(hash >> (32 - BucketBits));
        const std::uint64_t *at = m_entries.data() + m_buckets[bucket];
        const std::uint64_t *last = m_entries.data() + m_buckets[bucket + 1];
        for (; at != last; ++at) {
            if ((*at >> 32) == hash)
                verbs.push_back(std::uint32_t(*at));
        }
    }

    qsizetype size() const
    {
        return qsizetype(m_entries.size());
    }
    qsizetype memoryBytes() const;

    static std::uint32_t hashOf(QStringView stem)
    {
        // Two letters a step, multiplied and turned, then mixed so that the top bits, which
        // choose the bucket, depend on every letter.
        std::uint64_t hash = 0x9E3779B97F4A7C15u ^ std::uint64_t(stem.size());
        const QChar *c = stem.data();
        qsizetype left = stem.size();
        for (; left >= 2; left -= 2, c += 2) {
            hash ^= std::uint64_t(c[0].unicode()) | std::uint64_t(c[1].unicode()) << 16;
            hash *= 0xFF51AFD7ED558CCDu;
            hash ^= hash >> 29;
        }
        if (left)
            hash = (hash ^ c[0].unicode()) * 0xC4CEB9FE1A85EC53u;
        hash ^= hash >> 32;
        hash *= 0xFF51AFD7ED558CCDu;
        return std::uint32_t(hash >> 32);
    }

private:
    static constexpr int BucketBits = 16;
    std::vector<std::uint64_t> m_entries; // the hash, then the verb, by bucket
    std::vector<std::uint32_t> m_buckets; // the first entry of each top BucketBits of a hash
};

} // namespace mrk
