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
    void find(QStringView stem, std::vector<std::uint32_t> &verbs) const;
    bool contains(QStringView stem) const;

    qsizetype size() const
    {
        return qsizetype(m_entries.size());
    }
    qsizetype memoryBytes() const;

    static std::uint32_t hashOf(QStringView stem);

private:
    static constexpr int BucketBits = 16;
    std::vector<std::uint64_t> m_entries; // the hash, then the verb, by bucket
    std::vector<std::uint32_t> m_buckets; // the first entry of each top BucketBits of a hash
};

} // namespace mrk
