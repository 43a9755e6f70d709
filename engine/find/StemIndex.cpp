#include "StemIndex.h"

#include <algorithm>

namespace mrk {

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

namespace {

// Moves each entry of the range to its part, by the bits of its hash from shift up, in
// cycles of swaps; ends receives where each part ends.
void permute(std::uint64_t *first, std::uint64_t *last, int shift, int bits,
             std::vector<std::size_t> &ends)
{
    const std::size_t parts = std::size_t(1) << bits;
    const std::uint64_t mask = parts - 1;
    const auto partOf = [&](std::uint64_t entry) { return std::size_t(entry >> shift & mask); };
    ends.assign(parts + 1, 0);
    for (const std::uint64_t *at = first; at != last; ++at)
        ++ends[partOf(*at) + 1];
    for (std::size_t part = 0; part < parts; ++part)
        ends[part + 1] += ends[part];
    std::vector<std::size_t> next(ends.begin(), ends.end() - 1);
    for (std::size_t part = 0; part < parts; ++part) {
        while (next[part] < ends[part + 1]) {
            std::uint64_t entry = first[next[part]];
            std::size_t home = partOf(entry);
            while (home != part) {
                std::swap(entry, first[next[home]++]);
                home = partOf(entry);
            }
            first[next[part]++] = entry;
        }
    }
}

} // namespace

void StemIndex::finish()
{
    // Each entry goes to its bucket, the top bits of its hash, in place and in two steps:
    // few enough parts at a time that the places they are filled from stay in the cache.
    // Within a bucket, a few entries, a search reads them all.
    constexpr int FirstBits = 8;
    std::vector<std::size_t> parts;
    std::vector<std::size_t> buckets;
    permute(m_entries.data(), m_entries.data() + m_entries.size(), 64 - FirstBits, FirstBits,
            parts);
    m_buckets.assign((std::size_t(1) << BucketBits) + 1, 0);
    for (std::size_t part = 0; part + 1 < parts.size(); ++part) {
        permute(m_entries.data() + parts[part], m_entries.data() + parts[part + 1], 64 - BucketBits,
                BucketBits - FirstBits, buckets);
        const std::size_t first = part << (BucketBits - FirstBits);
        for (std::size_t bucket = 0; bucket + 1 < buckets.size(); ++bucket)
            m_buckets[first + bucket + 1] = std::uint32_t(parts[part] + buckets[bucket + 1]);
    }
}

qsizetype StemIndex::memoryBytes() const
{
    return qsizetype(m_entries.capacity() * sizeof(std::uint64_t)
                     + m_buckets.capacity() * sizeof(std::uint32_t));
}

} // namespace mrk
