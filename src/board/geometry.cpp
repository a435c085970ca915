/*
 * Turns a point on the board into what a dart there scores, and a target back into a point to aim
 * at. A point becomes a radius and an angle, each is looked up in its own sorted table of bands,
 * and the ring and number found give the score or its text. Aiming runs the other way, through
 * fixed angles and radii. The functions share nothing but constant tables, so they can be called
 * in any order.
 */
#include "board/geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <QCoreApplication>

namespace tavlo {

namespace {

// Place k is centred on 18k degrees: the 6 on 0, the 20 at place 5 on 90. aimAngles holds the same
// layout by number, so the two have to be changed together.
constexpr std::array<int, 20> numbersCounterClockwise = {6, 13, 4, 18, 1, 20, 5, 12, 9, 14,
                                                         11, 8, 16, 7, 19, 3, 17, 2, 15, 10};

constexpr double infinity = std::numeric_limits<double>::infinity();

// The bands must stay sorted and without gaps for findBand. Wires leave out both edges, so an edge
// belongs to the ring beside it: 113.0 is Single, 113.5 Wire, 114.0 Triple.
constexpr std::array<RingBand, 13> ringTable = {{
    {0.0, 7.0, true, true, Ring::InnerBull},
    {7.0, 8.0, false, false, Ring::Wire},
    {8.0, 19.0, true, true, Ring::OuterBull},
    {19.0, 20.0, false, false, Ring::Wire},
    {20.0, 113.0, true, true, Ring::Single},
    {113.0, 114.0, false, false, Ring::Wire},
    {114.0, 125.0, true, true, Ring::Triple},
    {125.0, 126.0, false, false, Ring::Wire},
    {126.0, 189.0, true, true, Ring::Single},
    {189.0, 190.0, false, false, Ring::Wire},
    {190.0, 201.0, true, true, Ring::Double},
    {201.0, 202.0, false, false, Ring::Wire},
    {202.0, infinity, true, true, Ring::OffBoard},
}};

// Each number covers 17 degrees centred on 18k and is followed counter-clockwise
// by a 1-degree wire wedge. The 6 straddles 0, so it opens and closes the table.
constexpr std::array<SegmentBand, 41> makeSegmentTable()
{
    std::array<SegmentBand, 41> bands{};
    bands[0] = {0.0, 8.5, numbersCounterClockwise[0]};
    bands[1] = {8.5, 9.5, 0};
    for (int k = 1; k < 20; ++k) {
        const double centre = 18.0 * k;
        // Numbers take the even places, wires the odd ones. For k = 5, bands[10] is the 20 from
        // 81.5 to 98.5 and bands[11] the wire from 98.5 to 99.5.
        bands[2 * k] = {centre - 8.5, centre + 8.5, numbersCounterClockwise[k]};
        bands[2 * k + 1] = {centre + 8.5, centre + 9.5, 0};
    }
    bands[40] = {351.5, 360.0, numbersCounterClockwise[0]};
    return bands;
}

constexpr std::array<SegmentBand, 41> segmentTable = makeSegmentTable();

constexpr std::array<double, 21> aimAngles = {0,   72,  306, 270, 36,  108, 0,   234, 198, 144, 342,
                                              180, 126, 18,  162, 324, 216, 288, 54,  252, 90};

// The bands of both tables are sorted by their lower edge. The last band whose
// lower edge is not above the value holds it, unless the value sits exactly on
// an excluded lower edge, in which case the band before holds it.
template <typename Band, std::size_t N>
const Band* findBand(const std::array<Band, N>& bands, double value)
{
    // Finds the first band that starts above the value, then steps back. Radius 113 finds the 114
    // band and steps back to the wire from 113, which excludes that edge, so the Single band
    // before it is returned.
    auto it = std::upper_bound(bands.begin(), bands.end(), value,
                               [](double v, const Band& band) { return v < band.lower; });
    if (it == bands.begin())
        return nullptr;
    --it;
    if (it->contains(value))
        return &*it;
    if (it != bands.begin() && std::prev(it)->contains(value))
        return &*std::prev(it);
    return nullptr;
}

// A text of the board's, in the language shown or as written here.
QString boardText(const char* text, TextLanguage language)
{
    return language == TextLanguage::Shown ? QCoreApplication::translate("Geometry", text) : QString::fromLatin1(text);
}

// A dart in a numbered bed: "Single 20", "Double 5", "Triple 1".
QString bedText(Ring ring, int number, TextLanguage language)
{
    switch (ring) {
    case Ring::Single:
        return boardText(QT_TRANSLATE_NOOP("Geometry", "Single %1"), language).arg(number);
    case Ring::Double:
        return boardText(QT_TRANSLATE_NOOP("Geometry", "Double %1"), language).arg(number);
    case Ring::Triple:
        return boardText(QT_TRANSLATE_NOOP("Geometry", "Triple %1"), language).arg(number);
    default:
        return QLatin1Char(' ') + QString::number(number);
    }
}

int multiplierOf(Ring ring)
{
    switch (ring) {
    case Ring::InnerBull:
    case Ring::Double:
        return 2;
    case Ring::OuterBull:
    case Ring::Single:
        return 1;
    case Ring::Triple:
        return 3;
    case Ring::Wire:
    case Ring::OffBoard:
        return 0;
    }
    return 0;
}

} // namespace

const std::array<RingBand, 13>& ringBands()
{
    return ringTable;
}

const std::array<SegmentBand, 41>& segmentBands()
{
    return segmentTable;
}

const std::array<int, 20>& boardNumbersCounterClockwise()
{
    return numbersCounterClockwise;
}

// Each radius lies inside its ring's band: 150 in the outer Single band (126 to 189), 196 in
// Double (190 to 201), 118 in Triple (114 to 125).
double ringAimRadius(TargetRing ring)
{
    switch (ring) {
    case TargetRing::Single:
        return 150.0;
    case TargetRing::Double:
        return 196.0;
    case TargetRing::Triple:
        return 118.0;
    }
    return 0.0;
}

// Out of range gives 0, which is also the angle of the 6, so a caller has to check the number
// first, as aimPoint does.
double numberAimAngle(int number)
{
    if (number < 0 || number >= static_cast<int>(aimAngles.size()))
        return 0.0;
    return aimAngles[static_cast<std::size_t>(number)];
}

// Picture y grows downwards and board y upwards: picture (260, 64) becomes board (0, 196), on
// double 20.
BoardPoint pictureToBoard(QPointF picturePoint)
{
    return {picturePoint.x() - boardCentre, boardCentre - picturePoint.y()};
}

QPointF boardToPicture(BoardPoint p)
{
    return {boardCentre + p.x, boardCentre - p.y};
}

double pointRadius(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

double pointAngle(double x, double y)
{
    // The axes are answered first, which keeps them exact and avoids dividing by an x of 0; the
    // centre gets 0.
    if (x == 0.0) {
        if (y > 0.0)
            return 90.0;
        if (y < 0.0)
            return 270.0;
        return 0.0;
    }
    if (y == 0.0)
        return x > 0.0 ? 0.0 : 180.0;

    // The absolute values give an angle from 0 to 90, which the signs then place in its quadrant:
    // (-1, 1) has a = 45 and becomes 135. Just below the positive x axis the sum can round to
    // 360.0, which the last segment band includes.
    const double a = std::atan(std::fabs(y / x)) * degreesPerRadian;
    if (x > 0.0)
        return y > 0.0 ? a : 270.0 + (90.0 - a);
    return y > 0.0 ? 90.0 + (90.0 - a) : 180.0 + a;
}

Ring ringOfRadius(double r)
{
    const RingBand* band = findBand(ringTable, r);
    // A negative or NaN radius is in no band and counts as off the board.
    return band ? band->ring : Ring::OffBoard;
}

int segmentOfAngle(double angle)
{
    // Angles are not wrapped: -10 or 370 finds no band and gets 0, the same as a wire wedge.
    const SegmentBand* band = findBand(segmentTable, angle);
    return band ? band->number : 0;
}

Ring pointRing(double x, double y)
{
    return ringOfRadius(pointRadius(x, y));
}

int pointSegment(double x, double y)
{
    return segmentOfAngle(pointAngle(x, y));
}

DartScore pointScore(double x, double y)
{
    const Ring ring = pointRing(x, y);
    // The segment table's wire wedges run on to the centre, so a bull takes its 25 without asking
    // for the segment. Elsewhere both count: (0, 118) is Triple and 20, 60 points.
    if (ring == Ring::OuterBull || ring == Ring::InnerBull)
        return {multiplierOf(ring), bullNumber};
    return {multiplierOf(ring), pointSegment(x, y)};
}

QString dartText(double r, double angle, TextLanguage language)
{
    const Ring ring = ringOfRadius(r);
    const int number = segmentOfAngle(angle);
    // Has to come before the next test, because a miss also has r above 19.
    if (ring == Ring::OffBoard)
        return boardText(QT_TRANSLATE_NOOP("Geometry", "Missed board"), language);
    // Beyond the outer bull's edge at 19 the angle matters: radius 118 is "Triple 20" at 90
    // degrees and "Bounce-out" at 99, on a wire wedge. Within it the angle plays no part, and the
    // wire between the bulls, as at 7.5, reaches the last return.
    if (r > 19.0) {
        if (ring == Ring::Wire || number == 0)
            return boardText(QT_TRANSLATE_NOOP("Geometry", "Bounce-out"), language);
        return bedText(ring, number, language);
    }
    if (ring == Ring::OuterBull)
        return QStringLiteral("25");
    if (ring == Ring::InnerBull)
        return boardText(QT_TRANSLATE_NOOP("Geometry", "Bull"), language);
    return boardText(QT_TRANSLATE_NOOP("Geometry", "Bounce-out"), language);
}

QString pointText(double x, double y, TextLanguage language)
{
    return dartText(pointRadius(x, y), pointAngle(x, y), language);
}

bool bouncesOut(BoardPoint p)
{
    // Zero points come from a wire ring, a wire wedge or a miss; the ring test leaves out the
    // miss.
    return pointRing(p.x, p.y) != Ring::OffBoard && pointScore(p.x, p.y).points() == 0;
}

RingAndNumber ringAndNumber(double r, double angle)
{
    const Ring ring = ringOfRadius(r);
    if (ring == Ring::OffBoard)
        return {Ring::OffBoard, 0};
    // Up to 19 the number is 25 even on the wire: 7.5 gives {Wire, 25}, which scoreOf turns into
    // no points through multiplier 0.
    if (r > 19.0)
        return {ring, segmentOfAngle(angle)};
    return {ring, bullNumber};
}

DartScore scoreOf(RingAndNumber landed)
{
    if (landed.ring == Ring::OuterBull || landed.ring == Ring::InnerBull)
        return {multiplierOf(landed.ring), bullNumber};
    return {multiplierOf(landed.ring), landed.number};
}

bool hitsTarget(DartScore dart, TargetRing ring, int number)
{
    // The points test drops a dart that scores nothing but still carries a number, such as {0,
    // 20}. {3, 20} hits Single 20 and Triple 20, not Double 20.
    if (dart.points() <= 0 || dart.number != number)
        return false;
    if (number == bullNumber)
        return true;
    switch (ring) {
    case TargetRing::Single:
        return true;
    case TargetRing::Double:
        return dart.multiplier == 2;
    case TargetRing::Triple:
        return dart.multiplier == 3;
    }
    return false;
}

BoardPoint aimPoint(TargetRing ring, int number)
{
    if (number < 1 || number > 20)
        return {0.0, 0.0};
    const double degrees = numberAimAngle(number);
    const double radius = ringAimRadius(ring);
    // The 6, 20, 11 and 3 lie on the axes. Cosine and sine of the shortened pi
    // leave a trace of about 1e-13 there, which turns a dart straight below
    // triple 20 into 269.9 degrees; those four are therefore exact.
    if (degrees == 0.0)
        return {radius, 0.0};
    if (degrees == 90.0)
        return {0.0, radius};
    if (degrees == 180.0)
        return {-radius, 0.0};
    if (degrees == 270.0)
        return {0.0, -radius};
    const double t = degrees * radiansPerDegree;
    return {radius * std::cos(t), radius * std::sin(t)};
}

// The multiplier picks the ring, so {2, 20} gives (0, 196). A single gets the outer Single band
// even if it landed inside the triple ring.
BoardPoint aimPoint(DartScore s)
{
    switch (s.multiplier) {
    case 1:
        return aimPoint(TargetRing::Single, s.number);
    case 2:
        return aimPoint(TargetRing::Double, s.number);
    case 3:
        return aimPoint(TargetRing::Triple, s.number);
    default:
        return {0.0, 0.0};
    }
}

double markerX(const QRectF& marker)
{
    return marker.left() + marker.width() / 2.0 - boardCentre;
}

double markerY(const QRectF& marker)
{
    return boardCentre - (marker.top() + marker.height() / 2.0);
}

// Undoes markerX and markerY. Dividing by 2.0 keeps the half pixel of an odd size: 21 x 21 on the
// centre starts at (249.5, 249.5).
QPointF markerTopLeft(BoardPoint p, int width, int height)
{
    return {boardCentre + p.x - width / 2.0, boardCentre - p.y - height / 2.0};
}

QRectF markerRect(BoardPoint p, int width, int height)
{
    return {markerTopLeft(p, width, height), QSizeF(width, height)};
}

QString formatDistance(double pixels, bool useCentimeters)
{
    const double factor = unitsPerPixel(useCentimeters);
    // Cut here, because shortestDecimal rounds: 100 pixels are about 3.2178 inches and show as
    // 3.217, not 3.218.
    const double value = std::floor(1000.0 * factor * pixels) / 1000.0;
    const QString number = shortestDecimal(value, 3);
    return useCentimeters ? QCoreApplication::translate("Geometry", "%1 cm").arg(number) : number + QLatin1Char('"');
}

QString bullDistanceText(double pixels, bool useCentimeters)
{
    return QCoreApplication::translate("Geometry", "%1 from bull.").arg(formatDistance(pixels, useCentimeters));
}

QString formatAngle(double degrees)
{
    // Cutting first keeps 359.99 at 359.9, where rounding would show 360.
    return QCoreApplication::translate("Geometry", "%1 deg.").arg(shortestDecimal(std::floor(10.0 * degrees) / 10.0, 1));
}

QString shortestDecimal(double value, int decimals)
{
    // QString::number ignores the locale, so the separator is always a point.
    QString text = QString::number(value, 'f', std::max(decimals, 0));
    // Zeros are stripped just behind a point, so a plain 100 keeps its own: "2.500" becomes "2.5"
    // and "3.000" becomes "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value ends here: -0.0004 to three decimals is "-0.000", stripped to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace tavlo
