/*
 * Grows and searches a tree of words held end to end in one string. Nodes refer to the string and
 * to one another by number, so that both may be reallocated as words are added. The first word
 * becomes the root, and find() passes over branches by the distances add() stored.
 */
#include "NearWords.h"

#include "FindText.h"

namespace mrk {

namespace {

int distanceOf(QStringView a, QStringView b)
{
    return FindText::distance(a, b, int(FindText::MaxLength));
}

} // namespace

void NearWords::clear()
{
    m_nodes = {};
    m_text = QString();
}

void NearWords::add(QStringView word, std::uint32_t verb)
{
    if (word.isEmpty() || word.size() > FindText::MaxLength)
        return;
    Node node{std::uint32_t(m_text.size()), std::uint32_t(word.size()), verb};
    m_text += word;
    const auto index = std::uint32_t(m_nodes.size());
    if (m_nodes.empty()) {
        m_nodes.push_back(node);
        return;
    }
    std::uint32_t at = 0;
    for (;;) {
        const auto distance = std::uint32_t(distanceOf(word, wordOf(m_nodes[at])));
        std::uint32_t child = m_nodes[at].firstChild;
        while (child != None && m_nodes[child].distance != distance)
            child = m_nodes[child].nextSibling;
        // The same word added again goes down at distance 0, so that each of its verbs keeps a
        // node and is reported.
        if (child == None) {
            node.distance = distance;
            node.nextSibling = m_nodes[at].firstChild;
            m_nodes[at].firstChild = index;
            m_nodes.push_back(node);
            return;
        }
        at = child;
    }
}

void NearWords::find(QStringView text, int most,
                     const std::function<void(std::uint32_t verb, int distance)> &near) const
{
    if (m_nodes.empty())
        return;
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const Node &node = m_nodes[pending.back()];
        pending.pop_back();
        const int distance = distanceOf(text, wordOf(node));
        if (distance <= most)
            near(node.verb, distance);
        for (std::uint32_t child = node.firstChild; child != None;
             child = m_nodes[child].nextSibling) {
            // All the words under a child stand at its distance from this word. With the text 3
            // from this word and most 1, only children at 2 to 4 can lead to a match.
            if (std::abs(int(m_nodes[child].distance) - distance) <= most)
                pending.push_back(child);
        }
    }
}

qsizetype NearWords::memoryBytes() const
{
    return qsizetype(m_nodes.capacity() * sizeof(Node)) + m_text.capacity() * 2;
}

} // namespace mrk
