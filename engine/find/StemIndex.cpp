#include "StemIndex.h"

#include <algorithm>

namespace mrk {

std::uint32_t StemIndex::hashOf(QStringView stem)
{
    // FNV-1a over the UTF-16 units, then mixed so that the top bits, which choose the
    // bucket, depend on every letter.
    std::uint32_t hash = 2166136261u;
    for (const QChar c : stem) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6du;
    hash ^= hash >> 12;
    return hash;
}

void StemIndex::clear()
{
    m_entries = {};
    m_buckets = {};
}

void StemIndex::add(QStringView stem, std::uint32_t verb)
{
    if (!stem.isEmpty())
        m_entries.push_back(std::uint64_t(hashOf(stem)) << 32 | verb);
}

void StemIndex::finish()
{
    std::sort(m_entries.begin(), m_entries.end());
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end()), m_entries.end());
    m_entries.shrink_to_fit();
    m_buckets.assign((std::size_t(1) << BucketBits) + 1, 0);
    std::size_t at = 0;
    for (std::size_t bucket = 0; bucket <= (std::size_t(1) << BucketBits); ++bucket) {
        while (at < m_entries.size() && (m_entries[at] >> (64 - BucketBits)) < bucket)
            ++at;
        m_buckets[bucket] = std::uint32_t(at);
    }
}

void StemIndex::find(QStringView stem, std::vector<std::uint32_t> &verbs) const
{
    if (m_buckets.empty() || stem.isEmpty())
        return;
    const std::uint64_t hash = hashOf(stem);
    const std::size_t bucket = std::size_t(hash >> (32 - BucketBits));
    const auto first = m_entries.begin() + m_buckets[bucket];
    const auto last = m_entries.begin() + m_buckets[bucket + 1];
    for (auto at = std::lower_bound(first, last, hash << 32); at != last && (*at >> 32) == hash;
         ++at)
        verbs.push_back(std::uint32_t(*at));
}

bool StemIndex::contains(QStringView stem) const
{
    std::vector<std::uint32_t> verbs;
    find(stem, verbs);
    return !verbs.empty();
}

qsizetype StemIndex::memoryBytes() const
{
    return qsizetype(m_entries.capacity() * sizeof(std::uint64_t)
                     + m_buckets.capacity() * sizeof(std::uint32_t));
}

} // namespace mrk
