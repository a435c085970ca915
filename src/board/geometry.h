#pragma once

// The board model: the coordinate system of the 520 x 520 board picture, the
// ring and segment tables, the score and name of any point, aim points and
// the display formats of distances and angles.
//
// Board coordinates are floating-point pixels with the origin at the board
// centre (picture point 260, 260), x to the right and y upwards. Angles are
// degrees counter-clockwise from 3 o'clock.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <array>
#include <cstddef>

namespace tavlo {

// Picture size and centre.
inline constexpr int boardPictureSize = 520;
inline constexpr int boardCentre = boardPictureSize / 2;

// Pi to 14 decimals rather than to full precision: segment edges and aim
// points then fall exactly where they fell for the darts already recorded.
inline constexpr double degreesPerRadian = 180.0 / 3.14159265358979;
inline constexpr double radiansPerDegree = 1.0 / degreesPerRadian;
// 202 pixels (the outer edge of the double ring's outer wire) are 6.5 inches.
inline constexpr double inchesPerPixel = 6.5 / 202.0;
inline constexpr double cmPerPixel = 16.51 / 202.0;
// The factor from board pixels to the active unit.
constexpr double unitsPerPixel(bool useCentimeters)
{
    return useCentimeters ? cmPerPixel : inchesPerPixel;
}

// The ring a radius lies in. Wire is the 1-pixel wire between two rings;
// OffBoard is everything outside the double ring's outer wire.
enum class Ring { InnerBull, OuterBull, Single, Double, Triple, Wire, OffBoard };

// The ring a dart is aimed at. A practice target in the single ring is hit
// by any ring of its number.
enum class TargetRing { Single, Double, Triple };

// A target ring's place in a table of one entry for each: 0 Single (Any,
// and the bull), 1 Double, 2 Triple.
constexpr std::size_t targetRingIndex(TargetRing ring)
{
    switch (ring) {
    case TargetRing::Single:
        return 0;
    case TargetRing::Double:
        return 1;
    case TargetRing::Triple:
        return 2;
    }
    return 0;
}

inline constexpr int bullNumber = 25;

struct BoardPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// A scored dart: points = multiplier x number. The inner bull is (2, 25), the
// outer bull (1, 25); a wire wedge has number 0, a wire ring or a miss
// multiplier 0.
struct DartScore {
    int multiplier = 0;
    int number = 0;
    constexpr int points() const { return multiplier * number; }
    friend bool operator==(const DartScore&, const DartScore&) = default;
};

// Where a practice dart is recorded as having landed. Outside the outer bull
// band: its ring and board number (0 on a wire wedge). Inside it: the inner
// bull, the outer bull or the wire between them, always with the number 25.
// Off the board: OffBoard with the number 0.
struct RingAndNumber {
    Ring ring = Ring::OffBoard;
    int number = 0;
    friend bool operator==(const RingAndNumber&, const RingAndNumber&) = default;
};

// One band of radii [lower, upper] with the given edge inclusion.
struct RingBand {
    double lower;
    double upper;
    bool includesLower;
    bool includesUpper;
    Ring ring;
    constexpr bool contains(double r) const
    {
        return (includesLower ? r >= lower : r > lower) && (includesUpper ? r <= upper : r < upper);
    }
};

// One band of angles [lower, upper); the band that ends at 360 includes 360.
struct SegmentBand {
    double lower;
    double upper;
    int number;
    constexpr bool contains(double a) const { return a >= lower && (a < upper || (upper == 360.0 && a == 360.0)); }
};

// The thirteen radius bands from the centre outwards; the last one is open
// above (r >= 202 is off the board).
const std::array<RingBand, 13>& ringBands();
// Forty-one angle bands from 0 to 360: twenty numbers and twenty wire wedges,
// with the 6 split into the part from 0 and the part up to 360.
const std::array<SegmentBand, 41>& segmentBands();

// Board numbers counter-clockwise from 3 o'clock.
const std::array<int, 20>& boardNumbersCounterClockwise();

double ringAimRadius(TargetRing ring);
// Angle of the middle of a number's segment (0 to 20; entry 0 serves none).
double numberAimAngle(int number);

// Picture pixels <-> board coordinates.
BoardPoint pictureToBoard(QPointF picturePoint);
QPointF boardToPicture(BoardPoint p);

double pointRadius(double x, double y);
double pointAngle(double x, double y);
Ring ringOfRadius(double r);
int segmentOfAngle(double angle);
Ring pointRing(double x, double y);
int pointSegment(double x, double y);
DartScore pointScore(double x, double y);
// What a dart scored, "Triple 20", "25", "Bounce-out": in the language the
// window shows, or in the words an export file keeps in every language.
enum class TextLanguage { Shown, English };
QString dartText(double r, double angle, TextLanguage language = TextLanguage::Shown);
QString pointText(double x, double y, TextLanguage language = TextLanguage::Shown);
// The dart hit the board and scores nothing: it lies on a wire and bounces
// out ("Bounce-out").
bool bouncesOut(BoardPoint p);
RingAndNumber ringAndNumber(double r, double angle);
// The DartScore of a practice dart's ring and number: a wire or a miss
// scores nothing.
DartScore scoreOf(RingAndNumber landed);
// Whether a dart hits a target of that ring and number, wherever it was
// thrown: a dart that scores nothing (a miss or a bounce-out) never does,
// whatever number it lies by; the bull is hit by either bull, a single
// target by every ring of its number, a double or triple only by its own
// ring. Every figure of hits, and the sums the file keeps of them, count
// by this rule.
bool hitsTarget(DartScore dart, TargetRing ring, int number);
// The board point in the middle of a target; the centre for 25 and for a
// number outside 1 to 20.
BoardPoint aimPoint(TargetRing ring, int number);
// The middle of the scoring area a dart is in (multiplier as the ring); the
// centre for a bull, a wire or a miss.
BoardPoint aimPoint(DartScore s);

// Markers: images lying on the picture whose hot spot is their centre.
double markerX(const QRectF& marker);
double markerY(const QRectF& marker);
inline BoardPoint markerPoint(const QRectF& marker) { return {markerX(marker), markerY(marker)}; }
inline DartScore markerScore(const QRectF& marker) { return pointScore(markerX(marker), markerY(marker)); }
// A marker that holds no dart: parked at the top-left corner, left and top
// below 0, where a withheld dart lies, or with its hot spot left of or above
// the picture, where no click puts a dart.
inline bool markerHoldsNoDart(const QRectF& marker)
{
    return (marker.left() < 0 && marker.top() < 0) || marker.center().x() < 0 || marker.center().y() < 0;
}
// Top-left picture position that puts a w x h marker's hot spot on p,
// unrounded.
QPointF markerTopLeft(BoardPoint p, int width, int height);
// A w x h marker rectangle with its hot spot on p.
QRectF markerRect(BoardPoint p, int width, int height);

// Distance in the active unit, cut (never rounded) to three decimals, with
// " cm" or the inch mark.
QString formatDistance(double pixels, bool useCentimeters);
// "<distance> from bull.", the read-out of a cork dart.
QString bullDistanceText(double pixels, bool useCentimeters);
// Angle cut to one decimal, with " deg.".
QString formatAngle(double degrees);
// A value in its shortest decimal form: no trailing zeros, no point for a
// whole number.
QString shortestDecimal(double value, int decimals);

} // namespace tavlo
