/*
 * Runs a training game of three sets at each double of a fixed list. The constructor turns the
 * list into tallies, m_index points at the double in play and m_set counts its confirmed sets;
 * confirmSet is what moves them on. The score and the status text are worked out from the tallies
 * each time.
 */
#include "practice/doublestraining.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavlo {

// At three darts a set, Descending has 21 doubles and 189 darts, Favourites 9 doubles and 81
// darts, starting at D16.
QList<int> DoublesTraining::doublesOf(DoublesOrder order)
{
    if (order == DoublesOrder::Favourites)
        return {16, 8, 4, 2, 1, 20, 10, 12, 18};
    QList<int> list;
    for (int n = 20; n >= 1; --n)
        list.append(n);
    list.append(bullNumber);
    return list;
}

DoublesTraining::DoublesTraining(DoublesOrder order) : TrainingGame({TrainingKind::Doubles, int(order)})
{
    for (int value : doublesOf(order))
        m_tallies.append({value, 0, 0});
}

TrainingTarget DoublesTraining::target(const QList<BoardPoint>&) const
{
    // Once the game is over m_index equals the list's size; the clamp then keeps the last double
    // as the target instead of reading past the end.
    const int index = std::min<int>(m_index, m_tallies.size() - 1);
    return {m_tallies[index].value, TargetRing::Double};
}

int DoublesTraining::countedDarts(const QList<BoardPoint>& marked) const
{
    return over() ? 0 : std::min<int>(marked.size(), 3);
}

QList<TrainingDart> DoublesTraining::confirmSet(const QList<BoardPoint>& darts)
{
    QList<TrainingDart> counted;
    if (over())
        return counted;
    // Taken before m_index moves on, so that the set's darts all carry the double they were thrown
    // at.
    const TrainingTarget aimed = target({});
    Tally& tally = m_tallies[m_index];
    for (int i = 0; i < std::min<int>(darts.size(), 3); ++i) {
        counted.append({aimed, darts[i]});
        ++tally.darts;
        if (hitsTrainingTarget(pointScore(darts[i].x, darts[i].y), aimed))
            ++tally.hits;
    }
    m_thrown += counted;
    if (++m_set >= setsPerDouble) {
        m_set = 0;
        ++m_index;
    }
    return counted;
}

bool DoublesTraining::over() const
{
    return m_index >= m_tallies.size();
}

TrainingScore DoublesTraining::score() const
{
    TrainingScore s{0, 0, true};
    for (const Tally& tally : m_tallies) {
        s.score += tally.hits;
        s.darts += tally.darts;
    }
    return s;
}

QString DoublesTraining::statusText() const
{
    const TrainingScore s = score();
    const QString hits = QCoreApplication::translate("TrainingGame", "Hits: %1 of %n darts.", nullptr, s.darts)
                             .arg(s.score);
    if (over())
        return QCoreApplication::translate("TrainingGame", "All doubles thrown.") + QLatin1Char('\n') + hits;
    return QCoreApplication::translate("TrainingGame", "%1: set %2 of %3.")
               .arg(trainingTargetText(target({})))
               .arg(m_set + 1)
               .arg(setsPerDouble)
        + QLatin1Char('\n') + hits;
}

} // namespace tavlo
