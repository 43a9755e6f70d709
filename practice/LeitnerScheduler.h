#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QRandomGenerator;

namespace mrk {

// Which cell a drill asks next, by Leitner's boxes. Every cell the learner has met has a
// box, 1 to BoxCount (a cell met for the first time is in box 1), and the answer it is
// due again at. Time is counted in answers, over
// every run: a miss puts the cell in box 1, due again two answers later, so that one other
// prompt comes between; a right answer moves it up a box and spaces it out, each box twice
// the gap of the one below it.
//
// The next cell is a due one, the one waiting longest first (then the lower box, then the
// order of the cells asked about); when none is due, a cell not met yet; when every cell has
// been met, the one due soonest. The cell just asked is asked again only when it is the
// only one.
class LeitnerScheduler
{
public:
    static constexpr int BoxCount = 5;
    // How many answers after it was answered a cell of each box is due again.
    static constexpr std::array<int, BoxCount> Gaps{2, 4, 8, 16, 32};

    struct Card
    {
        int box = 1;
        qint64 due = 0; // the answer count from which the cell is due
        int right = 0;
        int wrong = 0;

        bool operator==(const Card &other) const = default;
    };

    // The answers given so far.
    qint64 step() const
    {
        return m_step;
    }
    const QHash<QString, Card> &cards() const
    {
        return m_cards;
    }
    std::optional<Card> card(const QString &cell) const;
    // What a progress file held.
    void restore(QHash<QString, Card> cards, qint64 step);

    void answered(const QString &cell, bool right);
    bool isDue(const QString &cell) const;
    int dueCount(const QStringList &cells) const;

    // The next of the cells to ask, after the one just asked; with a generator, a new cell
    // is drawn from those not met at random, else the first of them. Empty for no cells.
    QString next(const QStringList &cells, const QString &justAsked = QString(),
                 QRandomGenerator *random = nullptr) const;

private:
    QHash<QString, Card> m_cards;
    qint64 m_step = 0;
};

} // namespace mrk
