/*
 * Runs the game on one place counter, which picks the target and moves up by one with each hit.
 * Darts marked but not yet confirmed are replayed by a walk that leaves the game as it is, so the
 * target and the count can be asked for after each dart. Confirming a set is what moves the place
 * and the dart total.
 */
#include "practice/aroundtheclock.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavlo {

namespace {

constexpr int bullPlace = 20;
constexpr int donePlace = 21;

} // namespace

AroundTheClock::AroundTheClock(ClockVariant variant)
    : TrainingGame({TrainingKind::AroundTheClock, int(variant)}), m_variant(variant)
{
}

TrainingTarget AroundTheClock::targetAt(int place) const
{
    // Place 21 gets the bull's target too, so the lookup still holds once the game is over.
    if (place >= bullPlace) {
        return {bullNumber, m_variant == ClockVariant::Any ? TargetRing::Single : TargetRing::Double};
    }
    switch (m_variant) {
    case ClockVariant::Any:
        return {place + 1, TargetRing::Single};
    case ClockVariant::Doubles:
        return {place + 1, TargetRing::Double};
    case ClockVariant::Trebles:
        return {place + 1, TargetRing::Triple};
    }
    return {place + 1, TargetRing::Single};
}

// Starts at the confirmed place. From place 19, a hit on 20 and then on the bull give place 21
// with 2 darts counted; a third dart is not looked at.
AroundTheClock::Walk AroundTheClock::walk(const QList<BoardPoint>& darts, int count) const
{
    Walk w{m_place, 0};
    for (int i = 0; i < count && w.place < donePlace; ++i) {
        const BoardPoint p = darts[i];
        if (hitsTrainingTarget(pointScore(p.x, p.y), targetAt(w.place)))
            ++w.place;
        ++w.counted;
    }
    return w;
}

TrainingTarget AroundTheClock::target(const QList<BoardPoint>& setSoFar) const
{
    // The third dart's target once all three are marked; and a dart after
    // the bull was hit keeps the bull's target.
    const int count = std::min<int>(setSoFar.size(), 2);
    const Walk w = walk(setSoFar, count);
    return targetAt(std::min(w.place, bullPlace));
}

int AroundTheClock::countedDarts(const QList<BoardPoint>& marked) const
{
    const int count = std::min<int>(marked.size(), 3);
    return walk(marked, count).counted;
}

QList<TrainingDart> AroundTheClock::confirmSet(const QList<BoardPoint>& darts)
{
    QList<TrainingDart> counted;
    const int count = std::min<int>(darts.size(), 3);
    for (int i = 0; i < count && m_place < donePlace; ++i) {
        // Taken before the place moves, so the dart is kept with the number it was aimed at. The
        // loop stops where walk() does: the list is as long as countedDarts() would have said
        // before this call.
        const TrainingTarget aimed = targetAt(m_place);
        counted.append({aimed, darts[i]});
        ++m_darts;
        if (hitsTrainingTarget(pointScore(darts[i].x, darts[i].y), aimed))
            ++m_place;
    }
    return counted;
}

bool AroundTheClock::over() const
{
    return m_place >= donePlace;
}

TrainingScore AroundTheClock::score() const
{
    return {m_darts, m_darts, false};
}

QString AroundTheClock::statusText() const
{
    if (over()) {
        return QCoreApplication::translate("TrainingGame", "Around the clock in %n darts.", nullptr, m_darts);
    }
    return QCoreApplication::translate("TrainingGame", "Shoot for %1.").arg(trainingTargetText(targetAt(m_place)))
        + QLatin1Char('\n') + QCoreApplication::translate("TrainingGame", "Darts so far: %1.").arg(m_darts);
}

} // namespace tavlo
