#pragma once

#include "board/geometry.h"

#include <QList>
#include <QPoint>

#include <array>
#include <optional>
#include <vector>

namespace tavlo {

class Database;

// A scoring area as Review mode plots it: the target ring and number the
// darts were aimed at; the bull is number 25 with TargetRing::Single.
struct ReviewArea {
    TargetRing ring = TargetRing::Single;
    int number = 20;
    friend bool operator==(const ReviewArea&, const ReviewArea&) = default;
};

// One recorded dart: where it landed and what it scored as recorded (both
// bulls have number 25; the inner bull has multiplier 2).
struct RecordedDart {
    BoardPoint at;
    DartScore score;
};

// The darts aimed at one area, practice and game darts apart, in the order
// they were recorded.
struct AreaRecord {
    QList<RecordedDart> practice;
    QList<RecordedDart> game;
};

// One column of a plot as the file keeps it: the darts, their hits and the
// sum of their distances from the area's aim point, and the board pixels
// that darts landed in. A dart at (x, y) lies in the pixel (floor x,
// floor y), in its square of 1/4 pixel (floor 4x mod 4, floor 4y mod 4),
// given as bit 4 * row + column of squares; darts far off the picture are
// put in pixels at its edge.
struct KeptCell {
    QPoint pixel;
    quint16 squares = 0;
    friend bool operator==(const KeptCell&, const KeptCell&) = default;
};

// The numbered x and y of a kept cell are its pixel's plus this.
inline constexpr int keptCellOffset = 1024;

// The plot picture in tiles of 16 x 16 pixels; the last column and row of
// tiles reach past its edges.
inline constexpr int plotTileSize = 16;
inline constexpr int plotTilesAcross = (boardPictureSize + plotTileSize - 1) / plotTileSize;
// A tile's pixels in quarters of 4 rows, as 64-bit masks.
inline constexpr int plotTileQuarters = 4;

// The number the file gives the tile in a column and row of tiles counted
// from the picture's top left, which may lie off the picture.
constexpr int keptTileNumber(int column, int row)
{
    return (row + 256) * 1024 + column + 256;
}

// One tile of the picture that a plot paints: numbered plotTilesAcross *
// row + column, and its painted pixels: in quarter k, bit 16 * r + c is
// the pixel of row 4k + r and column c.
struct KeptTile {
    int tile = 0;
    std::array<quint64, plotTileQuarters> pixels{};
    friend bool operator==(const KeptTile&, const KeptTile&) = default;
};

struct KeptAreaColumn {
    int darts = 0;
    int hits = 0;
    double distanceSum = 0.0;
    std::vector<KeptTile> tiles;
};

// The kept cells of an area, practice then game.
struct KeptAreaCells {
    std::vector<KeptCell> practice;
    std::vector<KeptCell> game;
};

struct KeptAreaPlot {
    KeptAreaColumn practice;
    KeptAreaColumn game;
};

// Darts aimed at each target: [number index][ring index], number index 0 the
// bull and i = 1 to 20 the number 21 - i; ring index 0 Any (and the bull),
// 1 Double, 2 Triple.
using AreaCounts = std::array<std::array<int, 3>, 21>;

// The row of AreaCounts for a stored target number; -1 for none.
constexpr int areaNumberIndex(int targetNumber)
{
    if (targetNumber == bullNumber)
        return 0;
    if (targetNumber >= 1 && targetNumber <= 20)
        return 21 - targetNumber;
    return -1;
}

// The statements of Review mode.
class ReviewStore {
public:
    explicit ReviewStore(Database& db) : m_db(db) {}

    // Practice and game darts of the player aimed at each target. Nothing
    // when a statement failed (the database has said why).
    std::optional<AreaCounts> areaCounts(int playerId);
    // The same counts from the sums the file keeps beside the darts.
    std::optional<AreaCounts> keptAreaCounts(int playerId);
    // The area's plot from the sums the file keeps beside the darts.
    std::optional<KeptAreaPlot> keptAreaPlot(int playerId, ReviewArea area);
    // The squares of 1/4 pixel the area's darts landed in, as the file
    // keeps them.
    std::optional<KeptAreaCells> keptAreaCells(int playerId, ReviewArea area);
    // Every dart of the player aimed at the area.
    std::optional<AreaRecord> areaRecord(int playerId, ReviewArea area);
    // Where each of the player's darts landed against where it was aimed
    // (landing point less aim point), for the darts the profile counts: game
    // darts, then practice darts whose target exists, each in the order of
    // its table.
    std::optional<std::vector<BoardPoint>> misses(int playerId);

private:
    Database& m_db;
};

} // namespace tavlo
