/*
 * Plays one double per confirmed set: the round counter picks the target, and the score moves by
 * the hits or by a single penalty. Marking darts changes nothing. Once the game is over,
 * confirming a set returns an empty list and leaves score and darts alone.
 */
#include "practice/bobs27.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavlo {

Bobs27::Bobs27() : TrainingGame({TrainingKind::Bobs27, 0}) {}

TrainingTarget Bobs27::roundTarget() const
{
    // After the bull's round m_round is 21; the cap keeps the target on the bull.
    const int round = std::min(m_round, rounds - 1);
    return {round == rounds - 1 ? bullNumber : round + 1, TargetRing::Double};
}

TrainingTarget Bobs27::target(const QList<BoardPoint>&) const
{
    return roundTarget();
}

int Bobs27::countedDarts(const QList<BoardPoint>& marked) const
{
    return over() ? 0 : std::min<int>(marked.size(), 3);
}

QList<TrainingDart> Bobs27::confirmSet(const QList<BoardPoint>& darts)
{
    QList<TrainingDart> counted;
    if (over())
        return counted;
    const TrainingTarget aimed = roundTarget();
    const int points = aimed.value == bullNumber ? 50 : 2 * aimed.value;
    int hits = 0;
    for (int i = 0; i < std::min<int>(darts.size(), 3); ++i) {
        counted.append({aimed, darts[i]});
        if (hitsTrainingTarget(pointScore(darts[i].x, darts[i].y), aimed))
            ++hits;
    }
    m_darts += counted.size();
    // Two hits on D5 add 20, none takes off 10. Missing every round from the start gives 25, 21,
    // 15, 7 and then -3, which ends the game in round 5.
    m_score += hits > 0 ? hits * points : -points;
    // m_round stays where it is on dropping out, so roundReached() still names the round that was
    // lost.
    if (m_score < 1)
        m_droppedOut = true;
    else
        ++m_round;
    return counted;
}

bool Bobs27::over() const
{
    return m_droppedOut || m_round >= rounds;
}

TrainingScore Bobs27::score() const
{
    return {m_score, m_darts, true};
}

int Bobs27::roundReached() const
{
    return std::min(m_round, rounds - 1) + 1;
}

QString Bobs27::statusText() const
{
    // Asked first, because over() is true for this ending as well.
    if (m_droppedOut) {
        return QCoreApplication::translate("TrainingGame", "Out in round %1 of %2 with %3.")
            .arg(roundReached())
            .arg(rounds)
            .arg(m_score);
    }
    if (over())
        return QCoreApplication::translate("TrainingGame", "All %1 rounds with %2.").arg(rounds).arg(m_score);
    return QCoreApplication::translate("TrainingGame", "Round %1 of %2: shoot for %3.")
               .arg(roundReached())
               .arg(rounds)
               .arg(trainingTargetText(roundTarget()))
        + QLatin1Char('\n') + QCoreApplication::translate("TrainingGame", "Score: %1.").arg(m_score);
}

} // namespace tavlo
