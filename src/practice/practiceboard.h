#pragma once

#include "match/markingmode.h"

namespace tavlo {

class PracticeDrill;
class TrainingFlow;
class RandomSource;
class Sounds;

// Practice mode on the board: a click places the next of the set's three
// darts; the read-out and the drill's figures follow the pointer until the
// third is down, and a moved dart's figures and the set's distances are
// worked out again.
class PracticeBoard : public MarkingMode {
public:
    PracticeBoard(const MatchState& match, MarkerSets& markers, RandomSource& random, Sounds& sounds,
                  PracticeDrill& drill);

    // A training game, while one is chosen, takes the board from the drill.
    void setTraining(TrainingFlow* training) { m_training = training; }

    int dartsPlaced() const override;
    void hoverBoard(BoardInteraction& board, QPoint p) override;
    void hoverDart(BoardInteraction& board, QPoint p, MarkerRef dart) override;
    void click(BoardInteraction& board, QPoint p) override;
    void dropped(BoardInteraction& board, QPoint p, MarkerRef marker) override;

private:
    bool training() const;
    // Whether a click places another dart of the set.
    bool takesDart() const;
    void preview(int index, BoardPoint at);

    MarkerSets& m_markers;
    RandomSource& m_random;
    Sounds& m_sounds;
    PracticeDrill& m_drill;
    TrainingFlow* m_training = nullptr;
};

} // namespace tavlo
