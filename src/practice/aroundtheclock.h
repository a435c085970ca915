#pragma once

#include "practice/traininggame.h"

namespace tavlo {

// Around the Clock: 1 to 20 and then the bull, in order. A dart that hits
// the number aimed at moves on to the next, a double or treble no further
// than a single; the game is over once the bull is hit, and its score is
// the darts that took (fewer is better). Any takes every ring of a number
// and either bull; Doubles Only the double ring and Trebles Only the
// treble ring, and both of them the inner bull for the bull.
class AroundTheClock final : public TrainingGame {
public:
    explicit AroundTheClock(ClockVariant variant);

    TrainingTarget target(const QList<BoardPoint>& setSoFar) const override;
    int countedDarts(const QList<BoardPoint>& marked) const override;
    QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) override;
    bool over() const override;
    TrainingScore score() const override;
    QString statusText() const override;

    // The place of the number aimed at now: 0 to 19 for 1 to 20, 20 the
    // bull, 21 once the bull is hit.
    int place() const { return m_place; }

private:
    // Where the first `count` darts of a set take the game: the place after
    // them, and how many of them count (the darts after a hit on the bull
    // count for nothing).
    struct Walk {
        int place;
        int counted;
    };
    Walk walk(const QList<BoardPoint>& darts, int count) const;
    TrainingTarget targetAt(int place) const;

    ClockVariant m_variant;
    int m_place = 0;
    int m_darts = 0;
};

} // namespace tavlo
