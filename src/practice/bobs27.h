#pragma once

#include "practice/traininggame.h"

namespace tavlo {

// Bob's 27: the score starts at 27; each set is a round of three darts at
// one double, D1 to D20 and then the bull (the inner bull). Every hit adds
// the double's points (the bull 50), a round without a hit takes them off
// once. The game ends after the bull's round, or at once when the score
// falls below 1; the score it then has is the game's score (higher is
// better), kept with the round it reached.
class Bobs27 final : public TrainingGame {
public:
    static constexpr int rounds = 21;

    Bobs27();

    TrainingTarget target(const QList<BoardPoint>& setSoFar) const override;
    int countedDarts(const QList<BoardPoint>& marked) const override;
    QList<TrainingDart> confirmSet(const QList<BoardPoint>& darts) override;
    bool over() const override;
    TrainingScore score() const override;
    QString statusText() const override;

    // The round being played, or the last one played once the game is
    // over: 1 to 21.
    int roundReached() const;
    // Whether the game ended by the score falling below 1.
    bool droppedOut() const { return m_droppedOut; }

private:
    TrainingTarget roundTarget() const;

    int m_round = 0;  // 0 to 20 while playing; 21 after the bull's round
    int m_score = 27;
    int m_darts = 0;
    bool m_droppedOut = false;
};

} // namespace tavlo
