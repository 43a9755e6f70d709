/*
 * Keeps a card for each cell answered or restored and picks the next cell from them. answered()
 * moves a card between boxes and advances the answer count, the clock that isDue() and next()
 * compare due with. next() changes nothing, so a prompt that gets no answer leaves the schedule as
 * it was.
 */
#include "LeitnerScheduler.h"

#include <QRandomGenerator>

#include <algorithm>

namespace mrk {

std::optional<LeitnerScheduler::Card> LeitnerScheduler::card(const QString &cell) const
{
    const auto found = m_cards.constFind(cell);
    if (found == m_cards.cend())
        return std::nullopt;
    return *found;
}

void LeitnerScheduler::restore(QHash<QString, Card> cards, qint64 step)
{
    // Boxes are taken as they come and must be 1 to BoxCount, because answered() uses them to
    // index Gaps.
    m_cards = std::move(cards);
    m_step = std::max<qint64>(0, step);
}

void LeitnerScheduler::answered(const QString &cell, bool right)
{
    // A new cell gets a default card in box 1, so a right first answer puts it in box 2.
    Card &card = m_cards[cell];
    if (right) {
        card.box = std::min(card.box + 1, BoxCount);
        ++card.right;
    } else {
        card.box = 1;
        ++card.wrong;
    }
    // The count goes up before due is worked out. A first answer, if right, gives step 1 and due 1
    // + 4 - 1 = 4, three other answers later; if wrong, due 1 + 2 - 1 = 2.
    ++m_step;
    // A gap of g: g - 1 other prompts come first.
    card.due = m_step + Gaps[std::size_t(card.box - 1)] - 1;
}

bool LeitnerScheduler::isDue(const QString &cell) const
{
    const auto found = m_cards.constFind(cell);
    return found != m_cards.cend() && found->due <= m_step;
}

int LeitnerScheduler::dueCount(const QStringList &cells) const
{
    return int(std::count_if(cells.cbegin(), cells.cend(),
                             [this](const QString &cell) { return isDue(cell); }));
}

QString LeitnerScheduler::next(const QStringList &cells, const QString &justAsked,
                               QRandomGenerator *random) const
{
    if (cells.isEmpty())
        return QString();
    if (cells.size() == 1)
        return cells.first();
    // The due cell waiting longest, then the lower box, then the first.
    const QString *due = nullptr;
    const Card *dueCard = nullptr;
    // The met cell due soonest, for when nothing is due and every cell has been met.
    const QString *soonest = nullptr;
    const Card *soonestCard = nullptr;
    QList<const QString *> unmet;
    for (const QString &cell : cells) {
        if (cell == justAsked)
            continue;
        const auto found = m_cards.constFind(cell);
        if (found == m_cards.cend()) {
            unmet.append(&cell);
            continue;
        }
        const Card &card = *found;
        if (card.due <= m_step
            && (!dueCard || card.due < dueCard->due
                || (card.due == dueCard->due && card.box < dueCard->box))) {
            due = &cell;
            dueCard = &card;
        }
        if (!soonestCard || card.due < soonestCard->due) {
            soonest = &cell;
            soonestCard = &card;
        }
    }
    if (due)
        return *due;
    if (!unmet.isEmpty())
        return *unmet[random ? qsizetype(random->bounded(quint32(unmet.size()))) : 0];
    // No soonest here means that the list holds nothing but repeats of justAsked.
    return soonest ? *soonest : justAsked;
}

} // namespace mrk
