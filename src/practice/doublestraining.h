#pragma once

#include "practice/traininggame.h"

namespace tavlo {

// Doubles: nine darts, three sets of three, at each double of the order.
// Descending takes D20 down to D1 and then the bull (the inner bull);
// Favourites takes the doubles players most often finish on: D20, D16,
// D8, D10, D12, D18, D4, D2 and D1. The score is the hits (higher is
// better), the darts all the darts thrown.
class DoublesTraining final : public TrainingGame {
public:
    static constexpr int setsPerDouble = 3;

    explicit DoublesTraining(DoublesOrder order);

    TrainingTarget target(const QList<BoardPoint>& setSoFar) const override;
    int countedDarts(const QList<BoardPoint>& marked) const override;
    QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) override;
    bool over() const override;
    TrainingScore score() const override;
    QString statusText() const override;

    // The doubles of an order, as their numbers (25 the bull), in the order
    // they are thrown at.
    static QList<int> doublesOf(DoublesOrder order);

    // The darts and hits at one double.
    struct Tally {
        int value = 0;
        int darts = 0;
        int hits = 0;
        friend bool operator==(const Tally&, const Tally&) = default;
    };
    // One entry for each double of the order, in order.
    const QList<Tally>& tallies() const { return m_tallies; }
    // Every counted dart so far, with its target: what the miss analysis
    // reads (doublesanalysis.h).
    const QList<TrainingDart>& thrown() const { return m_thrown; }

private:
    QList<Tally> m_tallies;
    QList<TrainingDart> m_thrown;
    int m_index = 0;
    int m_set = 0;
};

} // namespace tavlo
