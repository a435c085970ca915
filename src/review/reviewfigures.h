#pragma once

#include "board/geometry.h"
#include "store/reviewstore.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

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

// The radius of a plotted dart's dot, and of the ring of the contrasting
// colour around it, in picture pixels.
inline constexpr double areaDotRadius = 2.0;
inline constexpr double areaDotOutlineRadius = 3.0;

// Each dart as a filled disc of the radius (picture pixels) on the layer
// (which covers the board picture, painted for its device pixel ratio),
// centred where it landed: the layer ends as painting every disc leaves it,
// pixel for pixel. A disc whose pixels all hold the colour already changes
// nothing and is passed over, which spares most of the darts of a busy area.
void paintAreaDots(QImage& layer, const QList<RecordedDart>& darts, const QColor& colour,
                   double radius = areaDotRadius);
void paintAreaDots(QImage& layer, const std::vector<BoardPoint>& darts, const QColor& colour,
                   double radius = areaDotRadius);
// The colour of the one-pixel ring around a dot, which keeps a black dot
// seen on a black bed and a red one on a red bed: white or black, whichever
// contrasts more with the dot.
QColor dotOutlineColour(const QColor& dot);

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
