#pragma once

#include "practice/traininggame.h"

#include <QList>

namespace tavlo {

// Where a dart aimed at a double went. For a number's double: Inside is
// the same number nearer the centre (mostly the single bed between the
// treble and the double ring), Outside beyond the double ring (its outer
// wire and off the board), Clockwise and Anticlockwise the neighbouring
// numbers as the board runs, Other the rest (the bulls, a number further
// round, a wire in the double's own ring). For the bull (its double the
// inner bull): Inside the outer bull, Outside beyond it; never a
// neighbour.
enum class DoubleLanding { Hit, Inside, Outside, Clockwise, Anticlockwise, Other };

DoubleLanding doubleLanding(int value, BoardPoint at);

// The darts at one double and where the misses went.
struct DoubleAnalysis {
    int value = 20;  // 1 to 20, 25 the bull
    int darts = 0;
    int hits = 0;
    int inside = 0;
    int outside = 0;
    int clockwise = 0;
    int anticlockwise = 0;
    int other = 0;
    // The mean of every dart's offset from the double's aim point, in board
    // units (x to the right, y upwards).
    BoardPoint meanOffset;

    int misses() const { return darts - hits; }
    int neighbours() const { return clockwise + anticlockwise; }
    // Shares of the misses, 0 to 1; 0 without misses.
    double insideShare() const { return share(inside); }
    double outsideShare() const { return share(outside); }
    double neighbourShare() const { return share(neighbours()); }
    double otherShare() const { return share(other); }

    friend bool operator==(const DoubleAnalysis&, const DoubleAnalysis&) = default;

private:
    double share(int count) const { return misses() > 0 ? double(count) / double(misses()) : 0.0; }
};

// One entry for each double the darts were aimed at, in the order each was
// first aimed at; darts aimed at a single or treble are left out.
QList<DoubleAnalysis> analyseDoubles(const QList<TrainingDart>& darts);

// An offset in board units as a distance in the active unit (inches or
// centimetres), each axis converted as the distances shown elsewhere.
BoardPoint offsetInUnit(BoardPoint boardOffset, bool useCentimeters);

} // namespace tavlo
