#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace mrk {

// The words nearest a text, without comparing it with every word: a BK-tree (Burkhard and
// Keller, 1973) over words spelt as FindText compares them, each with the number of the
// verb it names. Every child of a word stands at its own distance from it, so that a
// search within most letters of the text follows only the children whose distance is
// within most of the word's own; a word of the list is compared with few of the others.
//
//     NearWords words;
//     words.add(u"neveštan", 3);
//     words.find(u"nevaštan", 1, [](std::uint32_t verb, int distance) { ... }); // 3, 1
class NearWords
{
public:
    void clear();
    void add(QStringView word, std::uint32_t verb);
    bool isEmpty() const
    {
        return m_nodes.empty();
    }

    // Calls near(verb, distance) for every word at most most letters from the text.
    void find(QStringView text, int most,
              const std::function<void(std::uint32_t verb, int distance)> &near) const;

    qsizetype size() const
    {
        return qsizetype(m_nodes.size());
    }
    qsizetype memoryBytes() const;

private:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    struct Node
    {
        std::uint32_t offset; // in m_text
        std::uint32_t length;
        std::uint32_t verb;
        std::uint32_t firstChild = None;
        std::uint32_t nextSibling = None;
        std::uint32_t distance = 0; // from the parent
    };
    QStringView wordOf(const Node &node) const
    {
        return QStringView(m_text).sliced(node.offset, node.length);
    }
    std::vector<Node> m_nodes;
    QString m_text;
};

} // namespace mrk
