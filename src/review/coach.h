#pragma once

// The coach: a player's scatter fitted from where their darts landed against
// where they were aimed, and from it the expected score of a dart aimed at
// every point of the board.

#include "board/geometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavlo {

// Below these counts the figures would tell more about chance than about
// the player.
inline constexpr int coachDartsNeeded = 30;
inline constexpr int driftDartsNeeded = 10;

// The fitted scatter of a player's misses: a normal spread about the bias
// for the darts that belong to it, and the share of wild darts that do not.
struct Scatter {
    int darts = 0;
    // The mean miss: landing point less aim point, board pixels.
    BoardPoint bias;
    // Covariance of the normal part, square board pixels.
    double xx = 1.0;
    double xy = 0.0;
    double yy = 1.0;
    double wildShare = 0.0;

    // Standard deviations along and across the main axis, and the main
    // axis's angle in degrees counter-clockwise from 3 o'clock (0 to 180).
    double majorSigma() const;
    double minorSigma() const;
    double majorAngle() const;
};

// Fits the scatter robustly: a few absurd darts neither move the bias nor
// widen the spread, they count as wild. No spread is narrower than a pixel,
// the precision darts are marked with. Nothing without darts.
std::optional<Scatter> fitScatter(const std::vector<BoardPoint>& misses);

// The factor by which the standard deviations are stretched to give the
// ellipse that holds the share p of the normal part's darts.
double ellipseScale(double p);

// A wild dart lands anywhere on the board: its expected score, the same
// wherever it was aimed.
double wildDartScore();

// The expected score of one dart aimed at a board point.
double expectedScoreAt(const Scatter& scatter, BoardPoint aim);

// The expected score of one dart aimed at the centre of every pixel of the
// board picture, and the best of them.
struct ScoreMap {
    // Row by row from the picture's top, boardPictureSize x boardPictureSize.
    std::vector<float> perDart;
    // The best point to aim at that lies in a scoring area (no wire), and
    // its expected score per dart.
    BoardPoint best;
    double bestScore = 0.0;
    double at(int pictureX, int pictureY) const { return perDart[std::size_t(pictureY) * boardPictureSize + pictureX]; }
};

ScoreMap expectedScoreMap(const Scatter& scatter);

// The bias in the active unit as the player reads it off the board:
// "0.42" high and 0.13" left of the aim".
QString driftText(BoardPoint bias, bool useCentimeters);

// The drift of darts aimed at one area with the number of darts behind it,
// or, below driftDartsNeeded darts, that there are too few (fit unused).
QString areaDriftText(const Scatter* fit, int darts, bool useCentimeters);

} // namespace tavlo
