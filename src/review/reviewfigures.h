#pragma once

#include "board/geometry.h"
#include "store/reviewstore.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tavlo {

// The area a click in Review mode chooses: either bull is the bull, a single
// bed is Any of its number. Nothing for a wire or a point off the board.
std::optional<ReviewArea> reviewAreaOfClick(Ring ring, int number);

// The point the area's distances are measured from: the middle of its ring
// of the number (the outer single bed for Any), the centre for the bull.
BoardPoint reviewAimPoint(ReviewArea area);

// Whether a dart aimed at the area hits it (see hitsTarget): Any is hit by
// every ring of its number, Double and Triple only by their own ring, the
// bull by either bull, and a dart that scores nothing by none.
bool reviewHit(ReviewArea area, DartScore dart);

// The ring word and the area text as the panel captions end: "Any 20",
// "Triple 20", and " 25/Bull" for the bull (no ring word).
QString reviewAreaName(ReviewArea area);

// The darts, hits and summed distances from the aim point of one column.
struct AreaFigures {
    int darts = 0;
    int hits = 0;
    double distanceSum = 0.0;
};

AreaFigures areaFigures(ReviewArea area, const QList<RecordedDart>& darts);

// Where each dart aimed at the area landed less the area's aim point:
// practice darts, then game darts.
std::vector<BoardPoint> areaMisses(ReviewArea area, const AreaRecord& record);
AreaFigures operator+(const AreaFigures& a, const AreaFigures& b);

// The figures of a column the file keeps.
AreaFigures areaFigures(const KeptAreaColumn& kept);

// Each dart as a filled disc of radius 2 pixels on the layer (which has the
// size of the board picture), centred where it landed.
void paintAreaDots(QImage& layer, const QList<RecordedDart>& darts, const QColor& colour);
// The same for kept cells: one disc centred in each square of 1/4 pixel
// that darts landed in, as painting a dart there would draw it.
void paintAreaCells(QImage& layer, const std::vector<KeptCell>& cells, const QColor& colour);
// The same for kept tiles: their painted pixels.
void paintAreaTiles(QImage& layer, const std::vector<KeptTile>& tiles, const QColor& colour);

// What a disc centred in each of the 16 squares of a board pixel covers:
// bit 8 * row + column of the 8 x 8 pixels whose top left corner is
// (left + x, top - y) in the picture for the pixel (x, y).
struct DotStamps {
    int left = 0;
    int top = 0;
    std::array<quint64, 16> covers{};
};
const DotStamps& dotStamps();

// The same cut along the tiles of the picture (see KeptTile), for the
// cells as the file numbers them (see KeptCell): for a cell whose numbered
// x and y are u and v, phase 16 * (u mod 16) + v mod 16, a square of it
// covers `pixels` of the tile (u / 16 + across, down - v / 16), for each
// tile it reaches.
struct TileStamp {
    int phase = 0;
    int square = 0;
    int across = 0;
    int down = 0;
    std::array<quint64, plotTileQuarters> pixels{};
};
std::vector<TileStamp> tileStamps();

// One column as the panel shows it.
struct AreaFigureTexts {
    QString darts;
    QString hits;
    QString hitPercent;  // floor(10000 x hits / darts) / 100 with "%", or "N/A"
    QString distance;    // the average distance, or "N/A"
    friend bool operator==(const AreaFigureTexts&, const AreaFigureTexts&) = default;
};

AreaFigureTexts areaFigureTexts(const AreaFigures& figures, bool useCentimeters);

} // namespace tavlo
