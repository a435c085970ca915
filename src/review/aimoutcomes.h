#pragma once

// Where a player's darts land when aimed at each bed of the board: for
// every candidate aim, the chance of each score a dart can make, from the
// player's fitted scatter and the board's own scoring.

#include "board/geometry.h"
#include "review/coach.h"

#include <QString>

#include <vector>

namespace tavlo {

// A bed the player means to hit, aimed at its middle between its wires. A
// single is aimed at its outer or its inner single area, the outer bull at
// one of several points round its ring.
struct AimTarget {
    DartScore bed;        // (1, n), (2, n), (3, n), (1, 25) or (2, 25)
    BoardPoint point;     // the middle of the area aimed for
    bool innerSingle = false;
};

// "T19", "D16", "S20", "25" or "Bull".
QString aimName(DartScore bed);

// Every candidate aim: the outer and the inner single of each number, each
// double and treble, the bull and eight points round the outer bull ring.
const std::vector<AimTarget>& candidateAims();

// One score a dart can make and its chance.
struct Outcome {
    DartScore score;      // multiplier 0 for a miss or a bounce-out
    double probability = 0.0;
};

// A candidate aim for one player: the point to aim at (the target less the
// player's bias, so the darts centre on the target) and the chances of the
// scores it brings, chances below 1e-6 left out and the rest renormalised.
struct AimOutcomes {
    AimTarget target;
    BoardPoint aim;
    std::vector<Outcome> outcomes;
};

// The outcome lists of every candidate aim: a dart lands at the aim point
// plus the bias plus a normal miss of the scatter's covariance, or, for the
// wild share, anywhere on the board with equal chance. The normal part is
// integrated over a half-pixel raster of the board's scores.
std::vector<AimOutcomes> aimOutcomes(const Scatter& scatter);

} // namespace tavlo
